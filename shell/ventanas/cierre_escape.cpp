// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/ventanas/cierre_escape.h"

#include <QShortcut>

namespace zuk {

void cierraConEscape(QWidget& ventana) {
  auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), &ventana);
  escape->setObjectName(QStringLiteral("escape"));
  QObject::connect(escape, &QShortcut::activated, &ventana, &QWidget::close);
}

}  // namespace zuk
