// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/segundo_plano/modo_minimizado.h"

namespace zuk {

ModoMinimizado::ModoMinimizado(Enlaces enlaces) : e_(std::move(enlaces)) {
  e_.barra.alRestaurar([this] { Image2Click(); });
}

void ModoMinimizado::Label17Click() {
  e_.barra.Timer1().start();
  e_.ponPlano("segundo");
  activo_ = true;
  // The bar goes up without a taskbar button, and the main window's goes with it.
  e_.barra.muestra();
  e_.principal.hide();
}

void ModoMinimizado::Image2Click() {
  if (e_.estadistica) e_.estadistica();
  e_.barra.Timer1().stop();
  e_.ponPlano("primer");
  activo_ = false;
  e_.barra.hide();
  e_.principal.show();
  e_.principal.raise();
  e_.principal.activateWindow();
}

}  // namespace zuk
