// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/envio_datos.h"

#include "engine/lineas.h"
#include "knowledge/estadisticas.h"
#include "resources/frases.h"

namespace zuk {

// Builds the mail that carries the conversation log and sends it, one upload at a time. A click
// leads to a question, a yes to reading log.zuk, and the composed mail goes to the transport,
// whose outcome returns through termina. The collection address is sender, recipient and Reply-To
// alike, so the mail goes from that address to itself.
CorreoSaliente componeEnvio(const ConfiguracionServicios& c, std::string log) {
  CorreoSaliente m;
  m.servidor = c.servidorCorreo;
  m.puerto = c.puertoEnvio();
  m.saludo = c.identidadSaludo;
  m.remitente = c.direccionRecogida;
  m.destinatario = c.direccionRecogida;
  m.cabeceras = "From: \"Vexo\" <" + c.direccionRecogida + ">\r\nTo: <" + c.direccionRecogida +
                ">\r\nReply-To: <" + c.direccionRecogida +
                ">\r\nSubject: Conversacion de Zuk version: " + std::string(kTextoVersion) +
                "\r\nDate: 1/1/2001\r\nX-Mailer: no\r\n";
  m.cuerpo = std::string(frase(Frase::envioCuerpo)) + "\r\n";
  m.juego = kJuegoEnvio;
  m.adjunto = std::move(log);
  m.nombreAdjunto = "log.zuk";
  m.cifrado = c.envioCifrado();
  m.certificados = c.certificados;
  m.limite = c.limite();
  return m;
}

void EnvioDatos::Label20Click() {
  if (enCurso_) return;
  servicios_.confirma(frase(Frase::envioPregunta), vida_.guarda([this](bool si) {
    // The answer comes later, when another upload may have begun, so enCurso_ is tested again
    // here.
    if (si && !enCurso_) NMConnect();
  }));
}

void EnvioDatos::NMConnect() {
  const std::string ruta = dirdatos_ + "/log.zuk";
  auto log = leeFichero(ruta);
  if (!log) {
    plataforma_.error(frase(Frase::errorLeeRegistro, {ruta}));
    return;
  }
  // Set only once the log is read: after a failed read no outcome would come to clear it, and
  // later clicks would be ignored.
  enCurso_ = true;
  transporte_.envia(componeEnvio(configuracion_, std::move(*log)),
                    vida_.guarda([this](FinEnvio fin) { termina(fin); }));
}

void EnvioDatos::termina(FinEnvio fin) {
  enCurso_ = false;
  if (fin == FinEnvio::aceptado) {
    salida_.escribecad(frase(Frase::envioGracias));
  } else if (fin == FinEnvio::fallaConexion) {
    salida_.escribecad(frase(Frase::envioError));
  } else if (fin == FinEnvio::sinCifrado) {
    salida_.escribecad(frase(Frase::envioSinCifrado));
  }
}

}  // namespace zuk
