// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/escritorio/gestor_ventanas.h"

#include <xcb/xcb.h>

#include <QGuiApplication>
#include <cstdlib>
#include <memory>

namespace zuk {
namespace {

template <typename T>
using Respuesta = std::unique_ptr<T, decltype(&std::free)>;

}  // namespace

bool hayGestorDeVentanas() {
  const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  xcb_connection_t* conexion = x11 ? x11->connection() : nullptr;
  if (!conexion) return true;
  const char nombre[] = "_NET_SUPPORTING_WM_CHECK";
  const Respuesta<xcb_intern_atom_reply_t> atomo(
      xcb_intern_atom_reply(conexion, xcb_intern_atom(conexion, 1, sizeof nombre - 1, nombre),
                            nullptr),
      &std::free);
  if (!atomo || atomo->atom == XCB_ATOM_NONE) return false;
  const xcb_window_t raiz = xcb_setup_roots_iterator(xcb_get_setup(conexion)).data->root;
  const Respuesta<xcb_get_property_reply_t> valor(
      xcb_get_property_reply(
          conexion,
          xcb_get_property(conexion, 0, raiz, atomo->atom, XCB_ATOM_WINDOW, 0, 1), nullptr),
      &std::free);
  return valor && xcb_get_property_value_length(valor.get()) > 0;
}

}  // namespace zuk
