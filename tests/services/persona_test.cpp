// SPDX-License-Identifier: GPL-3.0-or-later
// The shipped persona's words as a user meets them: meanings asked for in the usual
// ways reach the dictionary, replies never guess the user's gender against the user's
// own words, and an added phrase never follows a sentence's final mark with a comma.
#include <gtest/gtest.h>

#include <string_view>

#include "engine/cp1252.h"
#include "tests/apoyo/sesion_prueba.h"

namespace zuk {
namespace {

// True when the word stands in the text whole: no letter a-z touches it on either side.
bool contienePalabra(std::string_view texto, std::string_view palabra) {
  const auto letra = [](char c) { return c >= 'a' && c <= 'z'; };
  for (auto p = texto.find(palabra); p != std::string_view::npos; p = texto.find(palabra, p + 1)) {
    const auto fin = p + palabra.size();
    if ((p == 0 || !letra(texto[p - 1])) && (fin == texto.size() || !letra(texto[fin])))
      return true;
  }
  return false;
}

using prueba::SesionPrueba;
using prueba::w;

TEST(Persona, EveryWayOfAskingForAMeaningReachesTheDictionary) {
  SesionPrueba s;
  Traza ultima;
  s.nucleo->trazas.suscribe([&](const Traza& t) { ultima = t; });
  for (const char* linea : {"que significa efimero", "¿Qué significa efímero?",
                            "que quiere decir efimero", "que es efimero", "¿qué es efímero?",
                            "el significado de efimero", "que significa la palabra efimero"}) {
    ultima = {};
    const auto r = s.di(linea);
    EXPECT_EQ(ultima.paso, "diccionario") << linea;
    EXPECT_EQ(ultima.detalle, "efimero") << linea;
    ASSERT_EQ(r.size(), 1u) << linea;
    EXPECT_NE(r[0].find("dura muy poco tiempo"), std::string::npos) << r[0];
  }
}

// The persona does not know the user's gender: after "sola" it never says "solo", and
// the other way round. Each line is said often enough to meet every alternative.
TEST(Persona, RepliesNeverGuessTheUsersGenderAgainstTheirWords) {
  const struct {
    const char* linea;
    const char* palabraContraria;
  } casos[] = {
      {"me siento sola a veces", "solo"},
      {"me siento solo a veces", "sola"},
      {"estoy muy sola", "solo"},
      {"estoy deprimida", "solo"},
      {"estoy harta", "harto"},
      {"estoy enfadada", "estas enfadado"},
      {"estoy nerviosa", "nervioso"},
      {"estoy nerviosa", "tranquilo"},
      {"estoy asustada", "tranquilo"},
      {"soy tonta", "tonto"},
      {"soy guapa", "guapo"},
      {"soy guapa", "guapisimo"},
      {"estoy gorda", "sano"},
      {"estoy gorda", "estupendo"},
      {"eres muy majo", "simpatico"},
      {"estoy en casa", "tranquilo"},
  };
  for (const auto& c : casos) {
    SesionPrueba s;
    for (int i = 0; i < 40; ++i) {
      for (const auto& r : s.di(c.linea)) {
        EXPECT_FALSE(contienePalabra(r, c.palabraContraria)) << c.linea << " -> " << aUtf8(r);
      }
    }
  }
}

TEST(Persona, AnAddedPhraseNeverFollowsAFullStopOrAQuestionWithAComma) {
  const auto lineas = partirLineas(leeFichero(ZUK_EVALUACION).value_or(""));
  ASSERT_GE(lineas.size(), 300u);
  SesionPrueba s(7);
  s.di("me llamo Carmen");  // the added phrase says the user's name
  int anadidas = 0;
  for (int vuelta = 0; vuelta < 3; ++vuelta) {
    for (const auto& linea : lineas) {
      s.olvidaTurno();
      for (const auto& r : s.di(linea)) {
        for (const char* mal : {".,", "?,", "!,", ". ,"}) {
          EXPECT_EQ(r.find(mal), std::string::npos) << linea << " -> " << aUtf8(r);
        }
        if (r.ends_with(", carmen") || r.ends_with("! carmen")) ++anadidas;
      }
    }
  }
  EXPECT_GT(anadidas, 20);  // the phrase was added often enough for the check to mean something
}

}  // namespace
}  // namespace zuk
