// SPDX-License-Identifier: GPL-3.0-or-later
// The secondary windows of the real zuk under openbox: what the window manager is told
// about them. The about window stays above the others, the main window included, however
// they are activated; the help window keeps its size; the statistics and information
// windows are tool windows.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "engine/lineas.h"
#include "tests/apoyo/directorio_temporal.h"
#include "tests/apoyo/x11.h"

namespace zuk::prueba {
namespace {

class VentanasX11 : public ::testing::Test {
 protected:
  std::string x(const std::vector<std::string>& args) {
    return salidaDe(args, pantalla_.display());
  }
  // The visible window with exactly this title, as xdotool numbers it, or "".
  std::string ventana(const std::string& titulo) {
    return ventanaVisible(titulo, pantalla_.display());
  }
  std::string propiedad(const std::string& id, const std::string& nombre) {
    return x({"xprop", "-id", id, nombre});
  }
  // The managed windows from bottom to top, as decimal ids.
  std::vector<unsigned long> apilamiento() {
    const std::string s = x({"xprop", "-root", "_NET_CLIENT_LIST_STACKING"});
    std::vector<unsigned long> ids;
    for (auto i = s.find("0x"); i != std::string::npos; i = s.find("0x", i + 2)) {
      ids.push_back(std::stoul(s.substr(i), nullptr, 16));
    }
    return ids;
  }
  bool encima(const std::string& arriba, const std::string& abajo) {
    const auto pila = apilamiento();
    const auto a = std::find(pila.begin(), pila.end(), std::stoul(arriba));
    const auto b = std::find(pila.begin(), pila.end(), std::stoul(abajo));
    return a != pila.end() && b != pila.end() && a > b;
  }
  void pulsa(int px, int py) {
    x({"xdotool", "mousemove", "--sync", std::to_string(px), std::to_string(py), "click", "1"});
  }
  void activa(const std::string& id) { x({"xdotool", "windowactivate", "--sync", id}); }

  PantallaVirtual pantalla_;
  DirectorioTemporal datos_;
};

TEST_F(VentanasX11, WhatTheWindowManagerIsToldAboutTheSecondaryWindows) {
  ASSERT_TRUE(pantalla_.lista()) << "no X server";
  Programa otra({"xev", "-geometry", "300x200+600+300"}, pantalla_);
  const std::string idOtra = ventana("Event Tester");
  ASSERT_FALSE(idOtra.empty());
  ASSERT_TRUE(pantalla_.arrancaGestor(idOtra)) << "openbox did not start";

  Programa zuk({ZUK_BINARIO, "--datos", datos_.str(), "--semilla", "3"}, pantalla_);
  const std::string principal = ventana("Zuk 2001");
  ASSERT_FALSE(principal.empty()) << "zuk's standard error:\n" << zuk.errores();

  // The hot spots of the main window at 177, 114: about, help, statistics.
  activa(principal);
  pulsa(177 + 419, 114 + 282);
  const std::string acerca = ventana("Acerca de Zuk");
  ASSERT_FALSE(acerca.empty());
  EXPECT_NE(propiedad(acerca, "_NET_WM_STATE").find("_NET_WM_STATE_ABOVE"), std::string::npos);
  for (const std::string& id : {principal, idOtra}) {
    activa(id);
    EXPECT_TRUE(esperaQue([&] { return encima(acerca, id); }))
        << "the about window went under window " << id;
  }

  // It lies over the statistics hot spot: it goes, as its user would close it.
  activa(acerca);
  x({"xdotool", "key", "alt+F4"});
  ASSERT_TRUE(esperaQue([&] {
    return x({"xdotool", "search", "--onlyvisible", "--name", "^Acerca de Zuk$"}).empty();
  }));

  activa(principal);
  pulsa(177 + 394, 114 + 178);
  for (const char* titulo : {"Estadísticas", "Información desde Ferrovane"}) {
    const std::string id = ventana(titulo);
    ASSERT_FALSE(id.empty()) << titulo;
    EXPECT_NE(propiedad(id, "_NET_WM_WINDOW_TYPE").find("_NET_WM_WINDOW_TYPE_UTILITY"),
              std::string::npos)
        << titulo;
  }

  activa(principal);
  pulsa(177 + 419, 114 + 258);
  const std::string ayuda = ventana("F.A.Q.");
  ASSERT_FALSE(ayuda.empty());
  const std::string tamanos = propiedad(ayuda, "WM_NORMAL_HINTS");
  EXPECT_NE(tamanos.find("minimum size: 423 by 400"), std::string::npos) << tamanos;
  EXPECT_NE(tamanos.find("maximum size: 423 by 400"), std::string::npos) << tamanos;
}

}  // namespace
}  // namespace zuk::prueba
