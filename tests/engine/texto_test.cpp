// SPDX-License-Identifier: GPL-3.0-or-later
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
  // A typed line keeps its commonest emoji as the faces people type with letters.
  const struct {
    const char* utf8;
    std::string cp1252;
  } lineas[] = {
      {"me llamo ana 😀", "me llamo ana :)"}, {"😂😂", "xd xd"},
      {"hola😀amigo", "hola :) amigo"},       {"te quiero ❤️", "te quiero <3"},
      {"suspendí 😭", "suspend\xED :("},     {"👍🏽 vale", " vale"},
  };
  for (const auto& c : lineas) {
    EXPECT_EQ(lineaDesdeUtf8(c.utf8), c.cp1252) << c.utf8;
    EXPECT_LE(lineaDesdeUtf8(c.utf8).size(), std::string_view(c.utf8).size()) << c.utf8;
  }
  EXPECT_TRUE(representableEnCp1252("canción ¡ya!"));
  EXPECT_FALSE(representableEnCp1252("emoji 😀"));
}

// What goes to a terminal never holds a control character: every byte of 0 to 255
// comes out as text, controls as their visible signs.
TEST(Cp1252, TheTerminalFormShowsControlsAndNeverSendsThem) {
  const struct {
    std::string cp1252;
    const char* utf8;
  } casos[] = {
      {"\x1B]0;hola\x07", "␛]0;hola␇"},
      {"a\tb\rc\nd", "a␉b␍c␊d"},
      {std::string("\0\x7F", 2), "␀␡"},
      {"\x81\x8D\x8F\x90\x9D", "�����"},  // the undefined bytes, C1 controls in aUtf8
      {"\xBFQu\xE9 \x80 \x9B?", "¿Qué € ›?"},
  };
  for (const auto& c : casos) EXPECT_EQ(aUtf8Visible(c.cp1252), c.utf8) << c.utf8;
  std::string todos;
  for (int b = 0; b < 256; ++b) todos += static_cast<char>(b);
  const std::string visible = aUtf8Visible(todos);
  for (std::size_t i = 0; i < visible.size(); ++i) {
    const auto b = static_cast<unsigned char>(visible[i]);
    EXPECT_TRUE(b >= 0x20 && b != 0x7F) << "byte " << i;
    // A C1 control in UTF-8 is C2 followed by 80 to 9F.
    if (b == 0xC2 && i + 1 < visible.size()) {
      EXPECT_GE(static_cast<unsigned char>(visible[i + 1]), 0xA0) << "byte " << i;
    }
  }
}

TEST(Normaliza, LowersAsciiAndStripsSmallAcuteVowelsOnly) {
  EXPECT_EQ(normaliza(w("¿Qué TAL, Ángel?")), w("¿que tal, Ángel?"));
  EXPECT_EQ(normaliza(w("ÁÉÍÓÚ áéíóú Ññ ü à")), w("ÁÉÍÓÚ aeiou Ññ ü à"));
}

// Every byte on its own and inside a long text (where many bytes are done at a time),
// and the check for an already normalised text, agree with the rule.
TEST(Normaliza, EveryByteFollowsTheRuleAndTheCheckAgrees) {
  std::string todos;
  for (int c = 0; c < 256; ++c) todos += static_cast<char>(c);
  const std::string largo = todos + todos + todos;
  const std::string r = normaliza(largo);
  ASSERT_EQ(r.size(), largo.size());
  for (std::size_t i = 0; i < largo.size(); ++i) {
    const auto c = static_cast<unsigned char>(largo[i]);
    char esperado = static_cast<char>(c);
    if (c >= 'A' && c <= 'Z') esperado = static_cast<char>(c - 'A' + 'a');
    if (c == 0xE1) esperado = 'a';
    if (c == 0xE9) esperado = 'e';
    if (c == 0xED) esperado = 'i';
    if (c == 0xF3) esperado = 'o';
    if (c == 0xFA) esperado = 'u';
    ASSERT_EQ(r[i], esperado) << "byte " << static_cast<int>(c);
    const std::string uno(1, largo[i]);
    EXPECT_EQ(estaNormalizado(uno), esperado == largo[i]) << "byte " << static_cast<int>(c);
  }
  EXPECT_TRUE(estaNormalizado(r));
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
