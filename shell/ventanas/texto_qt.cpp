// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/ventanas/texto_qt.h"

#include "engine/cp1252.h"

namespace zuk {

QString aQString(std::string_view cp1252) { return QString::fromStdString(aUtf8(cp1252)); }

std::string desdeQString(const QString& texto) { return desdeUtf8(texto.toStdString()); }

std::string lineaDesdeQString(const QString& texto) {
  return lineaDesdeUtf8(texto.toStdString());
}

}  // namespace zuk
