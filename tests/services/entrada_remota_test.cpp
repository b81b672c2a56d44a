// SPDX-License-Identifier: GPL-3.0-or-later
// The remote input path's text rules, and the modes of a session while it listens.
#include "services/entrada_remota.h"

#include <gtest/gtest.h>

#include "tests/apoyo/sesion_prueba.h"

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
  // One connection's reads, in order: the reply once its frame is complete, nothing
  // while it is not, "rechazada" when the connection is refused.
  std::optional<std::string> conexion(const std::vector<std::string>& lecturas) {
    TramaRemota t;
    for (const auto& trozo : lecturas) {
      switch (t.recibe(trozo)) {
        case TramaRemota::Estado::completa:
          return entrada.responde(t);
        case TramaRemota::Estado::rechazada:
          return "rechazada";
        case TramaRemota::Estado::incompleta:
          break;
      }
    }
    return std::nullopt;
  }
};

TEST(EntradaRemota, EachConnectionHoldsItsOwnFrame) {
  const struct {
    std::vector<std::string> lecturas;
    std::optional<std::string> respuesta;
  } casos[] = {
      {{"entradazuk=hola+vexo._."}, "salida=re:%20hola%20vexo&entradazuk=&"},
      // A frame in several reads, a marker and an escape cut between them.
      {{"entrada", "zuk=qu%", "E9+ho", "ra+es._", "."},
       "salida=re:%20qu%E9%20hora%20es&entradazuk=&"},
      {{"entradazuk=a%2", "0b._."}, "salida=re:%20a%20b&entradazuk=&"},
      // A stray end marker before the start is no line of its own.
      {{"._.", "entradazuk=hola._."}, "salida=re:%20hola&entradazuk=&"},
      {{"ruido entradazuk=._.resto"}, "salida=re:%20&entradazuk=&"},
      {{"entradazuk=sin+final"}, std::nullopt},
      {{"solo ruido"}, std::nullopt},
  };
  for (const auto& c : casos) {
    Eco e;
    EXPECT_EQ(e.conexion(c.lecturas), c.respuesta) << c.lecturas.front();
  }
  // Two connections never join: half a frame here and the rest there make nothing.
  Eco e;
  EXPECT_EQ(e.conexion({"entradazuk=me+llamo+"}), std::nullopt);
  EXPECT_EQ(e.conexion({"ana._."}), std::nullopt);
  EXPECT_TRUE(e.lineas.empty());
}

TEST(EntradaRemota, WhatABrowserSendsIsRefusedAndNeverDispatched) {
  const std::vector<std::vector<std::string>> casos = {
      {"GET /?entradazuk=zorblax._. HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n"},
      {"POST / HTTP/1.1\r\nHost: 127.0.0.1:2001\r\nContent-Type: "
       "application/x-www-form-urlencoded\r\n"
       "Content-Length: 30\r\n\r\nentradazuk=zorblax+%3D+virus._."},
      {"POST /x HTTP/1.1\r\n", "Content-Type: text/plain\r\n\r\n", "entradazuk=zorblax._."},
      {"OPTIONS * HTTP/1.1\r\n\r\n"},
      {"PUT http://127.0.0.1:2001/ HTTP/1.1\r\n\r\nentradazuk=a._."},
      {"Host: 127.0.0.1\r\nentradazuk=a._."},
  };
  for (const auto& c : casos) {
    Eco e;
    EXPECT_EQ(e.conexion(c), "rechazada") << c.front();
    EXPECT_TRUE(e.lineas.empty()) << c.front();
  }
  // A line that merely talks of such things is a line.
  Eco e;
  EXPECT_EQ(e.conexion({"entradazuk=GET+/+HTTP/1.1%0AHost:+x._."}),
            "salida=re:%20GET%20/%20HTTP/1.1\nHost:%20x&entradazuk=&");
}

TEST(EntradaRemota, ALineSentAsUtf8IsTakenLikeAnyOtherOutsideText) {
  Eco e;
  e.conexion({"entradazuk=%BFqu%E9+tal%3F._."});  // Windows-1252, as the protocol has it
  e.conexion({"entradazuk=%C2%BFqu%C3%A9+tal%3F+%F0%9F%98%80._."});  // UTF-8, an emoji
  EXPECT_EQ(e.lineas, (std::vector<std::string>{"\xBFqu\xE9 tal?", "\xBFqu\xE9 tal? :)"}));
}

TEST(EntradaRemota, AConnectionPastItsLimitWithoutALineIsRefused) {
  Eco e;
  EXPECT_EQ(e.conexion({"entradazuk=" + std::string(kMaxEntradaRemota, 'a'), "hola._."}),
            "rechazada");
  EXPECT_EQ(e.conexion({std::string(kMaxEntradaRemota / 2, 'a'),
                        std::string(kMaxEntradaRemota / 2 + 1, 'a')}),
            "rechazada");
  EXPECT_TRUE(e.lineas.empty());
  EXPECT_EQ(e.conexion({"entradazuk=hola._."}), "salida=re:%20hola&entradazuk=&");
}

TEST(EntradaRemota, WhileListeningNoCommandModeNoNameAndNoLog) {
  SesionPrueba s;
  s.nucleo->opciones.escuchaRemota = true;
  const auto antes = leeFichero(s.dir.fichero("log.zuk"));
  EXPECT_EQ(s.conversacion->entradaRemota("me llamo ana"), "bonito nombre...");
  s.di("me llamo lucia");
  EXPECT_EQ(s.nucleo->ajustes.nombres.nombreusuario, "Usuario");
  s.conversacion->entradaRemota("vexo");
  s.di("Vexo");
  EXPECT_FALSE(s.nucleo->despachador.modoorden());
  EXPECT_EQ(leeFichero(s.dir.fichero("log.zuk")), antes);
  // The line is echoed into the transcript as the user's.
  const auto& t = s.nucleo->transcripcion.lineas();
  EXPECT_NE(std::find(t.begin(), t.end(), "Usuario > me llamo ana"), t.end());
}

TEST(EntradaRemota, TheReplyIsTheLastOneWrittenOrNothing) {
  SesionPrueba s;
  s.nucleo->opciones.escuchaRemota = true;
  EXPECT_EQ(s.conversacion->entradaRemota("que hora es"), "son las 10:20:30 del dia 22/12/26");
  s.nucleo->busqueda.modo = ModoBusqueda::google;
  EXPECT_EQ(s.conversacion->entradaRemota("gatos"), "buscando...");
}

}  // namespace
}  // namespace zuk
