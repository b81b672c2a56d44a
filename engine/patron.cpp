// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/patron.h"

#include "engine/normaliza.h"

namespace zuk {

// Sorts a pattern into a kind and a text, then tests normalised text against it by equality or by
// search. Both coincide overloads end in the same switch, and ComprobarCadena normalises its two
// arguments before reaching it.
VistaPatron vistaPatron(std::string_view p) {
  if (p.empty() || p.front() != '*') return {Patron::Tipo::Igual, p};
  // "*casa*" has six characters and keeps the four from index 1. The size test stops size() - 2
  // from wrapping on a lone "*".
  const std::string_view dentro = p.size() >= 2 ? p.substr(1, p.size() - 2) : std::string_view();
  // The empty text is never found.
  return {dentro.empty() ? Patron::Tipo::Nunca : Patron::Tipo::Contiene, dentro};
}

Patron preparaPatron(std::string_view patron) {
  const std::string normal = normaliza(patron);
  // v looks into normal, a local, so the return copies its text.
  const VistaPatron v = vistaPatron(normal);
  return {v.tipo, std::string(v.texto)};
}

bool coincide(VistaPatron patron, std::string_view textoNormalizado) {
  switch (patron.tipo) {
    case Patron::Tipo::Igual:
      return textoNormalizado == patron.texto;
    case Patron::Tipo::Contiene:
      return textoNormalizado.find(patron.texto) != std::string_view::npos;
    case Patron::Tipo::Nunca:
      return false;
  }
  return false;
}

bool coincide(const Patron& patron, std::string_view textoNormalizado) {
  return coincide(VistaPatron{patron.tipo, patron.texto}, textoNormalizado);
}

bool ComprobarCadena(std::string_view texto, std::string_view patron) {
  return coincide(preparaPatron(patron), normaliza(texto));
}

}  // namespace zuk
