// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/ventanas/fuente_ventanas.h"

namespace zuk {

QFont fuentePixeles(const QString& familia, int pixeles, bool negrita) {
  QFont f(familia);
  f.setStyleHint(QFont::SansSerif);
  f.setPixelSize(pixeles);
  f.setBold(negrita);
  return f;
}

QColor azulMarino(const QPalette& paleta) {
  return paleta.color(QPalette::Base).lightness() >= 128 ? kAzulMarino
                                                         : paleta.color(QPalette::Link);
}

void coloresDelEscritorio(QWidget& ventana) {
  QPalette p = ventana.palette();
  p.setColor(QPalette::Window, p.color(QPalette::Base));
  p.setColor(QPalette::WindowText, p.color(QPalette::Text));
  ventana.setPalette(p);
  ventana.setAutoFillBackground(true);
}

}  // namespace zuk
