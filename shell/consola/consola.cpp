// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/consola/consola.h"

#include <QCoreApplication>
#include <iostream>

#include "engine/cp1252.h"
#include "resources/frases.h"
#include "shell/consola/bucle_consola.h"
#include "shell/red/escucha_remota.h"
#include "shell/reserva_datos.h"

namespace zuk {
namespace {

int falla(const std::string& mensajeUtf8) {
  std::cerr << "zuk: " << mensajeUtf8 << std::endl;
  return 1;
}

}  // namespace

Consola::Consola(const std::string& dirdatos, Aleatorio& aleatorio,
                 ConfiguracionServicios servicios)
    : transporte_(sistema_),
      nucleo_(dirdatos, {sistema_, pantalla_}, aleatorio, std::move(servicios),
              {sistema_, transporte_}),
      sesion_(nucleo_),
      conversacion_(nucleo_, sesion_) {
  sistema_.conecta([this] {
    sesion_.cierra();
    QCoreApplication::quit();
  });
}

int Consola::muestraEstadisticas() {
  const std::string error = sesion_.cargadatos();
  if (!error.empty()) std::cerr << "Error: " << aUtf8Visible(error) << std::endl;
  const auto e = nucleo_.conocimiento.estadisticas();
  std::cout << "Experiencia: " << e.experiencia << "\n"
            << "Conc.  conocidos: " << e.conocidos << "\n"
            << "Adquiridos: " << e.adquiridos << "\n"
            << "Preg. sin resp.: " << e.sinRespuesta << "\n"
            << "Palabras no recon.: " << e.noReconocidas << "\n"
            << aUtf8(e.version) << std::endl;
  return 0;
}

int Consola::ejecuta(const Arranque& como) {
  lematizador_.emplace(std::string(kDirectorioHunspell), localeDelUsuario(),
                       LematizadorHunspell::Espera::hastaCargar);
  nucleo_.ponLematizador(&*lematizador_);
  if (!lematizador_->disponible()) {
    std::cerr << "zuk: " << aUtf8(frase(Frase::sinMorfologia, {desdeUtf8(kDirectorioHunspell)}))
              << std::endl;
  }
  if (!ocupaDirectorio(nucleo_.dirdatos)) return falla(directorioEnMarcha(nucleo_.dirdatos));
  if (!como.pedida) {
    std::cerr << "zuk: no hay pantalla; la conversación sigue en el terminal." << std::endl;
  }
  // Every line is printed as it is written: the transcript keeps only its latest lines.
  nucleo_.transcripcion.conservaSoloLaCola();
  EscuchaRemota escucha(conversacion_);
  if (como.escucha) {
    std::string error;
    if (!escucha.escucha(*como.escucha, error)) return falla(error);
    std::cerr << "zuk: escucho en 127.0.0.1:" << escucha.puerto() << std::endl;
  }
  BucleConsola bucle(sesion_, conversacion_, como.traza, [this] { lematizador_->empiezaCarga(); });
  return bucle.ejecuta();
}

}  // namespace zuk
