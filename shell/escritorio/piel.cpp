// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/escritorio/piel.h"

#include <QMouseEvent>
#include <QWindow>

namespace zuk {

Piel::Piel(QWidget* ventana) : ImagenSvg(rutaArte(QStringLiteral("piel")), ventana) {
  setObjectName(QStringLiteral("CoolForm1"));
}

void Piel::mousePressEvent(QMouseEvent* evento) {
  if (evento->button() != Qt::LeftButton) return;
  QWidget* ventana = window();
  QWindow* ventanaSistema = ventana->windowHandle();
  if (ventanaSistema && ventanaSistema->startSystemMove()) return;
  arrastrando_ = true;
  agarre_ = evento->globalPosition() - QPointF(ventana->frameGeometry().topLeft());
}

void Piel::mouseMoveEvent(QMouseEvent* evento) {
  if (!arrastrando_) return;
  window()->move((evento->globalPosition() - agarre_).toPoint());
}

void Piel::mouseReleaseEvent(QMouseEvent*) { arrastrando_ = false; }

}  // namespace zuk
