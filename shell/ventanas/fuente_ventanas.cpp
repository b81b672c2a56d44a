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

}  // namespace zuk
