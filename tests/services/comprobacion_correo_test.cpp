// SPDX-License-Identifier: GPL-3.0-or-later
// The mail check's rules: who asked decides what is said; the outcome arrives later.
#include "services/comprobacion_correo.h"

#include <gtest/gtest.h>

#include "tests/apoyo/sesion_prueba.h"

namespace zuk {
namespace {

using prueba::SesionPrueba;

// The sentence ends in a blank, which is part of the comparison.
const std::string kTres = "tienes 3 correos esperando con un tama\xF1o total de 232ks. ";

// A session with a complete mail account. The transport keeps each check it is asked for in pops,
// and the test decides the outcome by calling that entry's alTerminar.
struct Correo : SesionPrueba {
  Correo() {
    auto& e = nucleo->ajustes.cuenta;
    e.servidorpop = "pop.ejemplo.example";
    e.usuariopop = "ana";
    e.clavepop = "secreta";
    // Empties the replies written so far, because comprueba expects silence until the outcome.
    respuestas();
  }
  // Starts a check and ends it with the result; the replies it wrote.
  std::vector<std::string> comprueba(Origen origen, ResultadoPop r) {
    nucleo->miracorreo.miracorreo(origen);
    // EXPECT and an early return, because ASSERT cannot be used in a function that returns a
    // value, and back() on an empty list is undefined.
    EXPECT_EQ(transporte.pops.size(), 1u);
    if (transporte.pops.empty()) return {};
    // The entry is moved out and the list cleared before the outcome is delivered, so the next
    // call finds exactly one check again.
    auto pop = std::move(transporte.pops.back());
    transporte.pops.clear();
    EXPECT_TRUE(respuestas().empty()) << "nothing is said before the outcome";
    pop.alTerminar(r);
    return respuestas();
  }
};

ResultadoPop buzon(long long n, long long octetos) { return {FinPop::conectado, n, octetos}; }

// The remembered count starts at 0, so a first check that finds 0 is silent. The counts 0, 3, 3,
// 4, 0, 0 then speak at the first 3, at 4 and at the first return to 0.
TEST(ComprobacionCorreo, ThePeriodicCheckSpeaksOnlyWhenTheCountChanges) {
  Correo c;
  EXPECT_TRUE(c.comprueba(Origen::periodica, buzon(0, 0)).empty());
  EXPECT_EQ(c.plataforma.indicadores, std::vector<bool>{false});
  EXPECT_EQ(c.comprueba(Origen::periodica, buzon(3, 232)), std::vector<std::string>{kTres});
  EXPECT_TRUE(c.comprueba(Origen::periodica, buzon(3, 232)).empty());
  EXPECT_EQ(
      c.comprueba(Origen::periodica, buzon(4, 300)),
      std::vector<std::string>{"tienes 4 correos esperando con un tama\xF1o total de 300ks. "});
  EXPECT_EQ(c.comprueba(Origen::periodica, buzon(0, 0)),
            std::vector<std::string>{"tienes 0 correos esperando con un tama\xF1o total de 0ks. "});
  EXPECT_TRUE(c.comprueba(Origen::periodica, buzon(0, 0)).empty());
  // One entry for each check that connected, spoken or not, and true while there is mail. The
  // repeated 3 lights the indicator again although nothing is said.
  EXPECT_EQ(c.plataforma.indicadores, (std::vector<bool>{false, true, true, true, false, false}));
  EXPECT_EQ(c.nucleo->correo.correosesperando, 0);
}

TEST(ComprobacionCorreo, TheMailCommandAnnouncesAnUnchangedCount) {
  Correo c;
  // Brings the remembered count to 3, so that the order below finds nothing new and still has to
  // speak.
  c.comprueba(Origen::periodica, buzon(3, 232));
  c.di("hola");  // so that the output writer's repeat guard lets the sentence through
  EXPECT_EQ(c.comprueba(Origen::orden, buzon(3, 232)), std::vector<std::string>{kTres});
  EXPECT_FALSE(c.nucleo->correo.estadocorreo);
}

TEST(ComprobacionCorreo, FailuresAreSpokenOnlyToTheMailCommand) {
  // The literals are split after \xF1 because the a that follows is a hexadecimal digit and would
  // be read as part of the escape. Mind the endings too: servidorInvalido closes with one dot, the
  // others with three.
  const struct {
    FinPop fin;
    const char* frase;
  } casos[] = {
      {FinPop::fallaConexion,
       "no logro conectar con tu servidor de correo, revisa la configuracion pop, nombre y "
       "contrase\xF1"
       "a..."},
      {FinPop::fallo,
       "no logro conectar con tu servidor de correo, revisa la configuracion pop..."},
      {FinPop::servidorInvalido,
       "no logro conectar con tu servidor de correo, revisa la configuracion pop."},
      {FinPop::autenticacion,
       "la contrase\xF1"
       "a o el nombre facilitado no es valido..."},
  };
  for (const auto& caso : casos) {
    Correo c;
    // Leaves a count of 2 and a lit indicator, so that a failure that wiped either would show.
    c.comprueba(Origen::periodica, buzon(2, 10));
    EXPECT_TRUE(c.comprueba(Origen::periodica, {caso.fin}).empty()) << caso.frase;
    EXPECT_EQ(c.comprueba(Origen::orden, {caso.fin}), std::vector<std::string>{caso.frase});
    // A failed check leaves the count and the indicators as they were.
    EXPECT_EQ(c.nucleo->correo.correosesperando, 2);
    // Still the single entry of the first check: neither failure touched the indicator.
    EXPECT_EQ(c.plataforma.indicadores, std::vector<bool>{true});
    EXPECT_FALSE(c.nucleo->correo.estadocorreo);
  }
}

TEST(ComprobacionCorreo, AMissingHostOrLoginFailsWithoutConnecting) {
  // A host of blanks counts as missing. A missing host gets the sentence of an invalid server, a
  // missing name or password that of a refused login.
  const struct {
    const char *servidor, *usuario, *clave, *frase;
  } casos[] = {
      {"", "ana", "x", "no logro conectar con tu servidor de correo, revisa la configuracion pop."},
      {"   ", "ana", "x",
       "no logro conectar con tu servidor de correo, revisa la configuracion pop."},
      {"pop.example", "", "x",
       "la contrase\xF1"
       "a o el nombre facilitado no es valido..."},
      {"pop.example", "ana", "",
       "la contrase\xF1"
       "a o el nombre facilitado no es valido..."},
  };
  for (const auto& caso : casos) {
    Correo c;
    auto& e = c.nucleo->ajustes.cuenta;
    e.servidorpop = caso.servidor;
    e.usuariopop = caso.usuario;
    e.clavepop = caso.clave;
    c.nucleo->miracorreo.miracorreo(Origen::orden);
    EXPECT_TRUE(c.transporte.pops.empty());
    EXPECT_TRUE(c.respuestas().empty()) << "the outcome is an event, not part of the call";
    // Delivers the queued events and returns how many there were. The failure is known at once but
    // still goes through this queue, so the caller sees the same order of events as with a real
    // connection.
    EXPECT_EQ(c.plataforma.entregaPendientes(), 1);
    EXPECT_EQ(c.respuestas(), std::vector<std::string>{caso.frase});
    EXPECT_FALSE(c.nucleo->correo.estadocorreo);
  }
}

TEST(ComprobacionCorreo, ACheckAskedWhileOneRunsIsSkipped) {
  Correo c;
  c.nucleo->miracorreo.miracorreo(Origen::periodica);
  c.nucleo->miracorreo.miracorreo(Origen::orden);
  c.nucleo->miracorreo.correoTimer();
  ASSERT_EQ(c.transporte.pops.size(), 1u);
  EXPECT_FALSE(c.nucleo->correo.estadocorreo) << "the skipped order does not claim the check";
  // The skipped order must not turn this periodic failure into a spoken one.
  c.transporte.pops[0].alTerminar({FinPop::fallo});
  EXPECT_TRUE(c.respuestas().empty()) << "the running check was the periodic one";
  c.nucleo->miracorreo.miracorreo(Origen::orden);
  // The first entry is still in the list, so 2 means that one new check has started: the outcome
  // freed the way for it.
  EXPECT_EQ(c.transporte.pops.size(), 2u);
}

TEST(ComprobacionCorreo, TheTimerChecksOnlyWhenWatchingIsExactlySi) {
  // The comparison is exact: neither the capital nor the trailing blank is forgiven.
  for (const char* atento : {"si", "Si", "si ", "no", ""}) {
    Correo c;
    c.nucleo->ajustes.cuenta.estaratento = atento;
    c.nucleo->miracorreo.correoTimer();
    // Wrapped in a std::string to compare the text; == between two char pointers would compare
    // addresses.
    EXPECT_EQ(c.transporte.pops.size(), std::string(atento) == "si" ? 1u : 0u) << atento;
  }
}

TEST(ComprobacionCorreo, TheWorkerGetsACopyOfTheAccountAndTheSettings) {
  ConfiguracionServicios config;
  config.puertoBuzon = "1995";
  config.cifradoBuzon = "tls";
  config.certificados = "/tmp/ca.pem";
  config.espera = "5";
  SesionPrueba s(11, config);
  auto& e = s.nucleo->ajustes.cuenta;
  e.servidorpop = "pop.example";
  e.usuariopop = "ana";
  e.clavepop = "secreta";
  s.nucleo->miracorreo.miracorreo(Origen::orden);
  // Changed while the check is pending. The request must keep "secreta", since the worker may read
  // it after the account has been edited.
  e.clavepop = "otra";
  ASSERT_EQ(s.transporte.pops.size(), 1u);
  const PeticionPop& cuenta = s.transporte.pops[0].cuenta;
  EXPECT_EQ(cuenta.servidor, "pop.example");
  EXPECT_EQ(cuenta.puerto, 1995) << "a port of its own stays, TLS or not";
  EXPECT_EQ(cuenta.cifrado, Cifrado::tls);
  EXPECT_EQ(cuenta.usuario, "ana");
  EXPECT_EQ(cuenta.clave, "secreta");
  EXPECT_EQ(cuenta.certificados, "/tmp/ca.pem");
  // The settings are texts; "5" is read as whole seconds.
  EXPECT_EQ(cuenta.limite, std::chrono::seconds(5));
}

TEST(ComprobacionCorreo, TheEncryptionSettingPicksTheModeAndTheDefaultPort) {
  // The port moves only when the mode is tls and the port is the plain default: 110 becomes 995
  // and 25 becomes 465. 2995 was chosen by the user and stays. STARTTLS begins on the plain port,
  // so nothing moves there.
  const struct {
    const char* cifrado;
    const char* puerto;
    Cifrado modo;
    std::uint16_t puertoPop, puertoEnvio;
  } casos[] = {
      {"starttls", "110", Cifrado::starttls, 110, 25},
      {"tls", "110", Cifrado::tls, 995, 465},  // a port left at its plain default
      {"tls", "2995", Cifrado::tls, 2995, 2995},
      {"ninguno", "110", Cifrado::ninguno, 110, 25},
      {"", "110", Cifrado::starttls, 110, 25},  // anything else is the safe default
      {"TLS", "110", Cifrado::starttls, 110, 25},
  };
  for (const auto& c : casos) {
    ConfiguracionServicios config;
    config.cifradoBuzon = config.cifradoCorreo = c.cifrado;
    config.puertoBuzon = c.puerto;
    // One column serves both services: 110 stands for "left at the default", which is 25 for
    // sending. Other values are used for both.
    config.puertoCorreo = std::string(c.puerto) == "110" ? "25" : c.puerto;
    EXPECT_EQ(config.buzonCifrado(), c.modo) << c.cifrado;
    EXPECT_EQ(config.envioCifrado(), c.modo) << c.cifrado;
    EXPECT_EQ(config.puertoPop(), c.puertoPop) << c.cifrado << " " << c.puerto;
    EXPECT_EQ(config.puertoEnvio(), c.puertoEnvio) << c.cifrado << " " << c.puerto;
  }
}

TEST(ComprobacionCorreo, AnOutcomeThatArrivesAfterTheSessionIsDropped) {
  Correo c;
  c.nucleo->miracorreo.miracorreo(Origen::orden);
  ASSERT_EQ(c.transporte.pops.size(), 1u);
  c.destruye();
  // The transport still holds the callback after the session is gone, so calling it must neither
  // reach the destroyed objects nor light an indicator.
  c.transporte.pops[0].alTerminar({FinPop::conectado, 3, 232});
  EXPECT_EQ(c.plataforma.indicadores, std::vector<bool>{});
  // The same for an upload's question and a check whose outcome was known at once.
  SesionPrueba s;
  // The empty host makes the check end without connecting, and "si" lets the timer check at all.
  s.nucleo->ajustes.cuenta = {"", "ana", "x", "si"};
  s.nucleo->miracorreo.correoTimer();
  s.nucleo->envio.Label20Click();
  s.destruye();
  // Both events were queued before the session ended. They are still delivered, and each must do
  // nothing.
  EXPECT_EQ(s.plataforma.entregaPendientes(), 2);
  EXPECT_TRUE(s.transporte.envios.empty());
}

TEST(LeeStat, OnlyTwoPlainNumbersAreACount) {
  const auto uno = leeStat("+OK 3 232\r\n");
  // ASSERT, because the lines below dereference the result.
  ASSERT_TRUE(uno);
  EXPECT_EQ(uno->mensajes, 3);
  EXPECT_EQ(uno->octetos, 232);
  EXPECT_TRUE(leeStat("+OK 0 0"));
  EXPECT_TRUE(leeStat("+OK 1 10 extra words\r\n"));
  // Words may follow the second number after a blank, but not glued to it, as in 232junk.
  // 99999999999 would fit in 64 bits and is refused as a message count all the same; the 20-digit
  // size fits in no 64-bit number. Two blanks after +OK are refused too.
  for (const char* malo : {"+OK\r\n", "+OK lots of mail\r\n", "+OK 3\r\n", "+OK 3 \r\n",
                           "+OK -1 5\r\n", "+OK 3 232junk\r\n", "+OK 99999999999 5\r\n",
                           "+OK 1 99999999999999999999\r\n", "-ERR 3 232\r\n", "", "+OK  3 232"}) {
    EXPECT_FALSE(leeStat(malo)) << malo;
  }
}

}  // namespace
}  // namespace zuk
