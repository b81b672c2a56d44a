// SPDX-License-Identifier: GPL-3.0-or-later
// The upload end to end: the services, the libcurl transport and a real aiosmtpd, plain
// and with STARTTLS; a small SMTP server of our own that refuses the mail.
#include <gtest/gtest.h>

#include "tests/red/apoyo_red.h"

namespace zuk::prueba {
namespace {

using namespace std::chrono_literals;

const std::string kGracias = "gracias por tu aportacion.";
const std::string kError =
    "se produjo un error en el envio, asegurate de estar conectado a internet y vuelve a "
    "intentarlo.";
const std::string kSinCifrado =
    "no he podido cifrar la conexion con el servidor de envio, asi que no he mandado nada. si "
    "ese servidor no admite cifrado, elige otro en \xAB"
    "cifrado\xBB de la seccion [envio] de servicios.conf (starttls, tls o ninguno).";

// Reads a stored mail with Python's own parser: the headers, the body's type and text,
// and the attachment written to a file of its own.
const char* const kLector = R"(
import sys, email
from email import policy
m = email.message_from_binary_file(open(sys.argv[1], 'rb'), policy=policy.compat32)
for h in ('From', 'To', 'Reply-To', 'Date', 'X-Mailer', 'X-MailFrom'):
    print(h + '=' + str(m[h]))
raw = open(sys.argv[1], 'rb').read().decode('latin-1')
print('SubjectRaw=[' + raw.split('Subject: ', 1)[1].split('\n', 1)[0] + ']')
for p in m.walk():
    if p.get_content_maintype() == 'multipart':
        continue
    if p.get_filename():
        print('Adjunto=' + p.get_filename())
        open(sys.argv[2], 'wb').write(p.get_payload(decode=True))
    else:
        print('Cuerpo=' + p.get_content_type() + ';' + str(p.get_content_charset()))
        print('Texto=' + p.get_payload(decode=True).decode(p.get_content_charset()).strip())
)";

std::vector<std::string> subeLog(SesionPrueba& s) {
  s.respuestas();
  s.nucleo->envio.Label20Click();
  EXPECT_TRUE(
      esperaHasta(s, [&] { return s.plataforma.entregas.empty() && !s.nucleo->envio.enCurso(); }));
  return s.respuestas();
}

// Plain text unless the test asks for more: most servers here are plain ones.
std::unique_ptr<SesionPrueba> sesionEnvio(std::uint16_t puerto, const std::string& ca = "",
                                          const char* cifrado = "ninguno") {
  auto c = serviciosLocales();
  c.puertoCorreo = std::to_string(puerto);
  c.cifradoCorreo = cifrado;
  c.certificados = ca;
  c.direccionRecogida = "recogida@zuk.example";
  c.identidadSaludo = "equipo.zuk.example";
  auto s = sesionRed(c);
  // A log that holds every byte value, dot lines and "From " lines.
  std::string log = "Usuario > hola\r\n.\r\nFrom here\r\n..\r\n";
  for (int b = 0; b < 256; ++b) log += static_cast<char>(b);
  escribe(s->dir.fichero("log.zuk"), log);
  return s;
}

TEST(EnvioPeers, TheLogReachesTheMailHostAsDescribed) {
  for (const bool tls : {false, true}) {
    Aiosmtpd smtp(tls);
    ASSERT_TRUE(smtp.listo()) << tls;
    auto s = sesionEnvio(smtp.puerto(), smtp.ca(), tls ? "starttls" : "ninguno");
    const std::string log = lee(s->dir.fichero("log.zuk"));
    EXPECT_EQ(subeLog(*s), std::vector<std::string>{kGracias}) << tls;
    const auto recibidos = smtp.recibidos();
    ASSERT_EQ(recibidos.size(), 1u) << tls;
    const std::string adjunto = smtp.dir().fichero("adjunto");
    const std::string leido = salidaDe({"/usr/bin/python3", "-c", kLector, recibidos[0], adjunto});
    for (const std::string linea :
         {"From=\"Vexo\" <recogida@zuk.example>", "To=<recogida@zuk.example>",
          "Reply-To=<recogida@zuk.example>", "Date=1/1/2001", "X-Mailer=no",
          "X-MailFrom=recogida@zuk.example", "Adjunto=log.zuk", "Cuerpo=text/plain;windows-1252",
          "Texto=Conversaci\xC3\xB3n enviada automaticamente por zuk"}) {
      EXPECT_NE(leido.find(linea + "\n"), std::string::npos) << linea << "\n" << leido;
    }
    EXPECT_NE(
        leido.find("SubjectRaw=[Conversacion de Zuk version: 1.1b6" + std::string(28, ' ') + "]"),
        std::string::npos)
        << leido;
    EXPECT_EQ(lee(adjunto), log) << "the attachment decodes to log.zuk byte for byte";
  }
}

TEST(EnvioPeers, WithoutAVerifiedUpgradeNothingIsSent) {
  // An unverified certificate, and a server that offers no STARTTLS at all.
  for (const bool tls : {true, false}) {
    Aiosmtpd smtp(tls);
    ASSERT_TRUE(smtp.listo());
    auto s = sesionEnvio(smtp.puerto(), "", "starttls");
    EXPECT_EQ(subeLog(*s), std::vector<std::string>{kSinCifrado}) << tls;
    EXPECT_TRUE(smtp.recibidos().empty()) << tls;
  }
}

TEST(EnvioPeers, NoConnectionIsSaidAndARefusedMailIsSilent) {
  auto rechazo = sesionEnvio(puertoLibre());
  EXPECT_EQ(subeLog(*rechazo), std::vector<std::string>{kError});

  ServidorPropio mudo([](int, const std::atomic<bool>& parada) { duerme(10s, parada); });
  auto espera = sesionEnvio(mudo.puerto());
  EXPECT_EQ(subeLog(*espera), std::vector<std::string>{kError});

  // A mail host that greets and then refuses the recipient; it keeps the greeting it got.
  std::mutex m;
  std::string saludo;
  ServidorPropio niega([&](int fd, const std::atomic<bool>& parada) {
    envia(fd, "220 niega.example ESMTP\r\n");
    for (;;) {
      const std::string orden = leeHasta(fd, "\r\n", 3s, parada);
      if (orden.empty()) return;
      if (orden.rfind("EHLO", 0) == 0) {
        const std::lock_guard<std::mutex> c(m);
        saludo = orden;
        envia(fd, "250 niega.example\r\n");
      } else if (orden.rfind("RCPT", 0) == 0) {
        envia(fd, "550 no such user\r\n");
      } else if (orden.rfind("QUIT", 0) == 0) {
        envia(fd, "221 adios\r\n");
        return;
      } else {
        envia(fd, "250 ok\r\n");
      }
    }
  });
  auto negado = sesionEnvio(niega.puerto());
  EXPECT_TRUE(subeLog(*negado).empty());
  EXPECT_EQ(niega.conexiones(), 1);
  const std::lock_guard<std::mutex> c(m);
  EXPECT_EQ(saludo, "EHLO equipo.zuk.example\r\n") << "the greeting identity of the settings";
}

}  // namespace
}  // namespace zuk::prueba
