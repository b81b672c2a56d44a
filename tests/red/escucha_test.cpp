// SPDX-License-Identifier: GPL-3.0-or-later
// The remote input path of the real binary, with real clients (curl, socat) on loopback.
#include <arpa/inet.h>
#include <cerrno>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/lineas.h"
#include "tests/apoyo/proceso.h"
#include "tests/red/servidores.h"

namespace zuk::prueba {
namespace {

using namespace std::chrono_literals;

class Escucha : public ::testing::Test {
 protected:
  void SetUp() override {
    zuk = std::make_unique<Proceso>(
        std::vector<std::string>{"--consola", "--datos", dir.str(), "--semilla", "3",
                                 "--escucha=" + std::to_string(puerto)});
    ASSERT_TRUE(esperaPuerto(puerto, 10s));
  }
  // One line through socat, as another program would send it.
  std::string socat(const std::string& bytes) {
    escribe(dir.fichero("peticion"), bytes);
    return salidaDe({"socat", "-t", "2", "STDIO", "TCP:127.0.0.1:" + std::to_string(puerto)},
                    {dir.fichero("peticion"), "", "", {}, {}});
  }

  // One connection that sends its pieces a little apart, as a slow peer would, and
  // reads until the listener closes it (or the limit).
  struct Conexion {
    std::string respuesta;
    bool cerrada = false;
    std::chrono::milliseconds tardo{};
  };
  Conexion conexion(const std::vector<std::string>& trozos,
                    std::chrono::milliseconds limite = 5s) {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(puerto);
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    Conexion c;
    const auto inicio = std::chrono::steady_clock::now();
    if (::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0) {
      const std::atomic<bool> parada{false};
      for (const auto& t : trozos) {
        envia(fd, t);
        duerme(50ms, parada);
      }
      // Read to the end: the listener's close is an end of file.
      c.respuesta = leeHasta(fd, std::string(1, '\0'), limite, parada);
      char b;
      const ssize_t n = ::recv(fd, &b, 1, MSG_DONTWAIT);
      c.cerrada = n == 0 || (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK);
    }
    c.tardo = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now() - inicio);
    ::close(fd);
    return c;
  }

  DirectorioPar dir;
  std::uint16_t puerto = puertoLibre();
  std::unique_ptr<Proceso> zuk;
};

TEST_F(Escucha, ALineGoesInAndItsReplyComesBackEncoded) {
  const std::string r = socat("entradazuk=que+hora+es._.");
  ASSERT_EQ(r.rfind("salida=son%20las%20", 0), 0u) << r;
  EXPECT_EQ(r.substr(r.size() - 13), "&entradazuk=&");
  EXPECT_EQ(r.find(' '), std::string::npos);
  // A frame in several reads of one connection is answered on that connection, an
  // escape cut between two reads included.
  const auto c = conexion({"entradazuk=me+lla", "mo+an%", "61._."});
  EXPECT_EQ(c.respuesta, "salida=bonito%20nombre...&entradazuk=&");
  EXPECT_TRUE(c.cerrada);
  // Two connections never make one line.
  EXPECT_EQ(socat("entradazuk=me+llamo+"), "");
  EXPECT_EQ(socat("eva._."), "");
  // The persona's replies are printed as in any console conversation.
  zuk->cierraEntrada();
  EXPECT_EQ(zuk->espera(), 0);
  const auto lineas = zuk->lineasSalida();
  EXPECT_EQ(std::count(lineas.begin(), lineas.end(), "Vexo > bonito nombre..."), 1)
      << zuk->salida();
}

TEST_F(Escucha, ABrowserCannotTypeIntoTheConversation) {
  const std::string url = "http://127.0.0.1:" + std::to_string(puerto);
  const std::vector<std::vector<std::string>> peticiones = {
      {"curl", "--noproxy", "*", "--max-time", "5", "-s", url + "/?entradazuk=zorblax._."},
      {"curl", "--noproxy", "*", "--max-time", "5", "-s", "--data", "entradazuk=zorblax+es+malo._.",
       url + "/"},
      {"curl", "--noproxy", "*", "--max-time", "5", "-s", "-H", "Content-Type: text/plain",
       "--data-binary", "entradazuk=zorblax._.", url + "/"},
  };
  for (const auto& p : peticiones) EXPECT_EQ(salidaDe(p), "") << p.back();
  zuk->cierraEntrada();
  EXPECT_EQ(zuk->espera(), 0);
  EXPECT_EQ(zuk->salida().find("zorblax"), std::string::npos) << zuk->salida();
  EXPECT_EQ(leeFichero(dir.fichero("zuk.ini")).value_or("").find("zorblax"), std::string::npos);
}

TEST_F(Escucha, AConnectionWithoutALineIsClosedAfterItsWait) {
  const auto c = conexion({"entradazuk=nunca+termina"}, 15s);
  EXPECT_TRUE(c.cerrada);
  EXPECT_EQ(c.respuesta, "");
  EXPECT_GE(c.tardo, 9s);
  EXPECT_LT(c.tardo, 14s);
}

TEST_F(Escucha, OnlyTheLoopbackAddressListens) {
  const std::string ss = salidaDe({"ss", "-Hltn", "sport = :" + std::to_string(puerto)});
  ASSERT_FALSE(ss.empty());
  EXPECT_NE(ss.find("127.0.0.1:" + std::to_string(puerto)), std::string::npos) << ss;
  EXPECT_EQ(ss.find("0.0.0.0:" + std::to_string(puerto)), std::string::npos) << ss;
  EXPECT_EQ(ss.find("*:" + std::to_string(puerto)), std::string::npos) << ss;
}

TEST_F(Escucha, NoCommandModeAndNothingLoggedWhileListening) {
  const auto antes = leeFichero(dir.fichero("log.zuk")).value_or("");
  socat("entradazuk=vexo._.");
  socat("entradazuk=salir._.");
  zuk->escribe("vexo\nsalir\nhola\n");
  ASSERT_TRUE(zuk->esperaLineas(4, 10s)) << zuk->salida();
  EXPECT_EQ(leeFichero(dir.fichero("log.zuk")).value_or(""), antes);
  EXPECT_EQ(zuk->espera(2s), -1) << "still running: neither order was taken";
}

TEST_F(Escucha, FloodsWithoutALineAreDroppedAndTheNextLineWorks) {
  for (int i = 0; i < 4; ++i) EXPECT_EQ(socat(std::string(70 << 10, 'a')), "");
  const std::string r = socat("entradazuk=que+hora+es._.");
  EXPECT_EQ(r.rfind("salida=son%20las%20", 0), 0u) << r;
}

}  // namespace
}  // namespace zuk::prueba
