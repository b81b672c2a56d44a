// SPDX-License-Identifier: GPL-3.0-or-later
// The remote input path of the real binary, with real clients (curl, socat) on loopback.
#include <gtest/gtest.h>

#include "engine/lineas.h"
#include "tests/e2e/proceso.h"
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
                    dir.fichero("peticion"));
  }

  DirectorioPar dir;
  std::uint16_t puerto = puertoLibre();
  std::unique_ptr<Proceso> zuk;
};

TEST_F(Escucha, ALineGoesInAndItsReplyComesBackEncoded) {
  const std::string r =
      salidaDe({"curl", "--noproxy", "*", "--max-time", "5", "--http0.9", "-s",
                "http://127.0.0.1:" + std::to_string(puerto) + "/?entradazuk=que+hora+es._."});
  ASSERT_EQ(r.rfind("salida=son%20las%20", 0), 0u) << r;
  EXPECT_EQ(r.substr(r.size() - 13), "&entradazuk=&");
  EXPECT_EQ(r.find(' '), std::string::npos);
  // Two pieces from two connections make one line; the first is answered with nothing.
  EXPECT_EQ(socat("entradazuk=me+llamo+"), "");
  EXPECT_EQ(socat("ana._."), "salida=bonito%20nombre...&entradazuk=&");
  // The persona's replies are printed as in any console conversation.
  zuk->cierraEntrada();
  EXPECT_EQ(zuk->espera(), 0);
  const auto lineas = zuk->lineasSalida();
  EXPECT_NE(std::find(lineas.begin(), lineas.end(), "Vexo > bonito nombre..."), lineas.end());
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
