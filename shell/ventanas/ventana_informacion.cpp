// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/ventanas/ventana_informacion.h"

#include <QPainter>

#include "shell/arte/arte.h"
#include "shell/arte/imagen_svg.h"
#include "shell/ventanas/cierre_escape.h"
#include "shell/ventanas/fuente_ventanas.h"

namespace zuk {

namespace {
// Leaves 8 pixels on the left and 4 on the other sides of the 485 by 45 window. The label and the
// picture are placed by hand to fall inside it, so a change here means moving them too.
const QRect kMarco{8, 4, 473, 37};
}

// Sets up a fixed-size strip whose frame is painted by the window itself, with a text label and a
// picture as children drawn over it. New text goes straight to the label and leaves the frame
// alone.
Tinf::Tinf(QWidget* padre) : QWidget(padre, Qt::Tool) {
  setObjectName(QStringLiteral("Tinf"));
  cierraConEscape(*this);
  setWindowTitle(QStringLiteral("Información desde Ferrovane"));
  setFixedSize(485, 45);
  move(151, 491);
  coloresDelEscritorio(*this);

  lblinf_ = new QLabel(QStringLiteral("Información del servidor..."), this);
  lblinf_->setObjectName(QStringLiteral("lblinf"));
  lblinf_->setGeometry(16, 13, 385, 16);
  lblinf_->setFont(fuentePixeles(QStringLiteral("Verdana"), 13));
  // The label lets the painted frame's fill show through behind the text.
  lblinf_->setAttribute(Qt::WA_TranslucentBackground);
  QPalette pl = lblinf_->palette();
  pl.setColor(QPalette::WindowText, azulMarino(pl));
  lblinf_->setPalette(pl);

  auto* dibujo = new ImagenSvg(rutaArte(QStringLiteral("inf")), this);
  dibujo->setObjectName(QStringLiteral("Image1"));
  dibujo->setGeometry(408, 7, 68, 31);
}

void Tinf::ponTexto(const QString& texto) { lblinf_->setText(texto); }

void Tinf::paintEvent(QPaintEvent*) {
  QPainter pintor(this);
  pintor.setRenderHint(QPainter::Antialiasing);
  pintor.setPen(QPen(azulMarino(palette()), 1));
  pintor.setBrush(palette().color(QPalette::Base));
  // The half-pixel inset centres the one-pixel pen inside whole pixels: the outline runs from 8.5
  // to 480.5 across, so its straight sides stay sharp under antialiasing.
  pintor.drawRoundedRect(QRectF(kMarco).adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
}

}  // namespace zuk
