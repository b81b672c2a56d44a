#include "services/envio_datos.h"

#include "engine/lineas.h"
#include "knowledge/estadisticas.h"

namespace zuk {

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
  m.cuerpo = std::string(kCuerpoEnvio) + "\r\n";
  m.juego = kJuegoEnvio;
  m.adjunto = std::move(log);
  m.nombreAdjunto = "log.zuk";
  m.certificados = c.certificados;
  m.limite = c.limite();
  return m;
}

void EnvioDatos::Label20Click() {
  if (enCurso_) return;
  servicios_.confirma(
      "Se enviar\xE1n a Ferrovane las estad\xEDsticas y di\xE1logos mantenidos con Zuk para la "
      "depuraci\xF3n y mejora de la mente del programa. Estos patrones y conversaciones son de "
      "gran utilidad para las pr\xF3ximas versiones. Si deseas continuar pulsa, S\xED.",
      [this](bool si) {
        if (si && !enCurso_) NMConnect();
      });
}

void EnvioDatos::NMConnect() {
  const std::string ruta = dirdatos_ + "/log.zuk";
  auto log = leeFichero(ruta);
  if (!log) {
    plataforma_.error("No se puede leer el registro " + ruta + ".");
    return;
  }
  enCurso_ = true;
  transporte_.envia(componeEnvio(configuracion_, std::move(*log)),
                    [this](FinEnvio fin) { termina(fin); });
}

void EnvioDatos::termina(FinEnvio fin) {
  enCurso_ = false;
  if (fin == FinEnvio::aceptado) {
    salida_.escribecad("Gracias por tu aportaci\xF3n.");
  } else if (fin == FinEnvio::fallaConexion) {
    salida_.escribecad(
        "Se produjo un error en el envio, asegurate de estar conectado a internet y vuelve a "
        "intentarlo.");
  }
}

}  // namespace zuk
