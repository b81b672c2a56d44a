// SPDX-License-Identifier: GPL-3.0-or-later
// The pattern file's Cod and Decod conversions.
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
