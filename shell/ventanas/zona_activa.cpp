// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/ventanas/zona_activa.h"

#include <QKeyEvent>
#include <QPainter>

namespace zuk {
namespace {

// The ring: the display's blue inside a thin white edge, as the skin's buttons are drawn.
const QColor kAnillo(1, 155, 214);

}  // namespace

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
    setToolTip(pista + QStringLiteral(" (") + shortcut().toString(QKeySequence::NativeText) +
               u')');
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
  QPainter pintor(this);
  if (!text().isEmpty()) {
    pintor.setPen(palette().color(QPalette::WindowText));
    pintor.drawText(rect(), Qt::AlignLeft | Qt::AlignVCenter, text());
  }
  if (!hasFocus()) return;
  pintor.setRenderHint(QPainter::Antialiasing);
  pintor.setBrush(Qt::NoBrush);
  const QRectF borde = QRectF(rect()).adjusted(1, 1, -1, -1);
  const qreal radio = qMin(4.0, qMin(borde.width(), borde.height()) / 3);
  pintor.setPen(QPen(Qt::white, 2));
  pintor.drawRoundedRect(borde, radio, radio);
  pintor.setPen(QPen(kAnillo, 1));
  pintor.drawRoundedRect(borde.adjusted(1.5, 1.5, -1.5, -1.5), radio - 1, radio - 1);
}

}  // namespace zuk
