// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one edge between the core's Windows-1252 bytes and Qt's QString.
#include <QString>
#include <string>
#include <string_view>

namespace zuk {

QString aQString(std::string_view cp1252);
// A character that Windows-1252 cannot hold follows desdeUtf8's rule.
std::string desdeQString(const QString& texto);
// A line the user typed or pasted: lineaDesdeUtf8's rule.
std::string lineaDesdeQString(const QString& texto);

}  // namespace zuk
