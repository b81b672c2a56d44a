// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/segundo_plano/sin_boton_tareas.h"

#include <xcb/xcb.h>

#include <QGuiApplication>
#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace zuk {
namespace {

// Asks an X11 window manager to leave a window out of the taskbar and the pager. The helpers look
// up atoms and read the window's present state; sinBotonEnLaBarraDeTareas adds the two skip atoms
// to that state, writes it back, then sends the same request to the root window. On other
// platforms nothing happens.
xcb_atom_t atomo(xcb_connection_t* c, const char* nombre) {
  const auto peticion =
      xcb_intern_atom(c, 0, static_cast<std::uint16_t>(std::strlen(nombre)), nombre);
  xcb_intern_atom_reply_t* r = xcb_intern_atom_reply(c, peticion, nullptr);
  const xcb_atom_t a = r ? r->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
  std::free(r);
  return a;
}

// Reads at most 64 atoms. A failed request, a missing property or one of another type gives an
// empty list.
std::vector<xcb_atom_t> estadoActual(xcb_connection_t* c, xcb_window_t w, xcb_atom_t estado) {
  std::vector<xcb_atom_t> atomos;
  const auto peticion = xcb_get_property(c, 0, w, estado, XCB_ATOM_ATOM, 0, 64);
  xcb_get_property_reply_t* r = xcb_get_property_reply(c, peticion, nullptr);
  if (r && r->format == 32 && r->type == XCB_ATOM_ATOM) {
    const auto* datos = static_cast<const xcb_atom_t*>(xcb_get_property_value(r));
    // The length is in bytes and each atom takes 4: 8 bytes are 2 atoms.
    atomos.assign(datos, datos + xcb_get_property_value_length(r) / 4);
  }
  std::free(r);
  return atomos;
}

xcb_window_t raiz(xcb_connection_t* c) {
  return xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
}

}  // namespace

void sinBotonEnLaBarraDeTareas(QWidget& ventana) {
  auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  if (!x11 || !x11->connection()) return;
  xcb_connection_t* c = x11->connection();
  // winId creates the native window if there is none yet, so this also works before the first
  // show.
  const auto w = static_cast<xcb_window_t>(ventana.winId());
  const xcb_atom_t estado = atomo(c, "_NET_WM_STATE");
  const std::array<xcb_atom_t, 2> nuevos{atomo(c, "_NET_WM_STATE_SKIP_TASKBAR"),
                                         atomo(c, "_NET_WM_STATE_SKIP_PAGER")};

  std::vector<xcb_atom_t> atomos = estadoActual(c, w, estado);
  for (xcb_atom_t a : nuevos) {
    // The write below replaces the whole list, so states already there must be kept. A second call
    // finds both atoms and adds nothing.
    if (std::find(atomos.begin(), atomos.end(), a) == atomos.end()) atomos.push_back(a);
  }
  xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, estado, XCB_ATOM_ATOM, 32,
                      static_cast<std::uint32_t>(atomos.size()), atomos.data());

  // _NET_WM_STATE_ADD for a window the window manager already manages.
  xcb_client_message_event_t m{};
  m.response_type = XCB_CLIENT_MESSAGE;
  m.format = 32;
  m.window = w;
  m.type = estado;
  m.data.data32[0] = 1;
  m.data.data32[1] = nuevos[0];
  m.data.data32[2] = nuevos[1];
  m.data.data32[3] = 1;  // from an application
  // Window managers listen on the root window with these masks; sent to the window itself, the
  // request would not reach them.
  xcb_send_event(c, 0, raiz(c),
                 XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                 reinterpret_cast<const char*>(&m));
  // xcb buffers requests; without the flush these could wait for later traffic.
  xcb_flush(c);
}

}  // namespace zuk
