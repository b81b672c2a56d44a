// SPDX-License-Identifier: GPL-3.0-or-later
// The upload: asked first, the mail as composed, and what each outcome says.
#include "services/envio_datos.h"

#include <gtest/gtest.h>

#include "tests/apoyo/sesion_prueba.h"

namespace zuk {
namespace {

using prueba::SesionPrueba;

TEST(EnvioDatos, NoSendsNothingAndSaysNothing) {
  SesionPrueba s;
  s.plataforma.respuestaSi = false;
  // This call throws away the replies written so far, so the last check sees only what the refused
  // upload might say.
  s.respuestas();
  s.nucleo->envio.Label20Click();
  s.plataforma.entregaPendientes();
  // The user is asked exactly once, and with a "no" the transport receives nothing.
  ASSERT_EQ(s.plataforma.preguntas.size(), 1u);
  EXPECT_EQ(s.plataforma.preguntas[0].rfind("Se enviar\xE1n a Ferrovane las estad\xEDsticas", 0),
            0u);
  EXPECT_TRUE(s.transporte.envios.empty());
  EXPECT_TRUE(s.respuestas().empty());
}

TEST(EnvioDatos, TheMailCarriesTheLogAndTheDescribedHeaders) {
  ConfiguracionServicios config;
  // The port is configured as text and must reach the mail as the number 2525. The one collection
  // address serves as sender, recipient and reply address.
  config.servidorCorreo = "127.0.0.1";
  config.puertoCorreo = "2525";
  config.direccionRecogida = "recogida@zuk.example";
  config.identidadSaludo = "equipo.zuk.example";
  SesionPrueba s(11, config);
  s.di("hola");  // the log now holds the conversation so far
  // The log is read before the upload starts, to compare it byte for byte with the attachment.
  const auto log = leeFichero(s.dir.fichero("log.zuk"));
  ASSERT_TRUE(log && !log->empty());
  s.nucleo->envio.Label20Click();
  s.plataforma.entregaPendientes();
  ASSERT_EQ(s.transporte.envios.size(), 1u);
  const CorreoSaliente& m = s.transporte.envios[0].correo;
  EXPECT_EQ(m.servidor, "127.0.0.1");
  EXPECT_EQ(m.puerto, 2525);
  EXPECT_EQ(m.saludo, "equipo.zuk.example");
  EXPECT_EQ(m.remitente, "recogida@zuk.example");
  EXPECT_EQ(m.destinatario, "recogida@zuk.example");
  // The subject ends in 28 spaces, and the date is a fixed text, not the session's own day, so the
  // headers do not vary with the clock.
  EXPECT_EQ(m.cabeceras,
            "From: \"Vexo\" <recogida@zuk.example>\r\nTo: <recogida@zuk.example>\r\n"
            "Reply-To: <recogida@zuk.example>\r\nSubject: Conversacion de Zuk version: 1.1b6" +
                std::string(28, ' ') + "\r\nDate: 1/1/2001\r\nX-Mailer: no\r\n");
  EXPECT_EQ(m.cuerpo, "Conversaci\xF3n enviada automaticamente por zuk\r\n");
  EXPECT_EQ(m.juego, "windows-1252");
  EXPECT_EQ(m.adjunto, *log);
  EXPECT_EQ(m.nombreAdjunto, "log.zuk");
  // The transport has not yet reported an outcome, so the upload still counts as running and a
  // second click must not even ask.
  EXPECT_TRUE(s.nucleo->envio.enCurso());
  s.nucleo->envio.Label20Click();
  EXPECT_EQ(s.plataforma.preguntas.size(), 1u) << "no second upload while one is sent";
}

TEST(EnvioDatos, EachOutcomeSaysItsSentence) {
  const struct {
    // A failed connection has its own sentence, while the other failure is silent.
    FinEnvio fin;
    std::vector<std::string> frases;
  } casos[] = {
      {FinEnvio::aceptado, {"gracias por tu aportacion."}},
      {FinEnvio::fallaConexion,
       {"se produjo un error en el envio, asegurate de estar conectado a internet y vuelve a "
        "intentarlo."}},
      {FinEnvio::fallo, {}},
  };
  for (const auto& c : casos) {
    SesionPrueba s;
    s.di("hola");
    s.nucleo->envio.Label20Click();
    s.plataforma.entregaPendientes();
    ASSERT_EQ(s.transporte.envios.size(), 1u);
    EXPECT_TRUE(s.respuestas().empty());
    // The test plays the transport's part by calling the completion itself. Until then nothing is
    // said.
    s.transporte.envios[0].alTerminar(c.fin);
    EXPECT_EQ(s.respuestas(), c.frases);
    // Each outcome must end the running state, failures included, or later clicks would go on
    // being ignored.
    EXPECT_FALSE(s.nucleo->envio.enCurso());
  }
}

TEST(EnvioDatos, AMissingLogIsReportedAndNothingIsSent) {
  SesionPrueba s;
  // The log is the attachment, so without it no mail is handed over, and the error has to name the
  // file.
  std::filesystem::remove(s.dir.fichero("log.zuk"));
  s.nucleo->envio.Label20Click();
  s.plataforma.entregaPendientes();
  EXPECT_TRUE(s.transporte.envios.empty());
  ASSERT_EQ(s.plataforma.errores.size(), 1u);
  EXPECT_NE(s.plataforma.errores[0].find("log.zuk"), std::string::npos);
}

}  // namespace
}  // namespace zuk
