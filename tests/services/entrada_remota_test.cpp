// SPDX-License-Identifier: GPL-3.0-or-later
// The remote input path's text rules, and the modes of a session while it listens.
#include "services/entrada_remota.h"

#include <gtest/gtest.h>

#include "tests/dialogue/sesion_prueba.h"

namespace zuk {
namespace {

using prueba::SesionPrueba;

TEST(EntradaRemota, Decoding) {
  const struct {
    std::string entrada, salida;
  } casos[] = {
      {"hola+que+tal", "hola que tal"},
      {"%BFqu%E9+tal%3F", "\xBFqu\xE9 tal?"},
      {"a%2Bb%25c", "a+b%c"},
      {"a%00b", "ab"},  // a zero byte is no character
      {"a%zzb", "ab"},  // an undecodable escape goes with its two characters
      {"a%4", "a"},
      {"a%", "a"},
      {"%41%4a%4A", "AJJ"},
  };
  for (const auto& c : casos) EXPECT_EQ(decodificaUrl(c.entrada), c.salida) << c.entrada;
}

TEST(EntradaRemota, Encoding) {
  EXPECT_EQ(codificaUrl("hola que*tal#50%<b>"), "hola%20que%2Atal%2350%25%3Cb%3E");
  EXPECT_EQ(codificaUrl("\xBFqu\xE9?\x7F&=+"), "%BFqu%E9?\x7F&=+");
  EXPECT_EQ(codificaUrl(""), "");
}

struct Eco {
  std::vector<std::string> lineas;
  EntradaRemota entrada{[this](const std::string& l) {
    lineas.push_back(l);
    return "re: " + l;
  }};
};

TEST(EntradaRemota, TheLineBetweenTheMarkersIsDispatchedAndAnswered) {
  Eco e;
  EXPECT_EQ(e.entrada.recibe("GET /?entradazuk=hola+vexo._. HTTP/1.0\r\n\r\n"),
            "salida=re:%20hola%20vexo&entradazuk=&");
  EXPECT_EQ(e.lineas, std::vector<std::string>{"hola vexo"});
  // The buffer is shared: pieces from several connections make one line.
  EXPECT_FALSE(e.entrada.recibe("entradazuk=que+"));
  EXPECT_FALSE(e.entrada.recibe("hora+es"));
  EXPECT_EQ(e.entrada.recibe("._.&resto"), "salida=re:%20que%20hora%20es&entradazuk=&");
  EXPECT_EQ(e.lineas.back(), "que hora es");
  // The buffer was emptied: the rest does not make a line of its own.
  EXPECT_FALSE(e.entrada.recibe("._."));
  EXPECT_EQ(e.entrada.recibe("entradazuk=._."), "salida=re:%20&entradazuk=&");
}

TEST(EntradaRemota, ALineSentAsUtf8IsTakenLikeAnyOtherOutsideText) {
  Eco e;
  e.entrada.recibe("entradazuk=%BFqu%E9+tal%3F._.");  // Windows-1252, as the protocol has it
  e.entrada.recibe("entradazuk=%C2%BFqu%C3%A9+tal%3F+%F0%9F%98%80._.");  // UTF-8, an emoji
  EXPECT_EQ(e.lineas, (std::vector<std::string>{"\xBFqu\xE9 tal?", "\xBFqu\xE9 tal? "}));
}

TEST(EntradaRemota, ABufferPastItsLimitWithoutALineIsEmptied) {
  Eco e;
  EXPECT_FALSE(e.entrada.recibe("entradazuk=" + std::string(kMaxEntradaRemota, 'a')));
  EXPECT_EQ(e.entrada.recibe("hola._."), std::nullopt)
      << "the start marker went with the emptied buffer";
  EXPECT_TRUE(e.lineas.empty());
  Eco otra;
  EXPECT_FALSE(otra.entrada.recibe(std::string(kMaxEntradaRemota + 1, 'a')));
  EXPECT_EQ(otra.entrada.recibe("entradazuk=hola._."), "salida=re:%20hola&entradazuk=&");
}

TEST(EntradaRemota, WhileListeningNoCommandModeNoNameAndNoLog) {
  SesionPrueba s;
  s.sesion->opciones().escuchaRemota = true;
  const auto antes = leeFichero(s.dir.fichero("log.zuk"));
  EXPECT_EQ(s.sesion->entradaRemota("me llamo ana"), "bonito nombre...");
  s.di("me llamo lucia");
  EXPECT_EQ(s.sesion->nombres().nombreusuario, "Usuario");
  s.sesion->entradaRemota("vexo");
  s.di("Vexo");
  EXPECT_FALSE(s.sesion->modoorden());
  EXPECT_EQ(leeFichero(s.dir.fichero("log.zuk")), antes);
  // The line is echoed into the transcript as the user's.
  const auto& t = s.sesion->transcripcion().lineas();
  EXPECT_NE(std::find(t.begin(), t.end(), "Usuario > me llamo ana"), t.end());
}

TEST(EntradaRemota, TheReplyIsTheLastOneWrittenOrNothing) {
  SesionPrueba s;
  s.sesion->opciones().escuchaRemota = true;
  EXPECT_EQ(s.sesion->entradaRemota("que hora es"), "son las 10:20:30 del dia 22/12/26");
  s.sesion->partes().busqueda.palabrasbusca = "google";
  EXPECT_EQ(s.sesion->entradaRemota("gatos"), "buscando...");
}

}  // namespace
}  // namespace zuk
