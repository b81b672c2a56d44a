// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/ventanas/etiqueta_pulsable.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionFocusRect>

#include "shell/ventanas/accesibilidad.h"

#include "shell/ventanas/fuente_ventanas.h"

namespace zuk {

EtiquetaPulsable::EtiquetaPulsable(const QString& texto, QWidget* padre) : QLabel(texto, padre) {
  instalaAccesibilidad();
  // Tab reaches it and Space or Enter follow it, as a click does.
  setFocusPolicy(Qt::TabFocus);
}

void EtiquetaPulsable::keyPressEvent(QKeyEvent* evento) {
  switch (evento->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
      emit pulsada();
      return;
    default:
      QLabel::keyPressEvent(evento);
  }
}

// The dotted frame every desktop draws round what has the keyboard.
void EtiquetaPulsable::paintEvent(QPaintEvent* evento) {
  QLabel::paintEvent(evento);
  if (!hasFocus()) return;
  QPainter pintor(this);
  QStyleOptionFocusRect opcion;
  opcion.initFrom(this);
  style()->drawPrimitive(QStyle::PE_FrameFocusRect, &opcion, &pintor, this);
}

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
  p.setColor(QPalette::WindowText, azulMarino(p));
  e->setPalette(p);
  e->setCursor(Qt::PointingHandCursor);
  e->adjustSize();
  return e;
}

}  // namespace zuk
