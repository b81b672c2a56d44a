// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The data the program carries inside itself, compiled in from the sources of data/.
// Every text is Windows-1252 with CR LF line ends.
#include <string_view>

namespace zuk::recursos {

// The bytes of dic.zuk: headword and definition lines in pairs.
std::string_view diccionario();

// The bytes of the shipped, scrambled bot.qzml.
std::string_view patrones();

// The built-in table data/tablas/NOMBRE.txt, or the empty text when there is none.
std::string_view tabla(std::string_view nombre);

}  // namespace zuk::recursos
