// SPDX-License-Identifier: GPL-3.0-or-later
// The program's own sentences: compiled from their UTF-8 table, filled in by name.
#include "resources/frases.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/cp1252.h"
#include "engine/lineas.h"

namespace zuk {
namespace {

// Checks the sentences at both ends: frase filling the numbered marks of the compiled table, and
// the converter run as a separate program on small tables of its own. The first two tests read
// what is built into the program; the last one writes a source file, runs the command and looks at
// its exit code and at the two files it generates.
TEST(Frases, MarksAreFilledFromTheTableOnly) {
  const struct {
    Frase frase;
    std::initializer_list<std::string_view> valores;
    std::string esperada;
  } casos[] = {
      {Frase::nombreApuntado, {"ana"}, "lo apunto ana"},
      {Frase::horaYFecha, {"6:03:41", "22/12/2026"}, "Son las 6:03:41 del dia 22/12/2026"},
      // A value holding a mark is not scanned again.
      {Frase::horaYFecha, {"{2}", "x"}, "Son las {2} del dia x"},
      // A mark without a value stays as written.
      {Frase::horaYFecha, {"10"}, "Son las 10 del dia {2}"},
      {Frase::diccionarioOsea, {"zurra", "paliza."}, "zurra... osea paliza."},
      {Frase::bonitoNombre, {"sobra"}, "Bonito nombre..."},
  };
  // Values count from {1}, and one with no mark to fill is ignored, as "sobra" shows.
  for (const auto& c : casos) EXPECT_EQ(frase(c.frase, c.valores), c.esperada);
}

TEST(Frases, TextsAreWindows1252WithTheirBlanksKept) {
  EXPECT_EQ(frase(Frase::lineaLarga),
            desdeUtf8("Eso es demasiado largo para mí de una vez: dímelo en menos palabras."));
  // In Windows-1252 the opening question mark is one byte, so five bytes reach the blank after
  // "Que"; in UTF-8 they would stop before it.
  EXPECT_EQ(frase(Frase::palabrasBusqueda).substr(0, 5), "\xBFQue ");
  EXPECT_EQ(frase(Frase::atajoDesconocido).back(), ' ') << "a trailing blank is part of the text";
}

// The converter refuses a table it cannot compile faithfully, and the build stops.
TEST(Frases, TheConverterRefusesABrokenTable) {
  // The process number keeps test runs going on at the same time out of each other's directory.
  const auto dir =
      std::filesystem::temp_directory_path() / ("zuk-frases-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  const struct {
    const char* por;
    std::string lineas;
  } casos[] = {
      {"no quotes", "hola Hola a ti\n"},
      {"text after the closing quote", "hola \"Hola\" y mas\n"},
      {"a name that is no identifier", "ho-la \"Hola\"\n"},
      {"a repeated name", "hola \"Hola\"\nhola \"Adios\"\n"},
      {"a character Windows-1252 lacks", "hola \"Hola \xE2\x98\xBA\"\n"},
  };
  for (const auto& c : casos) {
    const auto fuente = (dir / "frases.txt").string();
    ASSERT_TRUE(escribeFichero(fuente, c.lineas));
    // The two output files come before the source. The complaints expected here are discarded.
    const std::string orden = std::string(ZUK_GENERA) + " frases " + (dir / "n.h").string() + " " +
                              (dir / "t.cpp").string() + " " + fuente + " 2>/dev/null";
    const int estado = std::system(orden.c_str());
    // std::system returns a wait status, so the exit code has to be extracted before it is
    // compared.
    EXPECT_TRUE(WIFEXITED(estado) && WEXITSTATUS(estado) != 0) << c.por;
  }
  // A sound table must pass through the same command, or the refusals above could come from a
  // command that always fails. It also shows that a # line and an empty line are skipped, and that
  // the blank before the closing quote is kept.
  ASSERT_TRUE(escribeFichero((dir / "frases.txt").string(), "# nota\n\nhola \"Hola \"\n"));
  const std::string bien = std::string(ZUK_GENERA) + " frases " + (dir / "n.h").string() + " " +
                           (dir / "t.cpp").string() + " " + (dir / "frases.txt").string();
  EXPECT_EQ(std::system(bien.c_str()), 0);
  EXPECT_NE(leeFichero((dir / "n.h").string()).value_or("").find("  hola,\n"), std::string::npos);
  EXPECT_NE(leeFichero((dir / "t.cpp").string()).value_or("").find("\"Hola \""), std::string::npos);
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace zuk
