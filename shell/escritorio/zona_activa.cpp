// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/escritorio/zona_activa.h"

#include <QMouseEvent>

namespace zuk {

ZonaActiva::ZonaActiva(const QString& nombre, QRect lugar, const QString& pista, QWidget* padre)
    : QLabel(padre) {
  setObjectName(nombre);
  setGeometry(lugar);
  setToolTip(pista);
  setCursor(Qt::PointingHandCursor);
}

void ZonaActiva::mousePressEvent(QMouseEvent* evento) {
  pulsada_ = evento->button() == Qt::LeftButton;
  evento->accept();
}

void ZonaActiva::mouseReleaseEvent(QMouseEvent* evento) {
  const bool clic = pulsada_ && evento->button() == Qt::LeftButton &&
                    rect().contains(evento->position().toPoint());
  pulsada_ = false;
  evento->accept();
  if (clic && accion_) accion_();
}

}  // namespace zuk
