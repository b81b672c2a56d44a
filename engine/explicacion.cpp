// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/explicacion.h"

#include "engine/preparacion.h"

namespace zuk {
namespace {

// How an explanation of a word opens.
constexpr std::string_view kAperturas[] = {
    " es ",       " son ",          " era ",       " significa", " quiere decir", " se dice",
    " se usa",    " se refiere",    " se le dice", " sirve ",    " un ",          " una ",
    " unos ",     " unas ",         " el ",        " la ",       " los ",         " las ",
    " lo que ",   " algo ",         " alguien ",   " cuando ",   " como ",        " pues ",
    " eso es ",   " eso significa", " persona ",   " cosa ",     " palabra ",     " forma ",
    " manera ",   " sinonimo",      " tipo ",      " especie ",  " porque ",      " para ",
    " lo mismo ", " equivale ",     " viene de ",  " en ",       " de ",
};

// A line that opens so is the user declining, reacting or telling their own news.
constexpr std::string_view kNoExplica[] = {
    " no ",   " ni idea", " nada",    " olvida", " da igual", " paso ",  " que mas da", " si ",
    " vale ", " ok ",     " gracias", " jaja",   " xd ",      " estoy ", " soy ",       " tengo ",
    " me ",   " mi ",     " mis ",    " yo ",    " te ",      " tu ",    " hoy ",       " ayer ",
};

// Past this many words a line that neither opens as an explanation nor names the word
// is taken for the user going on with what they were saying.
constexpr std::size_t kPalabrasSinApertura = 3;

template <std::size_t N>
bool abreConAlguna(std::string_view linea, const std::string_view (&aperturas)[N]) {
  for (const std::string_view a : aperturas) {
    if (linea.substr(0, a.size()) == a) return true;
  }
  return false;
}

}  // namespace

bool pareceExplicacion(std::string_view linea, std::string_view palabra) {
  if (palabra.find(' ') != std::string_view::npos) return true;
  if (contieneComoPalabra(linea, palabra) || abreConAlguna(linea, kAperturas)) return true;
  if (abreConAlguna(linea, kNoExplica)) return false;
  return cuentaSignificativas(linea, [](std::string_view) { return false; }) <=
         kPalabrasSinApertura;
}

}  // namespace zuk
