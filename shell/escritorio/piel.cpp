// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/escritorio/piel.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWindow>

namespace zuk {

Piel::Piel(QWidget* ventana) : ImagenSvg(rutaArte(QStringLiteral("piel")), ventana) {
  setObjectName(QStringLiteral("CoolForm1"));
}

void Piel::mousePressEvent(QMouseEvent* evento) {
  if (evento->button() != Qt::LeftButton) return;
  estado_ = Estado::pulsada;
  pulsacion_ = evento->globalPosition();
  agarre_ = pulsacion_ - QPointF(window()->frameGeometry().topLeft());
}

void Piel::mouseMoveEvent(QMouseEvent* evento) {
  if (estado_ == Estado::suelta || !(evento->buttons() & Qt::LeftButton)) {
    estado_ = Estado::suelta;
    return;
  }
  if (estado_ == Estado::pulsada) {
    const QPointF recorrido = evento->globalPosition() - pulsacion_;
    if (recorrido.manhattanLength() < QApplication::startDragDistance()) return;
    QWindow* ventanaSistema = window()->windowHandle();
    if (ventanaSistema && ventanaSistema->startSystemMove()) {
      estado_ = Estado::suelta;  // the window manager moves it until the button goes up
      return;
    }
    estado_ = Estado::arrastrando;
  }
  window()->move((evento->globalPosition() - agarre_).toPoint());
}

void Piel::mouseReleaseEvent(QMouseEvent*) { estado_ = Estado::suelta; }

}  // namespace zuk
