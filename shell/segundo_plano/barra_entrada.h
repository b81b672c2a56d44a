// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Tfrmentrada, the minimised input bar: a slim borderless strip of 591 x 17 at the top
// left corner of the screen (0, -1), above every other window and off the taskbar.
// "Entrada:", the box txtentradamin, the mail picture (sicorr or nocorr) and Image2,
// which restores the main window; its menu popmin has "Restaurar" and "Acerca de Zuk".
// While minimised, Timer1 raises it again every 2 seconds.
//
// The bar knows nothing of the core: whoever owns it hears its lines and its clicks.
#include <QLineEdit>
#include <QMenu>
#include <QTimer>
#include <QWidget>
#include <functional>

#include "shell/arte/imagen_svg.h"
#include "shell/ventanas/aviso_lector.h"
#include "shell/ventanas/zona_activa.h"

namespace zuk {

class Tfrmentrada : public QWidget {
 public:
  Tfrmentrada();

  QLineEdit& txtentradamin() { return *txtentradamin_; }
  QTimer& Timer1() { return *Timer1_; }
  QMenu& popmin() { return *popmin_; }
  ImagenSvg& sicorr() { return *sicorr_; }
  ImagenSvg& nocorr() { return *nocorr_; }
  ImagenSvg& Image2() { return *Image2_; }
  // Image2 for the keyboard (Alt+R) and a screen reader.
  ZonaActiva& restaurar() { return *restaurar_; }
  // Tells a screen reader a reply while minimised.
  AvisoLector& aviso() { return *aviso_; }

  // Shows sicorr ("Correo esperando") or nocorr ("Sin correo").
  void muestraCorreo(bool esperando);
  // Shown at its place, above every window, without a taskbar button, with the keyboard.
  void muestra();

  // Called with the box's text when Enter is pressed in it; the box is emptied.
  void alEntrar(std::function<void(const QString&)> accion) { alEntrar_ = std::move(accion); }
  // Image2 and "Restaurar".
  void alRestaurar(std::function<void()> accion) { alRestaurar_ = std::move(accion); }
  // "Acerca de Zuk".
  void alAcerca(std::function<void()> accion) { alAcerca_ = std::move(accion); }

  void Timer1Timer() { raise(); }

 protected:
  void contextMenuEvent(QContextMenuEvent* evento) override;

 private:
  void txtentradaminKeyPress();
  void Image2Click();
  void Restaurar1Click();
  void AcercadeZuk1Click();

  QLineEdit* txtentradamin_;
  ImagenSvg* sicorr_;
  ImagenSvg* nocorr_;
  ImagenSvg* Image2_;
  ZonaActiva* restaurar_;
  AvisoLector* aviso_;
  QMenu* popmin_;
  QTimer* Timer1_;
  std::function<void(const QString&)> alEntrar_;
  std::function<void()> alRestaurar_, alAcerca_;
};

}  // namespace zuk
