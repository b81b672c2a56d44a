// SPDX-License-Identifier: GPL-3.0-or-later
// End to end: the real binary with the system's Spanish dictionaries knows a word in any
// of its forms, asks only about words that are Spanish in none, and takes a meaning
// question to the dictionary first.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/apoyo/directorio_temporal.h"
#include "tests/apoyo/proceso.h"

namespace zuk {
namespace {

using prueba::DirectorioTemporal;
using prueba::ejecutaZuk;

// Plurals, feminines and verb tenses of ordinary words, some written without the
// accents or the ñ they need.
const std::vector<std::string> kFormas = {"a veces lloro sin motivo",
                                          "felices",
                                          "escribiamos",
                                          "escribíamos",
                                          "ciudades",
                                          "durmieron",
                                          "contentos",
                                          "cansadas",
                                          "niñas",
                                          "ninos",
                                          "arboles",
                                          "comimos",
                                          "bebiamos",
                                          "corrieron",
                                          "hablé",
                                          "cantaba",
                                          "caminabamos",
                                          "pensaste",
                                          "viajaremos",
                                          "trabajaria",
                                          "perros",
                                          "gatas",
                                          "lapices",
                                          "canciones",
                                          "bonitas",
                                          "tristes",
                                          "pequenas",
                                          "rápidos",
                                          "preguntó",
                                          "estudiabamos",
                                          "vecinas",
                                          "jugaban",
                                          "escuchamos",
                                          "limpiaron"};

// The newline after every entry, the last one too, makes the program receive each as a whole typed
// line.
std::string lineas(const std::vector<std::string>& v) {
  std::string s;
  for (const auto& l : v) s += l + "\n";
  return s;
}

// Whether a word is asked about may depend on the draw, so the two halves are judged differently.
// No form may be asked about under any of the six seeds, while the made-up word needs to be asked
// about just once in all of them: the flag lives outside the loop for that reason.
TEST(Vocabulario, NoInflectedFormOfAnOrdinaryWordIsAskedAboutAMadeUpWordIs) {
  bool inventadaPreguntada = false;
  for (const char* semilla : {"1", "2", "3", "4", "5", "6"}) {
    SCOPED_TRACE(semilla);
    // A new directory for each seed keeps what one run saved out of the next.
    DirectorioTemporal dir;
    auto entrada = kFormas;
    entrada.insert(entrada.end(), {"zorblax", "zorblax", "zorblax", "zorblax"});
    const auto r = ejecutaZuk({"--consola", "--datos", dir.str(), "--semilla", semilla, "--traza"},
                              lineas(entrada));
    ASSERT_EQ(r.estado, 0) << r.errores;
    EXPECT_EQ(r.errores.find("hunspell"), std::string::npos) << r.errores;
    // The loops below index into the reply lines, so a run cut short has to stop here and not read
    // past the end.
    ASSERT_GE(r.lineas.size(), entrada.size()) << r.salida;
    // The greeting, then one reply a line: the forms' replies come before "zorblax".
    for (std::size_t i = 1; i <= kFormas.size(); ++i) {
      // The prefix alone is checked, so a question about any word of the line counts, such as one
      // taken from "a veces lloro sin motivo".
      EXPECT_FALSE(r.lineas[i].starts_with("Vexo > ...")) << kFormas[i - 1] << ": " << r.lineas[i];
    }
    for (std::size_t i = kFormas.size() + 1; i < r.lineas.size(); ++i) {
      inventadaPreguntada |= r.lineas[i] == "Vexo > ...zorblax?";
    }
  }
  EXPECT_TRUE(inventadaPreguntada);
}

// Each question is worded differently: without accents or opening sign, with both, and as a bare
// "define".
TEST(Vocabulario, AMeaningQuestionIsAnsweredFromTheDictionaryAlsoForAnInflectedForm) {
  DirectorioTemporal dir;
  const auto r = ejecutaZuk({"--consola", "--datos", dir.str(), "--semilla", "1", "--traza"},
                            "que significa casa?\n¿Qué significa durmieron?\ndefine felices\n");
  ASSERT_EQ(r.estado, 0) << r.errores;
  // Exactly the greeting and one line for each question, so that the indexes below match question
  // to answer.
  ASSERT_EQ(r.lineas.size(), 4u) << r.salida;
  EXPECT_NE(r.lineas[1].find("edificio"), std::string::npos) << r.lineas[1];
  // The answer to "durmieron" has to name its infinitive and also carry text of the meaning.
  EXPECT_NE(r.lineas[2].find("dormir"), std::string::npos) << r.lineas[2];
  EXPECT_NE(r.lineas[2].find("reposo"), std::string::npos) << r.lineas[2];
  EXPECT_NE(r.lineas[3].find("feliz"), std::string::npos) << r.lineas[3];
  // The trace, on the error output, shows the dictionary was consulted with the form as typed.
  EXPECT_NE(r.errores.find("traza: diccionario\tdurmieron"), std::string::npos) << r.errores;
}

}  // namespace
}  // namespace zuk
