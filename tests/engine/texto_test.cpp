// The text layer: Windows-1252 at the edges, normalisation and CR LF lines.
#include <gtest/gtest.h>

#include "engine/codificador.h"
#include "engine/cp1252.h"
#include "engine/lineas.h"
#include "engine/normaliza.h"
#include "tests/apoyo/directorio_temporal.h"

namespace zuk {
namespace {

using prueba::w;

TEST(Cp1252, EveryByteSurvivesARoundTripThroughUtf8) {
  std::string todos;
  for (int b = 0; b < 256; ++b) todos += static_cast<char>(b);
  EXPECT_EQ(desdeUtf8(aUtf8(todos)), todos);
}

// What Windows-1252 cannot hold never becomes "?", which would make a line a question.
TEST(Cp1252, ConvertsWhatItHoldsAndLeavesTheRestOutOfTheLine) {
  const struct {
    const char* utf8;
    std::string cp1252;
  } casos[] = {
      {"¿Qué tal, Ángel?", "\xBFQu\xE9 tal, \xC1ngel?"},
      {"ñandú €", "\xF1" "and\xFA" " \x80"},
      {"“así” – ‘ya’ — …", "\x93" "as\xED\x94 \x96 \x91ya\x92 \x97 \x85"},
      {"me llamo ana 😀", "me llamo ana "},
      {"hola 😀 amigo", "hola amigo"},
      {"hola😀😀amigo", "hola amigo"},
      {"😀hola", "hola"},
      {"東京に行く", ""},
      {"voy a 東京 mañana", "voy a ma\xF1" "ana"},
      {"👍🏽 vale", " vale"},              // the skin tone vanishes with its emoji
      {"pan\u200Bdulce\uFEFF", "pandulce"},  // invisible characters
      {"cancio\u0301n n\u0303", "canci\xF3n \xF1"},  // decomposed accents
      {"x\u0301 e\u0303", "x e"},       // no precomposed letter: the mark goes
      {"a\u2212b\u2010c", "a-b-c"},
      {"a\xFF" "b", "a b"},             // invalid byte
      {"fin\xE2\x82", "fin "},          // cut sequence
      {"\xC0\xAF?", "?"},               // overlong form
  };
  for (const auto& c : casos) EXPECT_EQ(desdeUtf8(c.utf8), c.cp1252) << c.utf8;
  EXPECT_TRUE(representableEnCp1252("canción ¡ya!"));
  EXPECT_FALSE(representableEnCp1252("emoji 😀"));
}

TEST(Normaliza, LowersAsciiAndStripsSmallAcuteVowelsOnly) {
  EXPECT_EQ(normaliza(w("¿Qué TAL, Ángel?")), w("¿que tal, Ángel?"));
  EXPECT_EQ(normaliza(w("ÁÉÍÓÚ áéíóú Ññ ü à")), w("ÁÉÍÓÚ aeiou Ññ ü à"));
}

TEST(Lineas, SplitsAtLfDroppingTheCrOfCrLf) {
  EXPECT_EQ(partirLineas("a\r\nb\r\n"), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(partirLineas("a\nb"), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(partirLineas("\r\n"), (std::vector<std::string>{""}));
  EXPECT_EQ(partirLineas("a\rb\r\n"), (std::vector<std::string>{"a\rb"}));
  EXPECT_TRUE(partirLineas("").empty());
  EXPECT_EQ(unirLineas({"a", "", "b"}), "a\r\n\r\nb\r\n");
}

TEST(Codificador, PrintableBytesAndTabNeverBecomeLineBreaksOrEof) {
  for (std::size_t pos = 0; pos < kHorarioCodificador.size(); ++pos) {
    for (int b = 0; b < 256; ++b) {
      std::string linea(pos + 1, 'a');
      linea[pos] = static_cast<char>(b);
      const std::string c = codifica(linea);
      ASSERT_EQ(c.size(), linea.size());
      EXPECT_EQ(decodifica(c), linea) << "byte " << b << " at " << pos;
      if (b >= 32 || b == '\t') {
        const auto r = static_cast<unsigned char>(c[pos]);
        EXPECT_TRUE(r != '\r' && r != '\n' && r != 0x1A) << "byte " << b << " at " << pos;
      }
    }
  }
  EXPECT_EQ(codifica(""), "");
  EXPECT_NE(codifica("hola"), "hola");
}

TEST(Codificador, RoundTripsLongLinesWithHighBytes) {
  const std::string linea = w("Una línea más larga que el horario, con ñ, ¿y ü? ") + "\x80\xFF\x01";
  EXPECT_EQ(decodifica(codifica(linea)), linea);
}

}  // namespace
}  // namespace zuk
