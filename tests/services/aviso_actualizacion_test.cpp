// SPDX-License-Identifier: GPL-3.0-or-later
// The update notice: the version comparison, the banner, the scrolling information.
#include "services/aviso_actualizacion.h"

#include <gtest/gtest.h>

#include "tests/apoyo/sesion_prueba.h"

namespace zuk {
namespace {

using prueba::SesionPrueba;

// The text shown before any answer arrives: 5 blanks and 28 more characters, 33 in all. The
// scrolling test counts its ticks from that length. \xF3 is a single Windows-1252 byte.
const std::string kInicial = "     Informaci\xF3n del servidor... ";

// No Content-Length is sent, so the headers do not say where the body ends.
std::string respuesta(const std::string& cuerpo, const std::string& estado = "200 OK") {
  return "HTTP/1.1 " + estado + "\r\nContent-Type: text/plain\r\n\r\n" + cuerpo;
}

TEST(AvisoActualizacion, StartUpAsksForTheVersionText) {
  ConfiguracionServicios config;
  config.servidorActualizacion = "127.0.0.1";
  config.puertoVersion = "8081";
  config.ficheroVersion = "/v/version.txt";
  SesionPrueba s(11, config);
  // ASSERT, because the next line indexes the list. Building the session has already sent this one
  // request.
  ASSERT_EQ(s.transporte.http.size(), 1u);
  const auto& p = s.transporte.http[0].peticion;
  EXPECT_EQ(p.puerto, 8081);
  EXPECT_EQ(p.bytes,
            "GET /v/version.txt HTTP/1.1\r\nHost: 127.0.0.1\r\nAccept: */*\r\n"
            "Connection: close\r\n\r\n");
}

TEST(AvisoActualizacion, TheTagDecidesTheLabelAndTheBannerIsShownEitherWay) {
  // Only a body that begins with the tag 1.1b6 counts as up to date here. A shorter tag, an empty
  // body and raw bytes all light the label.
  const struct {
    std::string cuerpo;
    bool nueva;
  } casos[] = {
      {"1.1b6 Nada nuevo", false},
      {"1.1b7 Hay otra", true},
      {"1.1b", true},
      {"", true},
      {std::string("\x00\x01\xFF\x80\x7F", 5) + "basura", true},
  };
  for (const auto& c : casos) {
    SesionPrueba s;
    s.transporte.lee(respuesta(c.cuerpo));
    EXPECT_EQ(s.plataforma.nuevaVersion, c.nueva) << c.cuerpo;
    EXPECT_EQ(s.plataforma.anuncios,
              std::vector<std::string>{"http://www.zuk.example/anuncio.html"});
    EXPECT_EQ(s.nucleo->aviso.textoinfo().size(), c.cuerpo.size());
    // The longest body has 16 characters, so 40 ticks take it past its end several times.
    for (int i = 0; i < 40; ++i) s.nucleo->aviso.timscrllTimer();
    for (const char ch : s.plataforma.informacion) {
      // Without the cast, bytes such as \xFF would be negative where char is signed, and would
      // fail the comparison.
      EXPECT_GE(static_cast<unsigned char>(ch), ' ') << "one line, whatever arrived";
    }
  }
}

TEST(AvisoActualizacion, AnAnswerInPiecesIsJoinedBeforeItIsRead) {
  SesionPrueba s;
  const std::string r = respuesta("1.1b6 Novedades de la semana");
  // Ten characters end at "HTTP/1.1 2", in the middle of the status code, so nothing can be
  // decided yet.
  s.transporte.lee(r.substr(0, 10));
  EXPECT_FALSE(s.plataforma.nuevaVersion);
  EXPECT_EQ(s.nucleo->aviso.textoinfo(), kInicial);
  s.transporte.lee(r.substr(10, r.size() - 12));
  s.transporte.lee(r.substr(r.size() - 2));
  s.transporte.cierra();
  EXPECT_EQ(s.plataforma.nuevaVersion, false);
  EXPECT_EQ(s.nucleo->aviso.textoinfo(), "1.1b6 Novedades de la semana");
  // Several reads and a close still show the banner once.
  EXPECT_EQ(s.plataforma.anuncios.size(), 1u);
}

TEST(AvisoActualizacion, AFailureOrAnErrorPageLeavesEverythingHidden) {
  // The first and third replies carry a tag that would light the label under a 200 status, so here
  // the status decides.
  for (const std::string& r : {respuesta("1.1b7 x", "404 Not Found"), std::string("basura"),
                               std::string("HTTP/1.1 301 Moved\r\n\r\n1.1b7")}) {
    SesionPrueba s;
    s.transporte.lee(r);
    s.transporte.falla();
    EXPECT_FALSE(s.plataforma.nuevaVersion) << r;
    EXPECT_TRUE(s.plataforma.anuncios.empty()) << r;
    EXPECT_EQ(s.nucleo->aviso.textoinfo(), kInicial) << r;
    EXPECT_TRUE(s.nucleo->aviso.errorinfo()) << r;
  }
  SesionPrueba tarde;
  tarde.transporte.falla();
  tarde.transporte.lee(respuesta("1.1b7"));
  EXPECT_FALSE(tarde.plataforma.nuevaVersion) << "reads after the error are ignored";
}

TEST(AvisoActualizacion, TheInformationScrollsAndWrapsToItsFifthCharacter) {
  SesionPrueba s;
  auto& aviso = s.nucleo->aviso;
  ASSERT_EQ(kInicial.size(), 33u);
  aviso.timscrllTimer();
  EXPECT_EQ(s.plataforma.informacion, kInicial.substr(5));
  // Tick k shows the text from index 4 + k, so tick 28 shows index 32, the last character.
  for (int i = 2; i <= 28; ++i) aviso.timscrllTimer();
  EXPECT_EQ(s.plataforma.informacion, kInicial.substr(32));
  aviso.timscrllTimer();  // the 29th passes the end
  EXPECT_EQ(s.plataforma.informacion, kInicial.substr(4));
  // The position counts from 1: position 5 is index 4.
  EXPECT_EQ(aviso.posinfo(), 5u);
  // The new text takes over at the same position.
  s.transporte.lee(respuesta("1.1b6 abcdefghijklmnopqrstuvwxyz"));
  aviso.timscrllTimer();
  // Position 6 is index 5 of the new text, the blank right after the tag.
  EXPECT_EQ(s.plataforma.informacion, " abcdefghijklmnopqrstuvwxyz");
}

TEST(AvisoActualizacion, ATextShorterThanFiveScrollsWithoutReadingPastItsEnd) {
  SesionPrueba s;
  s.transporte.lee(respuesta("ab"));
  for (int i = 0; i < 3; ++i) {
    s.nucleo->aviso.timscrllTimer();
    // There is no fifth character to wrap to, so the line stays empty. A plain substr(4) on two
    // characters would throw.
    EXPECT_EQ(s.plataforma.informacion, "");
  }
}

TEST(AvisoActualizacion, TheNewVersionLabelOpensTheMakersPageOnly) {
  SesionPrueba s;
  s.nucleo->aviso.lblnuevaClick();
  EXPECT_EQ(s.plataforma.direcciones, std::vector<std::string>{"http://www.zuk.example"});
  ConfiguracionServicios config;
  // A path to a program is not a web address, so the click must hand nothing to the platform.
  config.paginaAutor = "/usr/bin/xterm";
  SesionPrueba otra(11, config);
  otra.nucleo->aviso.lblnuevaClick();
  EXPECT_TRUE(otra.plataforma.direcciones.empty());
}

}  // namespace
}  // namespace zuk
