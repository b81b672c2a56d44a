// SPDX-License-Identifier: GPL-3.0-or-later
// The web search: the request's bytes, the sixth-link rule and the one running search.
#include "services/busqueda_web.h"

#include <gtest/gtest.h>

#include "engine/normaliza.h"
#include "tests/apoyo/sesion_prueba.h"

namespace zuk {
namespace {

using prueba::SesionPrueba;

// Replies as the output writer leaves them: without acute accents.
const std::string kNada = "no he encontrado ninguna pagina para esas palabras.";
// Said when too little of an answer came, or none. An answer long enough to examine but without a
// sixth link gets kNada instead.
const std::string kFallida =
    "la busqueda ha fallado: el buscador no ha contestado. prueba otra vez dentro de un rato.";

// A page whose first five unquoted http links are navigation; `sexto` ends it.
std::string pagina(const std::string& sexto) {
  std::string p = "HTTP/1.1 200 OK\r\nContent-Type: text/html\r\n\r\n<html><body>";
  // The href values carry no quotes, because a quoted link does not count towards the six.
  for (int i = 1; i <= 5; ++i) p += "<a href=http://nav" + std::to_string(i) + ".example/>n</a> ";
  return p + sexto;
}

// A session with a shortcut for starting searches. The test then plays the server through
// transporte: lee delivers bytes, cierra ends the page and falla breaks the connection.
struct Busqueda : SesionPrueba {
  // Starts a search for the words as the dispatcher stores them.
  void busca(const std::string& palabras) {
    nucleo->busqueda.palabrasbusca = palabras;
    nucleo->buscador.busqueda();
    // Reading the replies also empties their list, so what a test reads later was said after the
    // search had started.
    respuestas();
  }
};

TEST(BusquedaWeb, TheRequestCarriesTheWordsAsTheyAre) {
  // The blanks are already plus signs, and \xF1 goes out as one raw byte, not percent-encoded.
  EXPECT_EQ(peticionBusqueda("+gatos+ni\xF1os+", "buscador.example"),
            "GET /search?hl=es&q=+gatos+ni\xF1os+&btnG=B%FAsqueda+en+Google&lr=lang_es HTTP/1.1\r\n"
            "Host: buscador.example\r\nAccept: */*\r\nConnection: close\r\n\r\n");
  ConfiguracionServicios config;
  config.buscador = "127.0.0.1";
  config.puertoBusqueda = "8080";
  SesionPrueba s(11, config);
  s.nucleo->busqueda.palabrasbusca = "+gatos+";
  s.nucleo->buscador.busqueda();
  // The list already holds the version request sent at start-up, so the search is the last entry,
  // not the first.
  const auto& p = s.transporte.http.back().peticion;
  EXPECT_EQ(p.servidor, "127.0.0.1");
  EXPECT_EQ(p.puerto, 8080);
  EXPECT_EQ(p.bytes, peticionBusqueda("+gatos+", "127.0.0.1"));
  // No waiting time was set in config, so this is the default limit.
  EXPECT_EQ(p.limite, std::chrono::seconds(30));
}

TEST(BusquedaWeb, TheSixthLinkOfTheClosedPageIsOpened) {
  // An empty abierta means that no address is opened and kNada is said. The quoted link shows the
  // counting rule: five unquoted links and one quoted do not make six. An address without its
  // closing sign, or with a line break inside, is refused as well.
  const struct {
    std::string respuesta;
    std::optional<std::string> abierta;
  } casos[] = {
      {pagina("<a href=http://sexto.example/a>r</a><a href=http://septimo.example/>"),
       "http://sexto.example/a"},
      // An unquoted address ends at the first blank: the next attribute is not part of it.
      {pagina("<a href=http://sexto.example/a class=\"r\" id=x>r</a>"), "http://sexto.example/a"},
      // Quotes or a backslash inside make no address a browser could be handed.
      {pagina("<a href=http://sexto.example/a\"b>r</a>"), std::nullopt},
      {pagina("<a href=http://sexto.example/a'b>r</a>"), std::nullopt},
      {pagina("<a href=http:\\\\sexto.example>r</a>"), std::nullopt},
      {pagina("<a href=\"http://citado.example/\">q</a>"), std::nullopt},
      {pagina(""), std::nullopt},
      {pagina("<a href=http://sin-cierre.example/"), std::nullopt},
      {pagina("<a href=http://roto.example/\r\nmas>"), std::nullopt},
      {"HTTP/1.1 200 OK\r\n\r\n" + std::string(100, 'x'), std::nullopt},
  };
  for (const auto& c : casos) {
    Busqueda s;
    s.busca("+gatos+");
    s.transporte.lee(c.respuesta);
    s.transporte.cierra();
    if (c.abierta) {
      // The expected sentence goes through normaliza because replies are written normalised: the
      // \xFA of the search word comes out as a plain u.
      EXPECT_EQ(s.respuestas(), std::vector<std::string>{normaliza(
                                    "abriendo b\xFAsqueda mas aproximada: " + *c.abierta)});
      EXPECT_EQ(s.plataforma.direcciones, std::vector<std::string>{*c.abierta});
      EXPECT_EQ(s.nucleo->busqueda.respuestabusca, *c.abierta);
    } else {
      EXPECT_EQ(s.respuestas(), std::vector<std::string>{kNada}) << c.respuesta;
      EXPECT_TRUE(s.plataforma.direcciones.empty());
    }
    // Found or not, the search must be over, so that the session does not believe one is still
    // running.
    EXPECT_FALSE(s.nucleo->buscador.enCurso());
  }
}

TEST(BusquedaWeb, PiecesAreJoinedAndExaminedOnlyOnceClosed) {
  Busqueda s;
  s.busca("+gatos+");
  const std::string p = pagina("<a href=http://sexto.example/>");
  // Each address in the page is at least 20 bytes long, so seven bytes a read spreads it over
  // three reads or more. A search that looked at each piece alone would miss them.
  for (std::size_t i = 0; i < p.size(); i += 7) s.transporte.lee(p.substr(i, 7));
  EXPECT_TRUE(s.nucleo->busqueda.palabrasbusca.empty()) << "emptied by the first read";
  // The whole page has arrived by now, sixth link included, yet the search waits for the close.
  EXPECT_TRUE(s.respuestas().empty());
  EXPECT_TRUE(s.plataforma.direcciones.empty());
  s.transporte.cierra();
  EXPECT_EQ(s.plataforma.direcciones, std::vector<std::string>{"http://sexto.example/"});
}

TEST(BusquedaWeb, AShortAnswerIsAFailedSearchAndABrokenOneIsExaminedAsItIs) {
  Busqueda corta;
  corta.busca("+gatos+");
  // Both this search and the last one below end in a failure; the length of what arrived decides
  // between a failed search and an examined page.
  corta.transporte.lee(std::string(50, 'x'));
  corta.transporte.falla();
  EXPECT_EQ(corta.respuestas(), std::vector<std::string>{kFallida});
  EXPECT_TRUE(corta.plataforma.direcciones.empty());

  Busqueda sinNada;
  sinNada.busca("+gatos+");
  sinNada.transporte.falla();
  EXPECT_EQ(sinNada.respuestas(), std::vector<std::string>{kFallida});
  EXPECT_EQ(sinNada.nucleo->busqueda.palabrasbusca, "+gatos+") << "no read: the words stay";

  Busqueda rota;
  rota.busca("+gatos+");
  rota.transporte.lee(pagina("<a href=http://sexto.example/>"));
  rota.transporte.falla();  // dropped or late: closed, then examined
  EXPECT_EQ(rota.plataforma.direcciones, std::vector<std::string>{"http://sexto.example/"});
}

TEST(BusquedaWeb, ANewSearchCancelsTheOneRunning) {
  Busqueda s;
  s.busca("+uno+");
  s.transporte.lee("HTTP/1.1 200 OK\r\n\r\n" + std::string(80, 'y'));
  // A copy of the first connection's flag: after the next search, back() is the second connection.
  const auto primera = s.transporte.http.back().viva;
  s.busca("+dos+");
  EXPECT_FALSE(*primera);
  EXPECT_TRUE(*s.transporte.http.back().viva);
  // The 80 bytes the first search had received must not be mixed into the second one's answer.
  EXPECT_TRUE(s.nucleo->busqueda.respuestabusca.empty());
  EXPECT_NE(s.transporte.http.back().peticion.bytes.find("q=+dos+&"), std::string::npos);
  EXPECT_TRUE(s.respuestas().empty()) << "the cancelled search says nothing";
}

TEST(BusquedaWeb, AnEndlessAnswerIsCutOffAndExamined) {
  Busqueda s;
  s.busca("+gatos+");
  s.transporte.lee(pagina("<a href=http://sexto.example/>"));
  const std::string relleno(1 << 20, 'z');
  const auto conexion = s.transporte.http.back().viva;
  // Each filler is 1 MiB, so the cut must come within five of them. The loop stops as soon as the
  // connection is dropped, and reaching five with it still alive fails the test.
  for (int i = 0; i < 5 && *conexion; ++i) s.transporte.lee(relleno);
  EXPECT_FALSE(*conexion);
  // Neither cierra nor falla was called: the cut itself starts the examination, and the link that
  // came before the filler is still found.
  EXPECT_EQ(s.plataforma.direcciones, std::vector<std::string>{"http://sexto.example/"});
}

TEST(BusquedaWeb, OnlyWebAddressesAreOpened) {
  // The scheme alone decides, so a bare "http:" passes. It must be in small letters and at the
  // very start: a leading blank is refused.
  for (const char* si : {"http://x", "https://x", "http:"}) EXPECT_TRUE(esDireccionWeb(si)) << si;
  for (const char* no : {"", "ftp://x", "file:///etc/passwd", "/usr/bin/xterm", " http://x",
                         "HTTP://x", "javascript:alert(1)"}) {
    EXPECT_FALSE(esDireccionWeb(no)) << no;
  }
}

TEST(BusquedaWeb, TheLinkGoesOutAsAnAddressAndAFailureToOpenItIsSaid) {
  Busqueda s;
  // Makes the platform report this reason for every address it is asked to open.
  s.plataforma.aperturaFallida = "no hay programa para abrirlo";
  s.busca("+gatos+");
  s.transporte.lee(pagina("<a href=http://sexto.example/>"));
  s.transporte.cierra();
  // The opening is announced first and the failure follows, with the platform's reason closed by a
  // full stop.
  EXPECT_EQ(s.respuestas(),
            (std::vector<std::string>{
                "abriendo busqueda mas aproximada: http://sexto.example/",
                "no he podido abrir http://sexto.example/: no hay programa para abrirlo."}));
  // The platform notes the address even when opening it fails.
  EXPECT_EQ(s.plataforma.direcciones, std::vector<std::string>{"http://sexto.example/"});
  EXPECT_TRUE(s.plataforma.abiertos.empty()) << "never through the door that runs programs";
}

}  // namespace
}  // namespace zuk
