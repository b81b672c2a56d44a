// SPDX-License-Identifier: GPL-3.0-or-later
// The matching rule.
#include "engine/patron.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/apoyo/directorio_temporal.h"

namespace zuk {
namespace {

// A pattern without asterisks must equal the whole text, while "*hola*" may match anywhere inside.
// Spaces next to the asterisks ask for a whole word, so "* hola *" misses " chola ". A lone "*" or
// one-sided "*h" does not match " hola ". Case is ignored, but capital Ó is not folded as ó is.
TEST(ComprobarCadena, FollowsTheMatchingRule) {
  const struct {
    std::string texto, patron;
    bool coincide;
  } casos[] = {
      {" hola que tal ", "*hola*", true},
      {" holaaa ", "*hola*", true},
      {" chola ", "* hola *", false},
      {" hola ", "* hola *", true},
      {" hola ", " hola ", true},
      {" hola tu ", " hola ", false},
      {" hola ", "*", false},
      {" hola ", "*h", false},
      {prueba::w(" cancion "), prueba::w("*canción*"), true},
      {prueba::w(" canción "), prueba::w("*canción*"), true},
      {prueba::w(" cancion "), prueba::w("*CANCIÓN*"), false},
      {"<FRASES>", "<Frases>", true},
      {" Hola ", "*HOLA*", true},
  };
  for (const auto& c : casos) {
    EXPECT_EQ(ComprobarCadena(c.texto, c.patron), c.coincide) << c.texto << " / " << c.patron;
  }
}

}  // namespace
}  // namespace zuk
