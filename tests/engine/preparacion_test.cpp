// SPDX-License-Identifier: GPL-3.0-or-later
// Questions, keywords and the swap of grammatical person.
#include "engine/preparacion.h"

#include <gtest/gtest.h>

#include <set>

#include "tests/apoyo/directorio_temporal.h"

namespace zuk {
namespace {

using prueba::w;

// An opening ¿ alone does not make a question: the second text has one but no closing ?, and the
// answer must be false.
TEST(Preparacion, QuestionNeedsAClosingMark) {
  EXPECT_TRUE(EsInterrogativa(" que tal? "));
  EXPECT_FALSE(EsInterrogativa(w(" ¿que tal ")));
}

// A word is taken without the separators around it, so " ¿vienes? " gives "vienes" and a line of
// separators gives an empty keyword. Quotes are not separators: "comillas" keeps both of its own.
TEST(Preparacion, KeywordIsTheFirstWordNotOnTheList) {
  const std::set<std::string> lista = {"el", "de", "que", "Ya"};
  // The set is keyed by std::string and has no lookup by view, so each word is copied into a
  // string before the search.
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

// "ar" counts as a verb with nothing before it, while a bare "ndo" does not: that ending needs a
// stem, as in "diciendo".
TEST(Preparacion, VerbEndings) {
  const struct {
    const char* texto;
    bool verbo;
  } casos[] = {{"decir", true}, {"ar", true},     {"comer", true}, {"diciendo", true},
               {"ndo", false},  {"libro", false}, {"", false},     {" es", false}};
  for (const auto& c : casos) EXPECT_EQ(esVerbo(c.texto), c.verbo) << c.texto;
}

// The swap works both ways at once. In " mis cosas y tus cosas ", changing mis to tus and then tus
// to mis would leave "mis" twice; the expected result exchanges them. The flag matters only for
// pronouns joined to a verb: "decirte" becomes "decirme" with true and stays with false.
TEST(Preparacion, CambiameSwapsPersons) {
  const struct {
    const char* texto;
    const char* motor;    // with the attached-pronoun step
    const char* frontal;  // three steps only
  } casos[] = {
      {" yo te quiero ", " tu me quieres ", " tu me quieres "},
      {" quiero decirte algo ", " quieres decirme algo ", " quieres decirte algo "},
      {" diciendote ", " diciendome ", " diciendote "},
      {" tengo suerte ", " tienes suerte ", " tienes suerte "},
      {" esto es arte ", " esto es arte ", " esto es arte "},
      // Letters inside a word are not the word: "este" keeps its "te".
      {" este te gusta ", " este me gusta ", " este me gusta "},
      {" mis cosas y tus cosas ", " tus cosas y mis cosas ", " tus cosas y mis cosas "},
      {" dame ", " dame ", " dame "},
      {" quiero verme bien ", " quieres verte bien ", " quieres verme bien "},
      {" me he gastado mucho y me siento mal ", " te has gastado mucho y te sientes mal ",
       " te has gastado mucho y te sientes mal "},
      {" tu casa es bonita ", " mi casa es bonita ", " mi casa es bonita "},
      {" tu eres mi amigo, yo soy tuyo ", " yo soy tu amigo, tu eres mio ",
       " yo soy tu amigo, tu eres mio "},
      {" temo que me mientas ", " temo que te mientas ", " temo que te mientas "},
  };
  for (const auto& c : casos) {
    EXPECT_EQ(cambiame(c.texto, true), c.motor) << c.texto;
    EXPECT_EQ(cambiame(c.texto, false), c.frontal) << c.texto;
  }
}

}  // namespace
}  // namespace zuk

// Three or more equal letters shrink to one, but a pair stays, because "leer" and "perro" are
// spelt with it. Digits and punctuation are left alone at any length.
TEST(Preparacion, AStretchedLetterStandsForOne) {
  const struct {
    const char* antes;
    const char* despues;
  } casos[] = {
      {" holaaaa ", " hola "},
      {" siiii ", " si "},
      {" noticiaaas ", " noticias "},
      {" xddd ", " xd "},
      {" muuuy bien ", " muy bien "},
      {" ma\xF1\xF1\xF1"
       "ana ",
       " ma\xF1"
       "ana "},
      {" leer el perro ", " leer el perro "},
      {" jajaja ", " jajaja "},
      {" !!!??? 1111 ", " !!!??? 1111 "},
      {"", ""},
  };
  for (const auto& c : casos) {
    // The call edits its argument in place, so each case works on its own copy.
    std::string t = c.antes;
    zuk::acortaLetrasEstiradas(t);
    EXPECT_EQ(t, c.despues) << c.antes;
  }
}

TEST(Preparacion, CapitalAccentedLettersAreReadAsTheirSmallForms) {
  // The five accented vowels lose their accent, but Ñ and Ü become ñ and ü. The literals are split
  // after \xD1 because the "a" that follows would be read as another hex digit.
  std::string t =
      " \xC9l y \xC1ngela, \xD1"
      "and\xFA, ping\xDCino, \xCDtaca, \xD3scar, \xDAltima ";
  zuk::bajaMayusculasAcentuadas(t);
  EXPECT_EQ(t,
            " el y angela, \xF1"
            "and\xFA, ping\xFCino, itaca, oscar, ultima ");
}
