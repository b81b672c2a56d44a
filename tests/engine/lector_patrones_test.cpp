// SPDX-License-Identifier: GPL-3.0-or-later
// The reading primitives: sections, entries, the lines that follow.
#include "engine/lector_patrones.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/fichero_patrones.h"
#include "engine/formato_patrones.h"
#include "tests/apoyo/directorio_temporal.h"

namespace zuk {
namespace {

using prueba::DirectorioTemporal;

// Writes a small pattern file for each test and walks a LectorPatrones through it. The reader
// keeps a position that the searches move: a section is found first, then entries are sought from
// there on, so the order of calls decides what each search can still see. All opens in a test
// share one FicheroPatrones and one path, which lets a second abre show an edited file.
class LectorTest : public ::testing::Test {
 protected:
  LectorPatrones abre(const std::vector<std::string>& lineas) {
    prueba::escribePatrones(dir_.fichero("bot.qzml"), lineas);
    return LectorPatrones(fichero_.abre(dir_.fichero("bot.qzml")));
  }
  DirectorioTemporal dir_;
  FicheroPatrones fichero_;
};

TEST_F(LectorTest, SectionOpensIgnoringCaseButClosesOnlyExactly) {
  auto lector = abre({"fuera", "<FRASES>", "<p>*a*</p>", "</FRASES>", "<p>*b*</p>", "x",
                      "</Frases>", "<p>*c*</p>", "fin"});
  ASSERT_TRUE(BuscarEnFicheroCategoria(lector, "<Frases>"));
  EXPECT_EQ(lector.posicion(), 2u);
  EXPECT_TRUE(BuscarPatronEnFichero(lector, " a ", "</Frases>"));
  EXPECT_TRUE(BuscarPatronEnFichero(lector, " b ", "</Frases>"));  // past "</FRASES>"
  // The search goes on from the entry for b and stops at the exact closing tag, before reaching c.
  EXPECT_FALSE(BuscarPatronEnFichero(lector, " c ", "</Frases>"));
}

TEST_F(LectorTest, FirstEntryWinsAndTheLastLineIsNeverExamined) {
  auto lector =
      abre({"<S>", "<p>*gato*</p>", "<m>uno</m>", "<p>*gato*</p>", "<m>dos</m>", "<p>*perro*</p>"});
  ASSERT_TRUE(BuscarEnFicheroCategoria(lector, "<S>"));
  ASSERT_TRUE(BuscarPatronEnFichero(lector, " el gato ", "</S>"));
  // A match leaves the reader on the line after the pattern, where the answer is.
  EXPECT_EQ(TratarLinea(lector.lee().texto), "uno");
  // Back to just after the tag, so that only being last can hide the entry for perro.
  lector.situa(1);
  EXPECT_FALSE(BuscarPatronEnFichero(lector, " el perro ", "</S>"));
  EXPECT_TRUE(lector.alFinal());
}

TEST_F(LectorTest, MissingSectionEndsAtTheEndOfTheFile) {
  auto lector = abre({"<A>", "<p>*x*</p>", "<m>y</m>", "</A>"});
  EXPECT_FALSE(BuscarEnFicheroCategoria(lector, "<B>"));
  // The failed section search has used up the file, so the existing entry for x is not found.
  EXPECT_FALSE(BuscarPatronEnFichero(lector, " x ", "</B>"));
}

TEST_F(LectorTest, AnEditedFileTakesEffectAtTheNextOpen) {
  auto primero = abre({"<A>", "uno", "</A>"});
  EXPECT_EQ(primero.imagen().linea(1).texto, "uno");
  auto segundo = abre({"<A>", "dos y algo mas", "</A>"});
  EXPECT_EQ(segundo.imagen().linea(1).texto, "dos y algo mas");
  std::filesystem::remove(dir_.fichero("bot.qzml"));
  EXPECT_THROW(fichero_.abre(dir_.fichero("bot.qzml")), ErrorLectura);
}

}  // namespace
}  // namespace zuk
