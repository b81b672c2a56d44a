// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// QString in gtest's messages as readable UTF-8, not as a dump of 16-bit units.
#include <QString>
#include <ostream>

inline void PrintTo(const QString& texto, std::ostream* os) {
  *os << '"' << texto.toStdString() << '"';
}
