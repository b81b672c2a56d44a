// SPDX-License-Identifier: GPL-3.0-or-later
// The console's line reader: where lines end, however the bytes arrive in blocks, and
// what is kept of a line longer than the limit.
#include "dialogue/lector_lineas.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace zuk {

// Found by argument lookup, so it lives beside the type.
void PrintTo(const LectorLineas::Linea& l, std::ostream* os) {
  *os << '"' << l.texto << '"' << (l.cortada ? " cortada" : "");
}

namespace {

using Linea = LectorLineas::Linea;
using Lineas = std::vector<Linea>;

struct Caso {
  const char* nombre;
  std::vector<std::string> bloques;  // as read(2) hands them over
  Lineas lineas;                     // completed while reading
  std::optional<Linea> ultima;       // given at the end of input
};
void PrintTo(const Caso& c, std::ostream* os) { *os << c.nombre; }

class Lector : public testing::TestWithParam<Caso> {};

TEST_P(Lector, CortaLasLineasEsperadas) {
  const auto& c = GetParam();
  LectorLineas lector(4);
  Lineas lineas;
  for (const auto& b : c.bloques) {
    for (auto& l : lector.anade(b)) lineas.push_back(std::move(l));
  }
  EXPECT_EQ(lineas, c.lineas);
  EXPECT_EQ(lector.termina(), c.ultima);
}

INSTANTIATE_TEST_SUITE_P(
    LectorLineas, Lector,
    testing::Values(
        Caso{"lf", {"hola\nque\n"}, {{"hola"}, {"que"}}, std::nullopt},
        Caso{"crlf", {"ab\r\ncd\r\n"}, {{"ab"}, {"cd"}}, std::nullopt},
        Caso{"crSolo", {"ab\rcd\r"}, {{"ab"}, {"cd"}}, std::nullopt},
        Caso{"crlfPartidoEntreBloques", {"ab\r", "\ncd\n"}, {{"ab"}, {"cd"}}, std::nullopt},
        Caso{"crAlFinalDeUnBloque", {"ab\r", "cd\r"}, {{"ab"}, {"cd"}}, std::nullopt},
        Caso{"dosCrSonUnaLineaVacia", {"a\r\rb\n"}, {{"a"}, {""}, {"b"}}, std::nullopt},
        Caso{"lfCrSonDosFines", {"a\n\rb"}, {{"a"}, {""}}, Linea{"b"}},
        Caso{"lineasVacias", {"\n\r\n\n"}, {{""}, {""}, {""}}, std::nullopt},
        Caso{"ultimaSinFin", {"ab\ncd"}, {{"ab"}}, Linea{"cd"}}, Caso{"nada", {}, {}, std::nullopt},
        Caso{"bloqueVacio", {""}, {}, std::nullopt},
        Caso{"justoElLimite", {"abcd\n"}, {{"abcd"}}, std::nullopt},
        Caso{"unoDeMas", {"abcde\nxy\n"}, {{"abcd", true}, {"xy"}}, std::nullopt},
        Caso{"cortadaEntreBloques",
             {"ab", "cd", "ef", "gh\r\n", "i\n"},
             {{"abcd", true}, {"i"}},
             std::nullopt},
        Caso{"cortadaSinFin", {"abcdefgh"}, {}, Linea{"abcd", true}}),
    [](const testing::TestParamInfo<Caso>& i) { return std::string(i.param.nombre); });

// A line far beyond the limit, in the blocks a pipe gives: what is kept stays the limit,
// and the next line comes out whole.
TEST(LectorLineas, UnaLineaEnormeSeQuedaEnElLimite) {
  LectorLineas lector(16388);
  const std::string bloque(65536, 'a');
  for (int i = 0; i < 160; ++i) EXPECT_TRUE(lector.anade(bloque).empty());
  const auto lineas = lector.anade("a\nhola\n");
  ASSERT_EQ(lineas.size(), 2u);
  EXPECT_EQ(lineas[0], (Linea{std::string(16388, 'a'), true}));
  EXPECT_EQ(lineas[1], Linea{"hola"});
}

}  // namespace
}  // namespace zuk
