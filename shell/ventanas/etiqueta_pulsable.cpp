// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/ventanas/etiqueta_pulsable.h"

#include <QMouseEvent>

#include "shell/ventanas/fuente_ventanas.h"

namespace zuk {

EtiquetaPulsable::EtiquetaPulsable(const QString& texto, QWidget* padre) : QLabel(texto, padre) {}

void EtiquetaPulsable::mouseReleaseEvent(QMouseEvent* evento) {
  // A press that is dragged off the label and released elsewhere is no click.
  if (evento->button() == Qt::LeftButton && rect().contains(evento->position().toPoint())) {
    emit pulsada();
  }
  QLabel::mouseReleaseEvent(evento);
}

EtiquetaPulsable* enlace(const QString& texto, const QFont& fuente, QWidget* padre) {
  auto* e = new EtiquetaPulsable(texto, padre);
  QFont f = fuente;
  f.setUnderline(true);
  e->setFont(f);
  QPalette p = e->palette();
  p.setColor(QPalette::WindowText, kAzulMarino);
  e->setPalette(p);
  e->setCursor(Qt::PointingHandCursor);
  e->adjustSize();
  return e;
}

}  // namespace zuk
