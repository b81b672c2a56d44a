// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/escritorio/linea_estado.h"

namespace zuk {

LineaEstado::LineaEstado(QWidget* padre) : QWidget(padre) {
  setObjectName(QStringLiteral("estado"));
  constexpr std::array kAnchos{75, 300, 50};
  const std::array textos{QStringLiteral("Preparado"), QString(), QStringLiteral("Sin correo")};
  int x = 0;
  for (std::size_t i = 0; i < campos_.size(); ++i) {
    campos_[i] = new QLabel(textos[i], this);
    campos_[i]->setGeometry(x, 0, kAnchos[i], 19);
    campos_[i]->setFrameShape(QFrame::Panel);
    campos_[i]->setFrameShadow(QFrame::Sunken);
    x += kAnchos[i];
  }
  resize(x, 19);
}

}  // namespace zuk
