// SPDX-License-Identifier: GPL-3.0-or-later
// Questions, keywords and the swap of grammatical person.
#include <gtest/gtest.h>

#include <set>

#include "engine/preparacion.h"
#include "tests/apoyo/directorio_temporal.h"

namespace zuk {
namespace {

using prueba::w;

TEST(Preparacion, QuestionNeedsAClosingMark) {
  EXPECT_TRUE(EsInterrogativa(" que tal? "));
  EXPECT_FALSE(EsInterrogativa(w(" ¿que tal ")));
}

TEST(Preparacion, KeywordIsTheFirstWordNotOnTheList) {
  const std::set<std::string> lista = {"el", "de", "que", "Ya"};
  const auto noSignificativa = [&](std::string_view p) { return lista.count(std::string(p)) > 0; };
  const struct {
    std::string texto, clave;
  } casos[] = {
      {" el de que ", ""},
      {" el perro de mi casa ", "perro"},
      {w(" hola! "), "hola"},
      {w(" ¿vienes? "), "vienes"},
      {w(" .,?¿-¡! "), ""},
      {"  ", ""},
      {" ya ", "ya"},  // the list compares exactly
      {" \"comillas\" (x) ", "\"comillas\""},
  };
  for (const auto& c : casos) EXPECT_EQ(sacaclaves(c.texto, noSignificativa), c.clave) << c.texto;
}

TEST(Preparacion, VerbEndings) {
  const struct {
    const char* texto;
    bool verbo;
  } casos[] = {{"decir", true}, {"ar", true}, {"comer", true}, {"diciendo", true},
               {"ndo", false}, {"libro", false}, {"", false}, {" es", false}};
  for (const auto& c : casos) EXPECT_EQ(esVerbo(c.texto), c.verbo) << c.texto;
}

TEST(Preparacion, CambiameSwapsPersons) {
  const struct {
    const char* texto;
    const char* motor;       // with the attached-pronoun step
    const char* frontal;     // three steps only
  } casos[] = {
      {" yo te quiero ", " tu me quiero ", " tu me quiero "},
      {" quiero decirte algo ", " quiero decirme algo ", " quiero decirte algo "},
      {" diciendote ", " diciendome ", " diciendote "},
      {" tengo suerte ", " tengo suerte ", " tengo suerte "},
      {" esto es arte ", " esto es arte ", " esto es arte "},
      {" este libro ", " este libro ", " este libro "},
      {" este te gusta ", " esme te gusta ", " esme te gusta "},
      {" mis cosas y tus cosas ", " tus cosas y tus cosas ", " tus cosas y tus cosas "},
      {" dame ", " dame ", " dame "},
      {" quiero verme bien ", " quiero verte bien ", " quiero verme bien "},
  };
  for (const auto& c : casos) {
    EXPECT_EQ(cambiame(c.texto, true), c.motor) << c.texto;
    EXPECT_EQ(cambiame(c.texto, false), c.frontal) << c.texto;
  }
}

}  // namespace
}  // namespace zuk
