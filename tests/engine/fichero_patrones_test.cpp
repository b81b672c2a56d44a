// SPDX-License-Identifier: GPL-3.0-or-later
// The pattern file's grammar, the matching rule and the reading primitives.
#include "engine/fichero_patrones.h"

#include <gtest/gtest.h>

#include <random>

#include "engine/codificador.h"
#include "engine/formato_patrones.h"
#include "engine/lector_patrones.h"
#include "engine/lineas.h"
#include "engine/normaliza.h"
#include "engine/patron.h"
#include "tests/apoyo/directorio_temporal.h"

namespace zuk {
namespace {

using prueba::DirectorioTemporal;
using prueba::w;

TEST(TratarLinea, TakesTheContentBetweenTags) {
  const struct {
    const char* linea;
    const char* contenido;
  } casos[] = {
      {"<p>*hola*</p>", "*hola*"},
      {"<m>a;b</m>", "a;b"},
      {"<Frases>", ""},
      {"sin etiqueta", ""},
      {">", ""},
      {"<c>saludos</c>", "saludos"},
      {"<p></p>", ""},
      {"<lista>", ""},
      {"x", ""},
  };
  for (const auto& c : casos) EXPECT_EQ(TratarLinea(c.linea), c.contenido) << c.linea;
}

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
      {w(" cancion "), w("*canción*"), true},
      {w(" canción "), w("*canción*"), true},
      {w(" cancion "), w("*CANCIÓN*"), false},
      {"<FRASES>", "<Frases>", true},
      {" Hola ", "*HOLA*", true},
  };
  for (const auto& c : casos) {
    EXPECT_EQ(ComprobarCadena(c.texto, c.patron), c.coincide) << c.texto << " / " << c.patron;
  }
}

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
  EXPECT_FALSE(BuscarPatronEnFichero(lector, " c ", "</Frases>"));
}

TEST_F(LectorTest, FirstEntryWinsAndTheLastLineIsNeverExamined) {
  auto lector =
      abre({"<S>", "<p>*gato*</p>", "<m>uno</m>", "<p>*gato*</p>", "<m>dos</m>", "<p>*perro*</p>"});
  ASSERT_TRUE(BuscarEnFicheroCategoria(lector, "<S>"));
  ASSERT_TRUE(BuscarPatronEnFichero(lector, " el gato ", "</S>"));
  EXPECT_EQ(TratarLinea(lector.lee().texto), "uno");
  lector.situa(1);
  EXPECT_FALSE(BuscarPatronEnFichero(lector, " el perro ", "</S>"));
  EXPECT_TRUE(lector.alFinal());
}

TEST_F(LectorTest, MissingSectionEndsAtTheEndOfTheFile) {
  auto lector = abre({"<A>", "<p>*x*</p>", "<m>y</m>", "</A>"});
  EXPECT_FALSE(BuscarEnFicheroCategoria(lector, "<B>"));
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

// A scrambled file read as one block must give the lines a line-by-line reading gives,
// and its indexed tag searches what a plain scan finds, whatever the bytes: lone CRs,
// a last line without its end, tag-like lines in any case, garbage.
TEST(ImagenDesdeFichero, MatchesALineByLineReadingOfAnyBytes) {
  std::mt19937 gen(31);
  const std::vector<std::string> piezas = {
      "<A>", "</A>", "<a>", "<B>",  "</B>", "<p>*x*</p>", "<m>a;b</m>", "<lista>",    "</lista>",
      "<A",  "A>",   "<>",  "<A>>", "",     "x\ry",       "hola",       w("<Ácido>"), w("<ácido>")};
  const std::vector<std::string> tags = {"<A>",     "<a>",      "</A>",       "<B>",        "</B>",
                                         "<lista>", "</lista>", "<A",         "A>",         "<>",
                                         "hola",    "",         w("<acido>"), w("<ÁCIDO>"), "*ol*"};
  for (int f = 0; f < 300; ++f) {
    std::string bytes;
    const int n = std::uniform_int_distribution<int>(0, 25)(gen);
    for (int i = 0; i < n; ++i) {
      std::string l = piezas[gen() % piezas.size()];
      if (gen() % 8 == 0) l = std::string(gen() % 5, static_cast<char>(gen() % 256));
      bytes += codifica(l);
      if (gen() % 10 == 0) bytes += '\r';  // a CR of the file itself, not of a line end
      if (i + 1 < n || gen() % 2) bytes += gen() % 2 ? "\r\n" : "\n";
    }
    auto lineas = partirLineas(bytes);
    for (auto& l : lineas) l = decodifica(l);
    const ImagenPatrones plano(lineas);
    const ImagenPatrones leido = ImagenPatrones::desdeFichero(bytes);
    ASSERT_EQ(leido.size(), lineas.size()) << "fichero " << f;
    for (std::size_t i = 0; i < lineas.size(); ++i) {
      ASSERT_EQ(leido.linea(i).texto, lineas[i]) << "fichero " << f << " linea " << i;
      ASSERT_EQ(leido.linea(i).normalizada, normaliza(lineas[i]));
    }
    for (const auto& tag : tags) {
      std::size_t primera = lineas.size();
      for (std::size_t i = 0; i < lineas.size() && primera == lineas.size(); ++i) {
        if (ComprobarCadena(lineas[i], tag)) primera = i;
      }
      EXPECT_EQ(leido.primeraQueCoincide(tag), primera) << "fichero " << f << " tag " << tag;
      EXPECT_EQ(plano.primeraQueCoincide(tag), primera) << "fichero " << f << " tag " << tag;
      for (std::size_t desde = 0; desde <= lineas.size(); ++desde) {
        std::size_t igual = desde;
        while (igual < lineas.size() && lineas[igual] != tag) ++igual;
        EXPECT_EQ(leido.siguienteIgual(tag, desde), igual) << "fichero " << f << " tag " << tag;
      }
    }
  }
}

TEST(Conversiones, CodAndDecodRoundTripAFileExactly) {
  DirectorioTemporal dir;
  const std::string plano = w("<Frases>\r\n<c>saludos</c>\r\n¡Hola, qué tal!\r\n\r\n</Frases>\r\n");
  ASSERT_TRUE(escribeFichero(dir.fichero("botnc.qzml"), plano));
  std::string aviso = "sin tocar";
  EXPECT_EQ(convierteCod(dir.str(), aviso), "");
  EXPECT_EQ(aviso, "");  // already Windows-1252
  const auto cifrado = leeFichero(dir.fichero("bot.qzml"));
  ASSERT_TRUE(cifrado);
  EXPECT_EQ(partirLineas(*cifrado).size(), 5u);
  EXPECT_EQ(decodifica(partirLineas(*cifrado)[2]), w("¡Hola, qué tal!"));
  std::filesystem::remove(dir.fichero("botnc.qzml"));
  EXPECT_EQ(convierteDecod(dir.str()), "");
  EXPECT_EQ(leeFichero(dir.fichero("botnc.qzml")), plano);
}

TEST(Conversiones, EmptySourceGivesOneEmptyLineAndAMissingOneAnError) {
  DirectorioTemporal dir;
  ASSERT_TRUE(escribeFichero(dir.fichero("botnc.qzml"), ""));
  std::string aviso;
  EXPECT_EQ(convierteCod(dir.str(), aviso), "");
  EXPECT_EQ(leeFichero(dir.fichero("bot.qzml")), "\r\n");
  EXPECT_NE(convierteDecod(dir.str() + "/no-existe"), "");
}

// Editors on Linux save UTF-8: such a source is taken as UTF-8 and said to be, so that
// its accented patterns keep matching.
TEST(Conversiones, CodTakesAUtf8SourceAsUtf8AndSaysSo) {
  const struct {
    std::string utf8;
    std::vector<std::string> lineas;  // Windows-1252, unscrambled
    bool fuera;                       // characters Windows-1252 lacks were left out
  } casos[] = {
      {"<p>*canción*</p>\n<m>¡Sí!</m>\n", {"<p>*canci\xF3n*</p>", "<m>\xA1S\xED!</m>"}, false},
      {"\xEF\xBB\xBF<Frases>\r\n“hola” 😀\r\n", {"<Frases>", "\x93hola\x94 "}, true},
  };
  for (const auto& c : casos) {
    DirectorioTemporal dir;
    ASSERT_TRUE(escribeFichero(dir.fichero("botnc.qzml"), c.utf8));
    std::string aviso;
    EXPECT_EQ(convierteCod(dir.str(), aviso), "");
    EXPECT_NE(aviso.find("UTF-8"), std::string::npos) << aviso;
    EXPECT_EQ(aviso.find("quedado fuera") != std::string::npos, c.fuera) << aviso;
    auto lineas = partirLineas(leeFichero(dir.fichero("bot.qzml")).value_or(""));
    for (auto& l : lineas) l = decodifica(l);
    EXPECT_EQ(lineas, c.lineas);
  }
}

}  // namespace
}  // namespace zuk
