// SPDX-License-Identifier: GPL-3.0-or-later
// The dictionary readers: the engine's match under the matching rule, the define
// command's exact match, first occurrence wins, pairs examined to the last.
#include "engine/diccionario.h"

#include <gtest/gtest.h>

#include <random>

#include "engine/fichero_patrones.h"
#include "engine/lineas.h"
#include "tests/apoyo/directorio_temporal.h"

namespace zuk {
namespace {

using prueba::w;

TEST(Diccionario, EngineMatchFollowsTheMatchingRule) {
  const ImagenDiccionario d(
      unirLineas({"abc", "uno.", "xbcd", "dos.", "bc", "tres.", w("canción"), "cuatro.", "Biblia",
                  "cinco.", "abc", "repetida.", "huerfana"}));
  const struct {
    std::string clave;
    std::optional<std::string> definicion;
  } casos[] = {
      {"abc", "uno."},
      {"ABC", "uno."},
      {"*bc*", "uno."},
      {"*bcd*", "dos."},
      {"bc", "tres."},
      {"*cx*", std::nullopt},
      {"*c\nx*", std::nullopt},
      {"cancion", "cuatro."},
      {w("canción"), "cuatro."},
      {"biblia", "cinco."},
      {"*", std::nullopt},
      {"", std::nullopt},
      {"huerfana", std::nullopt},  // a headword without its definition line
  };
  for (const auto& c : casos) EXPECT_EQ(d.defineComoPatron(c.clave), c.definicion) << c.clave;
  EXPECT_EQ(d.defineExacta("Biblia"), "cinco.");
  EXPECT_EQ(d.defineExacta("biblia"), std::nullopt);
  EXPECT_EQ(d.defineExacta("cancion"), std::nullopt);
}

// Headwords and keys from a small alphabet, so that pieces repeat inside words and
// across them: the indexed search must name the first headword a plain scan names.
TEST(Diccionario, TheIndexedMatchFindsWhatAPlainScanFinds) {
  std::mt19937 gen(5);
  const std::string letras = "abAB\xE1 ";
  const auto palabra = [&](int largo) {
    std::string t;
    for (int i = 0; i < largo; ++i) t += letras[gen() % letras.size()];
    return t;
  };
  for (int f = 0; f < 200; ++f) {
    std::vector<std::string> lineas;
    const int n = std::uniform_int_distribution<int>(0, 12)(gen);
    for (int i = 0; i < n; ++i) {
      lineas.push_back(palabra(static_cast<int>(gen() % 6)));
      lineas.push_back("def " + std::to_string(i));
    }
    const ImagenDiccionario d(unirLineas(lineas));
    for (int c = 0; c < 20; ++c) {
      const std::string clave = (gen() % 4 ? "*" : "") + palabra(static_cast<int>(gen() % 5)) + "*";
      std::optional<std::string> esperada;
      for (std::size_t i = 0; i + 1 < lineas.size() && !esperada; i += 2) {
        if (ComprobarCadena(lineas[i], clave)) esperada = lineas[i + 1];
      }
      ASSERT_EQ(d.defineComoPatron(clave), esperada) << "fichero " << f << " clave " << clave;
    }
  }
}

TEST(Diccionario, AFileThatCannotBeReadIsSaidSo) {
  prueba::DirectorioTemporal dir;
  Diccionario d;
  EXPECT_FALSE(d.comoPatron(dir.fichero("dic.zuk"), "x").leido);
  prueba::escribeDiccionario(dir.fichero("dic.zuk"), {{"x", "Equis."}});
  EXPECT_EQ(d.exacta(dir.fichero("dic.zuk"), "x").definicion, "Equis.");
}

}  // namespace
}  // namespace zuk
