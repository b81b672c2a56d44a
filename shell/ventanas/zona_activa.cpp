// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/ventanas/zona_activa.h"

#include <QKeyEvent>
#include <QPainter>

namespace zuk {

ZonaActiva::ZonaActiva(const QString& nombre, QRect lugar, const QString& pista, QWidget* padre,
                       QChar tecla)
    : QAbstractButton(padre) {
  setObjectName(nombre);
  setGeometry(lugar);
  setAccessibleName(pista);
  if (tecla.isNull()) {
    setToolTip(pista);
  } else {
    setShortcut(QKeySequence(Qt::ALT | QKeySequence(QString(tecla))[0].key()));
    const QString atajo = shortcut().toString(QKeySequence::NativeText);
    setToolTip(pista + QStringLiteral(" (") + atajo + u')');
    // A screen reader says the name, then this, rather than the name twice.
    setAccessibleDescription(atajo);
  }
  setCursor(Qt::PointingHandCursor);
  // Tab reaches it; a click leaves the keyboard where it was.
  setFocusPolicy(pista.isEmpty() ? Qt::NoFocus : Qt::TabFocus);
  connect(this, &QAbstractButton::clicked, this, [this] {
    if (accion_) accion_();
  });
}

void ZonaActiva::ponTexto(const QString& texto) {
  const QKeySequence tecla = shortcut();
  setText(texto);
  setShortcut(tecla);
}

// The Alt+letter presses it without taking the keyboard from the input box.
bool ZonaActiva::event(QEvent* evento) {
  if (evento->type() == QEvent::Shortcut) {
    click();
    return true;
  }
  return QAbstractButton::event(evento);
}

void ZonaActiva::keyPressEvent(QKeyEvent* evento) {
  if (evento->key() == Qt::Key_Return || evento->key() == Qt::Key_Enter) {
    click();
    return;
  }
  QAbstractButton::keyPressEvent(evento);
}

void ZonaActiva::paintEvent(QPaintEvent*) {
  if (text().isEmpty()) return;
  QPainter pintor(this);
  pintor.setPen(palette().color(QPalette::WindowText));
  pintor.drawText(rect(), Qt::AlignLeft | Qt::AlignVCenter, text());
}

}  // namespace zuk
