// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The matching rule of the pattern file, by which section tags, entry keys and
// dictionary words are found: both sides normalised; a pattern that begins with "*"
// loses its first and last character and must occur in the text; any other must equal it.
#include <string>
#include <string_view>

namespace zuk {

// A pattern of the matching rule, normalised once.
struct Patron {
  enum class Tipo : unsigned char { Igual, Contiene, Nunca };
  Tipo tipo = Tipo::Nunca;
  std::string texto;  // the whole pattern (Igual) or what lies between its ends (Contiene)
};
Patron preparaPatron(std::string_view patron);
// REQUIRES: textoNormalizado is already normalised.
bool coincide(const Patron& patron, std::string_view textoNormalizado);

// The same pattern as a view into normalised text kept elsewhere.
struct VistaPatron {
  Patron::Tipo tipo = Patron::Tipo::Nunca;
  std::string_view texto;
};
// REQUIRES: patronNormalizado is already normalised and outlives the view.
VistaPatron vistaPatron(std::string_view patronNormalizado);
bool coincide(VistaPatron patron, std::string_view textoNormalizado);

// The matching rule on texts as they stand.
bool ComprobarCadena(std::string_view texto, std::string_view patron);

}  // namespace zuk
