// SPDX-License-Identifier: GPL-3.0-or-later
// The search and the update notice end to end: the services, the Qt sockets, a real
// lighttpd, a recording server for the exact bytes, and small servers of our own for
// refusal, silence, slowness, drops and garbage.
#include <gtest/gtest.h>

#include <QTimer>

#include "tests/red/apoyo_red.h"

namespace zuk::prueba {
namespace {

using namespace std::chrono_literals;

const std::string kNada = "no he encontrado ninguna pagina para esas palabras.";
const std::string kFallida =
    "la busqueda ha fallado: el buscador no ha contestado. prueba otra vez dentro de un rato.";

std::string resultados(const std::string& sexto) {
  std::string p = "<html><body><p>Navegar:</p>";
  for (int i = 1; i <= 5; ++i) p += "<a href=http://nav" + std::to_string(i) + ".example/>n</a>\n";
  return p + "<p>Resultados</p>" + sexto + "<a href=http://septimo.example/>7</a></body></html>\n";
}

// A session whose search engine and update host are at these ports.
std::unique_ptr<SesionPrueba> sesionWeb(std::uint16_t buscador, std::uint16_t version = 0,
                                        const char* espera = "2") {
  auto c = serviciosLocales();
  c.puertoBusqueda = std::to_string(buscador);
  if (version) c.puertoVersion = std::to_string(version);
  c.espera = espera;
  return sesionRed(c);
}

// Runs a search for the words to its end; the replies it wrote.
std::vector<std::string> busca(SesionPrueba& s, const std::string& palabras,
                               std::chrono::milliseconds limite = 15s) {
  s.respuestas();
  s.nucleo->busqueda.palabrasbusca = palabras;
  s.nucleo->buscador.busqueda();
  EXPECT_TRUE(esperaHasta(
      s, [&] { return !s.nucleo->buscador.enCurso(); }, limite));
  return s.respuestas();
}

// Answers every connection with `respuesta` once the request has arrived, then closes.
ServidorPropio::Atiende responde(std::string respuesta, std::chrono::milliseconds antes = 0ms) {
  return [respuesta = std::move(respuesta), antes](int fd, const std::atomic<bool>& parada) {
    leeHasta(fd, "\r\n\r\n", 2s, parada);
    duerme(antes, parada);
    envia(fd, respuesta);
  };
}

TEST(HttpPeers, TheSearchOpensTheSixthLinkOfARealServersPage) {
  Lighttpd web;
  ASSERT_TRUE(web.listo());
  web.fichero("/search", resultados("<a href=http://sexto.example/gatos class=r>6</a>"));
  auto s = sesionWeb(web.puerto());
  EXPECT_EQ(
      busca(*s, "+gatos+siameses+"),
      std::vector<std::string>{"abriendo busqueda mas aproximada: http://sexto.example/gatos"});
  EXPECT_EQ(s->plataforma.direcciones, std::vector<std::string>{"http://sexto.example/gatos"});
  EXPECT_TRUE(s->nucleo->busqueda.palabrasbusca.empty());
  // A page with no links, and one whose links are quoted: nothing is opened.
  for (const std::string& pagina :
       {std::string(
            "<html><body>Nada por aqui, ni un solo enlace en toda la pagina.</body></html>"),
        std::string("<a href=\"http://a.example/\">a</a>") + std::string(6, ' ') +
            "<a href='http://b.example/'>b</a><a href = http://c.example/>c</a>"}) {
    web.fichero("/search", pagina);
    s->di("hola");  // so that the output writer's repeat guard lets the sentence through
    EXPECT_EQ(busca(*s, "+gatos+"), std::vector<std::string>{kNada});
  }
  EXPECT_EQ(s->plataforma.direcciones.size(), 1u);
}

TEST(HttpPeers, TheRequestBytesAreExactlyTheDescribedOnes) {
  std::mutex m;
  std::string recibido;
  ServidorPropio grabadora([&](int fd, const std::atomic<bool>& parada) {
    const std::string r = leeHasta(fd, "\r\n\r\n", 2s, parada);
    {
      const std::lock_guard<std::mutex> c(m);
      recibido = r;
    }
    envia(fd, "HTTP/1.0 200 OK\r\n\r\n" + resultados("<a href=http://sexto.example/>"));
  });
  auto s = sesionWeb(grabadora.puerto());
  busca(*s,
        "+ni\xF1os+y+ca\xF1"
        "as+");
  const std::lock_guard<std::mutex> c(m);
  EXPECT_EQ(recibido,
            "GET /search?hl=es&q=+ni\xF1os+y+ca\xF1"
            "as+&btnG=B%FAsqueda+en+Google&lr=lang_es "
            "HTTP/1.1\r\nHost: 127.0.0.1\r\nAccept: */*\r\nConnection: close\r\n\r\n");
}

TEST(HttpPeers, TheUpdateNoticeFromARealServer) {
  Lighttpd web;
  ASSERT_TRUE(web.listo());
  const struct {
    std::string texto;
    bool nueva;
  } casos[] = {{"1.1b6 Todo al dia.", false},
               {"1.1b7 Hay una version nueva.", true},
               {"", true},
               {std::string("\x00\xFF\x01\x80garbage\n\r", 12), true}};
  for (const auto& c : casos) {
    web.fichero("/zuk/version.txt", c.texto);
    auto s = sesionWeb(puertoLibre(), web.puerto());
    ASSERT_TRUE(esperaHasta(*s, [&] { return !s->plataforma.anuncios.empty(); })) << c.texto;
    dejaCorrer(*s, 100ms);
    EXPECT_EQ(s->plataforma.nuevaVersion, c.nueva) << c.texto;
    EXPECT_EQ(s->nucleo->aviso.textoinfo().size(), c.texto.size());
    EXPECT_EQ(s->plataforma.anuncios.size(), 1u);
  }
  // A missing version file is a 404 page, not a version.
  ConfiguracionServicios c = serviciosLocales();
  c.puertoVersion = std::to_string(web.puerto());
  c.ficheroVersion = "/no/existe.txt";
  auto falta = sesionRed(c);
  ASSERT_TRUE(esperaHasta(*falta, [&] { return falta->nucleo->aviso.errorinfo(); }));
  EXPECT_FALSE(falta->plataforma.nuevaVersion);
  EXPECT_TRUE(falta->plataforma.anuncios.empty());
}

TEST(HttpPeers, RefusedSilentAndDroppedServersEndWithinThePatience) {
  // Refused: the failure is said, nothing opened.
  auto rechazo = sesionWeb(puertoLibre());
  EXPECT_EQ(busca(*rechazo, "+gatos+"), std::vector<std::string>{kFallida});
  // Never answers: closed after the patience, as on an error, and said.
  ServidorPropio mudo([](int, const std::atomic<bool>& parada) { duerme(20s, parada); });
  auto espera = sesionWeb(mudo.puerto(), 0, "1");
  const auto antes = std::chrono::steady_clock::now();
  EXPECT_EQ(busca(*espera, "+gatos+", 10s), std::vector<std::string>{kFallida});
  EXPECT_LT(std::chrono::steady_clock::now() - antes, 5s);
  // Dropped midway after the sixth link: what came is examined.
  const std::string pagina =
      "HTTP/1.1 200 OK\r\n\r\n" + resultados("<a href=http://sexto.example/>");
  ServidorPropio corta(responde(pagina.substr(0, pagina.find("septimo"))));
  auto cortada = sesionWeb(corta.puerto());
  EXPECT_EQ(busca(*cortada, "+gatos+"),
            std::vector<std::string>{"abriendo busqueda mas aproximada: http://sexto.example/"});
  // Dropped before the sixth link: the persona says it found nothing.
  ServidorPropio pronto(responde(pagina.substr(0, pagina.find("nav4"))));
  auto temprana = sesionWeb(pronto.puerto());
  EXPECT_EQ(busca(*temprana, "+gatos+"), std::vector<std::string>{kNada});
  // The update check against a silent host gives up quietly.
  auto aviso = sesionWeb(puertoLibre(), mudo.puerto(), "1");
  EXPECT_TRUE(esperaHasta(
      *aviso, [&] { return aviso->nucleo->aviso.errorinfo(); }, 10s));
  EXPECT_TRUE(aviso->plataforma.anuncios.empty());
}

TEST(HttpPeers, HugeAndBinaryAnswersNeitherHangNorOpenGarbage) {
  std::string enorme = "HTTP/1.1 200 OK\r\n\r\n";
  enorme += std::string(10 << 20, 'x');
  ServidorPropio grande(responde(enorme));
  auto s = sesionWeb(grande.puerto(), 0, "10");
  EXPECT_EQ(busca(*s, "+gatos+", 20s), std::vector<std::string>{kNada});
  EXPECT_LE(s->nucleo->busqueda.respuestabusca.size(), BusquedaWeb::kMaxRespuesta);
  // A version text of 10 MB: cut off, the notice still decided, nothing hangs.
  ServidorPropio version(responde("HTTP/1.1 200 OK\r\n\r\n1.1b7" + std::string(10 << 20, 'v')));
  auto aviso = sesionWeb(puertoLibre(), version.puerto(), "10");
  ASSERT_TRUE(esperaHasta(*aviso, [&] { return !aviso->plataforma.anuncios.empty(); }));
  dejaCorrer(*aviso, 200ms);
  EXPECT_EQ(aviso->plataforma.nuevaVersion, true);
  EXPECT_LT(aviso->nucleo->aviso.textoinfo().size(), 64u << 10);
  std::string binario = "HTTP/1.1 200 OK\r\n\r\n";
  for (int i = 0; i < 4096; ++i) binario += static_cast<char>((i * 131) & 0xFF);
  ServidorPropio basura(responde(binario));
  auto b = sesionWeb(basura.puerto());
  EXPECT_EQ(busca(*b, "+gatos+"), std::vector<std::string>{kNada});
  EXPECT_TRUE(b->plataforma.direcciones.empty());
}

TEST(HttpPeers, ASlowServerLeavesTheEventLoopRunning) {
  const std::string pagina =
      "HTTP/1.1 200 OK\r\n\r\n" + resultados("<a href=http://sexto.example/>");
  ServidorPropio lento(responde(pagina, 1500ms));
  auto s = sesionWeb(lento.puerto(), 0, "5");
  int ticks = 0;
  QTimer reloj;
  QObject::connect(&reloj, &QTimer::timeout, &reloj, [&] { ++ticks; });
  reloj.start(30);
  EXPECT_EQ(busca(*s, "+gatos+"),
            std::vector<std::string>{"abriendo busqueda mas aproximada: http://sexto.example/"});
  EXPECT_GE(ticks, 20) << "the 30 ms timer kept ticking while the server took its time";
  // A line typed meanwhile is answered at once, and a second search replaces the first.
  s->nucleo->busqueda.palabrasbusca = "+uno+";
  s->nucleo->buscador.busqueda();
  EXPECT_FALSE(s->di("que hora es").empty());
  EXPECT_TRUE(s->nucleo->buscador.enCurso());
  s->nucleo->busqueda.palabrasbusca = "+dos+";
  s->nucleo->buscador.busqueda();
  EXPECT_TRUE(esperaHasta(*s, [&] { return !s->nucleo->buscador.enCurso(); }));
  EXPECT_EQ(s->plataforma.direcciones.size(), 2u)
      << "one page for the first search, one for the last";
}

}  // namespace
}  // namespace zuk::prueba
