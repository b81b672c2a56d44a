// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/patrones_sinteticos.h"

#include <cstdint>
#include <vector>

#include "engine/codificador.h"
#include "engine/lineas.h"
#include "resources/recursos.h"

namespace zuk::banco {

std::string patronesConEntradas(int n) {
  // The fixed seed makes every run of a build produce the same entries, the smaller sizes being a
  // prefix of the larger.
  std::uint64_t semilla = 7;
  const auto azar = [&](std::uint64_t m) {
    semilla = semilla * 6364136223846793005ull + 1442695040888963407ull;
    // Keeps the high 31 bits, as the low ones of a generator modulo 2^64 repeat with short
    // periods.
    return (semilla >> 33) % m;
  };
  const std::string consonantes = "bcdfglmnprstvz", vocales = "aeiou";
  const auto palabra = [&] {
    std::string p;
    // Two to four syllables, so 4 to 8 letters.
    for (auto s = 2 + azar(3); s > 0; --s) {
      p += consonantes[azar(consonantes.size())];
      p += vocales[azar(vocales.size())];
    }
    return p;
  };
  const auto frase = [&](int palabras) {
    std::string f = palabra();
    for (int i = 1; i < palabras; ++i) f += " " + palabra();
    return f;
  };
  auto lineas = partirLineas(recursos::patrones());
  for (auto& l : lineas) l = decodifica(l);
  std::vector<std::string> salida;
  for (const auto& l : lineas) {
    // New entries go after the shipped ones, just before the closing tag; without a line exactly
    // equal to it, none are added.
    if (l == "</Afirmativos>") {
      for (int i = 0; i < n; ++i) {
        salida.push_back("<p>* " + frase(3) + " *</p>");
        // \xBF is the opening question mark in Windows-1252.
        salida.push_back("<m>" + frase(7) + ";\xBF" + frase(6) + "?;" + frase(7) + ".</m>");
      }
    }
    salida.push_back(l);
  }
  for (auto& l : salida) l = codifica(l);
  return unirLineas(salida);
}

}  // namespace zuk::banco
