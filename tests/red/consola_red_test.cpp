// SPDX-License-Identifier: GPL-3.0-or-later
// The console end to end with a real mail server: the check's outcome is delivered and
// printed while the console waits for the next line.
#include <gtest/gtest.h>

#include "tests/apoyo/directorio_temporal.h"
#include "tests/apoyo/proceso.h"
#include "tests/red/servidores.h"

namespace zuk::prueba {
namespace {

using namespace std::chrono_literals;

// A data directory of a first start with the account as the configuration panel leaves
// it in zuk.ini (lines 5 to 7, no keyring here), and the mail port of a plain server in
// servicios.conf.
void cuentaEn(const DirectorioPar& dir, std::uint16_t puerto) {
  ASSERT_EQ(ejecutaZuk({"--consola", "--datos", dir.str()}).estado, 0);
  auto planas = lineasPlanas(dir.fichero("zuk.ini"));
  ASSERT_GE(planas.size(), 9u);
  planas[4] = "127.0.0.1";
  planas[5] = "ana";
  planas[6] = "secreta";
  escribe(dir.fichero("zuk.ini"), bytesIni(planas));
  escribe(dir.fichero("servicios.conf"), lee(dir.fichero("servicios.conf")) + "\n[correo]\npuerto = " +
                                             std::to_string(puerto) + "\ncifrado = ninguno\n");
}

TEST(ConsolaRed, TheMailCommandIsAnsweredWhileTheConsoleWaitsForALine) {
  Dovecot dovecot(false);
  ASSERT_TRUE(dovecot.listo());
  dovecot.buzon({"Subject: uno\n\nhola\n", "Subject: dos\n\nadios\n", "Subject: tres\n\nya\n"});
  DirectorioPar dir;
  cuentaEn(dir, dovecot.puerto());
  Proceso zuk({"--consola", "--datos", dir.str(), "--semilla", "3"});
  zuk.escribe("vexo\nmira el correo\n");
  ASSERT_TRUE(zuk.esperaLineas(3, 15s)) << zuk.salida() << zuk.errores();
  const std::string stat = dovecot.stat();
  ASSERT_EQ(stat.rfind("+OK 3 ", 0), 0u) << stat;
  EXPECT_EQ(
      zuk.lineasSalida().back(),
      "Vexo > tienes 3 correos esperando con un tama\xC3\xB1o total de " + stat.substr(6) + "ks. ");
  zuk.cierraEntrada();
  EXPECT_EQ(zuk.espera(), 0);
}

TEST(ConsolaRed, InputThatEndsEarlyStillHearsTheOutcome) {
  // A mail server that takes its time to greet, then counts two messages.
  ServidorPropio lento([](int fd, const std::atomic<bool>& parada) {
    duerme(1s, parada);
    envia(fd, "+OK listo\r\n");
    for (;;) {
      const std::string orden = leeHasta(fd, "\r\n", 3s, parada);
      if (orden.empty() || orden.rfind("QUIT", 0) == 0) return;
      envia(fd, orden.rfind("CAPA", 0) == 0 ? "+OK\r\nUSER\r\n.\r\n" : "+OK 2 40\r\n");
    }
  });
  DirectorioPar dir;
  cuentaEn(dir, lento.puerto());
  // The input ends right after the order, long before the server greets.
  const auto r = ejecutaZuk({"--consola", "--datos", dir.str(), "--semilla", "3"},
                            "vexo\nmira el correo\n");
  EXPECT_EQ(r.estado, 0);
  ASSERT_FALSE(r.lineas.empty()) << r.salida << r.errores;
  EXPECT_EQ(r.lineas.back(),
            "Vexo > tienes 2 correos esperando con un tama\xC3\xB1o total de 40ks. ")
      << r.salida;
}

}  // namespace
}  // namespace zuk::prueba
