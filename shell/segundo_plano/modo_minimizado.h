// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Minimised mode: the main window gives way to the input bar, which stays above every
// window; replies pop up in the output window; Image2 or "Restaurar" bring the main
// window back.
//
//   Label17Click: bar on top + Timer1 on; no taskbar button; plano "segundo";
//                 bar shown, main window hidden
//   Image2Click:  statistics refreshed; Timer1 off; plano "primer";
//                 bar hidden, main window (and its taskbar button) shown
#include <QWidget>
#include <functional>
#include <string_view>

#include "shell/segundo_plano/barra_entrada.h"

namespace zuk {

class ModoMinimizado {
 public:
  struct Enlaces {
    Tfrmentrada& barra;
    QWidget& principal;
    std::function<void(std::string_view)> ponPlano;  // the output writer's plano
    std::function<void()> estadistica;               // refreshes the statistics
  };

  // Takes over the bar's Image2 and "Restaurar".
  explicit ModoMinimizado(Enlaces enlaces);

  void Label17Click();
  void Image2Click();
  bool activo() const { return activo_; }

 private:
  Enlaces e_;
  bool activo_ = false;
};

}  // namespace zuk
