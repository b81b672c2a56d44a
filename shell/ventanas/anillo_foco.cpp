// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/ventanas/anillo_foco.h"

#include <QApplication>
#include <QPainter>

namespace zuk {
namespace {

const QColor kAmarillo(0xff, 0xc9, 0x3c);  // the skin's yellow keys
const QColor kTinta(0x1e, 0x2a, 0x4a);     // every outline of the skin
constexpr qreal kHueco = 2.5;              // between the key's outline and the ring
constexpr qreal kGrosor = 3;
constexpr int kMargen = 7;  // room for the ring round the key

}  // namespace

AnilloFoco::AnilloFoco(QWidget* ventana) : QWidget(ventana) {
  setObjectName(QStringLiteral("anillo"));
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(Qt::NoFocus);
  hide();
  connect(qApp, &QApplication::focusChanged, this,
          [this](QWidget*, QWidget* enfocado) { sigue(enfocado); });
}

void AnilloFoco::ponForma(QWidget* zona, QRectF tecla, qreal radio) {
  formas_.insert(zona, {tecla, radio});
}

void AnilloFoco::sigue(QWidget* enfocado) {
  const auto forma = formas_.constFind(enfocado);
  if (forma == formas_.cend()) {
    // The keyboard left the hot spots of this window (a field, another window).
    if (enfocado && enfocado->window() != window()) return;
    hide();
    return;
  }
  actual_ = *forma;
  setGeometry(actual_.tecla.toAlignedRect().adjusted(-kMargen, -kMargen, kMargen, kMargen));
  show();
  raise();
  update();
}

void AnilloFoco::paintEvent(QPaintEvent*) {
  QPainter pintor(this);
  pintor.setRenderHint(QPainter::Antialiasing);
  pintor.setBrush(Qt::NoBrush);
  const QRectF tecla = actual_.tecla.translated(-QPointF(pos()));
  const qreal medio = kHueco + kGrosor / 2;
  const QRectF anillo = tecla.adjusted(-medio, -medio, medio, medio);
  const qreal radio = actual_.radio + medio;
  // Ink on both sides, as every key of the skin is outlined, and the yellow between.
  pintor.setPen(QPen(kTinta, kGrosor + 2));
  pintor.drawRoundedRect(anillo, radio, radio);
  pintor.setPen(QPen(kAmarillo, kGrosor));
  pintor.drawRoundedRect(anillo, radio, radio);
}

}  // namespace zuk
