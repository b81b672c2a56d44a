// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/ventanas/aviso_lector.h"

#include "shell/ventanas/accesibilidad.h"

namespace zuk {

AvisoLector::AvisoLector(QWidget* ventana) : QWidget(ventana) {
  instalaAccesibilidad();
  setObjectName(QStringLiteral("aviso"));
  // Nothing to see or click: it exists for the screen reader alone.
  setGeometry(0, 0, 0, 0);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(Qt::NoFocus);
  hide();
}

void AvisoLector::anuncia(const QString& texto) {
  hide();
  setAccessibleName(texto);
  show();
}

}  // namespace zuk
