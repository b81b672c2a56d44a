// The dictionary readers: the engine's match under the matching rule, the define
// command's exact match, first occurrence wins, pairs examined to the last.
#include "engine/diccionario.h"

#include <gtest/gtest.h>

#include "engine/lineas.h"
#include "tests/apoyo/directorio_temporal.h"

namespace zuk {
namespace {

using prueba::w;

TEST(Diccionario, EngineMatchFollowsTheMatchingRule) {
  const ImagenDiccionario d(unirLineas({"abc", "uno.", "xbcd", "dos.", "bc", "tres.",
                                        w("canción"), "cuatro.", "Biblia", "cinco.", "abc",
                                        "repetida.", "huerfana"}));
  const struct {
    std::string clave;
    std::optional<std::string> definicion;
  } casos[] = {
      {"abc", "uno."},          {"ABC", "uno."},     {"*bc*", "uno."},
      {"*bcd*", "dos."},        {"bc", "tres."},     {"*cx*", std::nullopt},
      {"*c\nx*", std::nullopt}, {"cancion", "cuatro."}, {w("canción"), "cuatro."},
      {"biblia", "cinco."},     {"*", std::nullopt}, {"", std::nullopt},
      {"huerfana", std::nullopt},  // a headword without its definition line
  };
  for (const auto& c : casos) EXPECT_EQ(d.defineComoPatron(c.clave), c.definicion) << c.clave;
  EXPECT_EQ(d.defineExacta("Biblia"), "cinco.");
  EXPECT_EQ(d.defineExacta("biblia"), std::nullopt);
  EXPECT_EQ(d.defineExacta("cancion"), std::nullopt);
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
