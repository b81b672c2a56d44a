// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The tray icon: the program's icon with the hint "Zuk 2001 (Activo)" in the
// notification area while the program runs; its menu poptray has "Ir a la web de Zuk"
// and "Salir"; a double click does nothing. Where the desktop has no notification area
// nothing shows and nothing complains; one that appears later takes the icon in.
#include <QMenu>
#include <QSystemTrayIcon>
#include <functional>

namespace zuk {

class Bandeja {
 public:
  struct Acciones {
    std::function<void()> web;    // the product's page
    std::function<void()> salir;  // closes the main window
  };

  explicit Bandeja(Acciones acciones);
  ~Bandeja();
  Bandeja(const Bandeja&) = delete;
  Bandeja& operator=(const Bandeja&) = delete;

  QSystemTrayIcon& tray() { return tray_; }
  QMenu& poptray() { return poptray_; }

  void muestra() { tray_.show(); }
  // Leaves the notification area at once, as the program closes.
  void retira() { tray_.hide(); }

 private:
  void Mirarcorreo1Click();
  void AcercadeZuk2Click();

  Acciones acciones_;
  QMenu poptray_;
  QSystemTrayIcon tray_;
};

}  // namespace zuk
