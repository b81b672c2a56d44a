// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's own sentences, from data/tablas/frases.txt, by name: Frase::NAME.
// Windows-1252 texts; {1}, {2} in a text are filled with the values given.
#include <initializer_list>
#include <string>
#include <string_view>

#include "frases_nombres.h"

namespace zuk {

// The sentence as the table holds it.
std::string_view frase(Frase f);
// The sentence with {1}, {2}, ... replaced by the values in order. Only the table's
// text is scanned for the marks, never a value, so a value that holds "{2}" stays as it
// is; a mark without a value is left as written.
std::string frase(Frase f, std::initializer_list<std::string_view> valores);

}  // namespace zuk
