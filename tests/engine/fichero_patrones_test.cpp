// SPDX-License-Identifier: GPL-3.0-or-later
// The pattern file read ahead and taken by the cache; its Cod and Decod conversions.
#include "engine/fichero_patrones.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/codificador.h"
#include "engine/lineas.h"
#include "tests/apoyo/directorio_temporal.h"

namespace zuk {
namespace {

using prueba::DirectorioTemporal;
using prueba::w;

// An image read ahead (FicheroPatrones::lee, on any thread) is taken only while the
// file is as it was read: changed or gone since, the first open sees the file as it is.
TEST(LecturaAnticipada, AnImageReadAheadServesOnlyTheFileAsItWasRead) {
  const std::vector<std::string> antes = {"<Frases>", "</Frases>"};
  const std::vector<std::string> despues = {"<Frases>", "<c>saludos</c>", "</Frases>"};
  const struct {
    const char* nombre;
    bool cambia, borra;
  } casos[] = {{"untouched", false, false}, {"rewritten", true, false}, {"removed", false, true}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    DirectorioTemporal dir;
    const std::string ruta = dir.fichero("bot.qzml");
    prueba::escribePatrones(ruta, antes);
    auto leido = FicheroPatrones::lee(ruta);
    ASSERT_TRUE(leido.imagen);
    const auto anticipada = leido.imagen;
    if (c.cambia) prueba::escribePatrones(ruta, despues);
    if (c.borra) std::filesystem::remove(ruta);
    FicheroPatrones fichero;
    fichero.acepta(ruta, std::move(leido));
    if (c.borra) {
      EXPECT_THROW(fichero.abre(ruta), ErrorLectura);
      continue;
    }
    const auto imagen = fichero.abre(ruta);
    EXPECT_EQ(imagen->size(), FicheroPatrones().abre(ruta)->size());
    EXPECT_NE(imagen->size(), c.cambia ? anticipada->size() : 0u);
    // Untouched, it is the very image read ahead: the file was not read again.
    EXPECT_EQ(imagen == anticipada, !c.cambia);
  }
}

TEST(LecturaAnticipada, AFileThatCannotBeReadGivesNoImageAndIsNotTaken) {
  DirectorioTemporal dir;
  const std::string ruta = dir.fichero("bot.qzml");
  auto leido = FicheroPatrones::lee(ruta);
  EXPECT_FALSE(leido.imagen);
  FicheroPatrones fichero;
  fichero.acepta(ruta, std::move(leido));
  prueba::escribePatrones(ruta, {"<Frases>", "</Frases>"});
  EXPECT_EQ(fichero.abre(ruta)->size(), FicheroPatrones().abre(ruta)->size());
  EXPECT_GE(fichero.abre(ruta)->size(), 2u);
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
