// SPDX-License-Identifier: GPL-3.0-or-later
// zuk: options, the data directory, then the desktop or the console.
#include <QCoreApplication>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/directorio_datos.h"
#include "app/opciones_linea.h"
#include "data/frases.h"
#include "engine/aleatorio.h"
#include "engine/cp1252.h"
#include "engine/fichero_patrones.h"
#include "engine/revisa.h"
#include "knowledge/version.h"
#include "services/configuracion_servicios.h"
#include "services/sesion.h"
#include "shell/consola.h"
#include "shell/morfologia/lematizador_hunspell.h"
#include "shell/plataforma_consola.h"
#include "shell/red/escucha_remota.h"
#include "shell/red/transporte_red.h"
#include "shell/senales.h"
#if ZUK_ESCRITORIO
#include <QApplication>

#include "shell/escritorio/aplicacion.h"
#include "shell/ventanas/traduccion_qt.h"
#endif

namespace {

using zuk::aUtf8;

int falla(const std::string& mensajeUtf8, int estado) {
  std::cerr << "zuk: " << mensajeUtf8 << std::endl;
  return estado;
}

std::string enMarcha(const std::string& dir) {
  return "ya hay otro Zuk en marcha con los datos de " + dir + "; ciérralo antes de abrir este.";
}

std::unique_ptr<zuk::Aleatorio> generador(const zuk::OpcionesLinea& o) {
  return o.semilla ? std::make_unique<zuk::Aleatorio>(*o.semilla)
                   : std::make_unique<zuk::Aleatorio>();
}

int muestraEstadisticas(zuk::Sesion& sesion) {
  const std::string error = sesion.cargadatos();
  if (!error.empty()) std::cerr << "Error: " << zuk::aUtf8Visible(error) << std::endl;
  const auto e = sesion.estadisticas();
  std::cout << "Experiencia: " << e.experiencia << "\n"
            << "Conc.  conocidos: " << e.conocidos << "\n"
            << "Adquiridos: " << e.adquiridos << "\n"
            << "Preg. sin resp.: " << e.sinRespuesta << "\n"
            << "Palabras no recon.: " << e.noReconocidas << "\n"
            << aUtf8(e.version) << std::endl;
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  zuk::protegeArranque();
  std::string error;
  const auto opciones = zuk::analizaOpciones({argv + 1, argv + argc}, error);
  if (!opciones) return falla(error, 2);
  if (opciones->ayuda) {
    std::cout << zuk::kAyuda;
    return 0;
  }
  if (opciones->version) {
    std::cout << "zuk " << zuk::kVersion << std::endl;
    return 0;
  }
  if (opciones->revisa && !opciones->revisa->empty()) {
    return zuk::ejecutaRevisa(*opciones->revisa, std::cout, std::cerr);
  }
  const auto datos = zuk::preparaDirectorioDatos(opciones->datos, error);
  if (!datos) return falla(error, 1);
  if (!datos->aviso.empty()) std::cerr << "zuk: " << datos->aviso << std::endl;
  if (datos->primerArranque) {
    std::cerr << "zuk: es la primera vez: guardo tus datos y lo que aprenda en " << datos->ruta
              << "." << std::endl;
  }
  const std::string& dir = datos->ruta;
  if (opciones->revisa) return zuk::ejecutaRevisa(dir + "/bot.qzml", std::cout, std::cerr);
  if (opciones->cod || opciones->decod) {
    std::string aviso;
    error = opciones->cod ? zuk::convierteCod(dir, aviso) : zuk::convierteDecod(dir);
    if (!aviso.empty()) std::cerr << "zuk: " << zuk::aUtf8Visible(aviso) << std::endl;
    return error.empty() ? 0 : falla(zuk::aUtf8Visible(error), 1);
  }

#if ZUK_ESCRITORIO
  const bool escritorio =
      !opciones->consola && !opciones->estadisticas && zuk::eligePlataformaGrafica();
  if (escritorio) zuk::anticipaEscritorio();
  const auto app = escritorio ? std::make_unique<QApplication>(argc, argv)
                              : std::make_unique<QCoreApplication>(argc, argv);
  if (escritorio) zuk::cargaTraduccionQt();
#else
  const auto app = std::make_unique<QCoreApplication>(argc, argv);
#endif
  QCoreApplication::setApplicationName(QStringLiteral("zuk"));
  auto aleatorio = generador(*opciones);
  std::string errorServicios;
  auto servicios = zuk::cargaServicios(dir, errorServicios);
  if (!errorServicios.empty())
    std::cerr << "Error: " << zuk::aUtf8Visible(errorServicios) << std::endl;

#if ZUK_ESCRITORIO
  if (escritorio) {
    if (!zuk::reservaDirectorio(dir)) {
      const std::string mensaje = enMarcha(dir);
      zuk::errorDeArranque(mensaje);
      return falla(mensaje, 1);
    }
    zuk::limpiaTemporales(dir);
    zuk::dicDelArranque(dir + "/dic.zuk");
    return zuk::ejecutaEscritorio({dir, opciones->motor, opciones->escucha, datos->primerArranque},
                                  *aleatorio, std::move(servicios));
  }
#endif

  // The platform first and the session after it: the session holds the platform, so it
  // is destroyed first, and the platform's hooks into the session are set only once the
  // session exists.
  // It outlives the session. Its dictionary loads once the persona has greeted; a line
  // that comes before the load has ended waits for it.
  std::optional<zuk::LematizadorHunspell> lematizador;
  if (!opciones->estadisticas) {
    lematizador.emplace(std::string(zuk::kDirectorioHunspell), zuk::localeDelUsuario(),
                        zuk::LematizadorHunspell::Espera::hastaCargar);
  }
  zuk::PlataformaConsola sistema;
  zuk::SinPantalla pantalla;
  zuk::TransporteRed transporte(sistema);
  zuk::Sesion sesion(dir, {sistema, pantalla}, *aleatorio, std::move(servicios),
                     {sistema, transporte});
  sistema.conecta([&sesion] {
    sesion.cierra();
    QCoreApplication::quit();
  });
  if (opciones->estadisticas) return muestraEstadisticas(sesion);
  sesion.ponLematizador(&*lematizador);
  if (!lematizador->disponible()) {
    std::cerr << "zuk: "
              << aUtf8(zuk::frase(zuk::Frase::sinMorfologia,
                                  {zuk::desdeUtf8(zuk::kDirectorioHunspell)}))
              << std::endl;
  }

  if (!zuk::reservaDirectorio(dir)) return falla(enMarcha(dir), 1);
  zuk::limpiaTemporales(dir);
  zuk::dicDelArranque(dir + "/dic.zuk");
  if (!opciones->consola) {
    std::cerr << "zuk: no hay pantalla; la conversación sigue en el terminal." << std::endl;
  }
  zuk::EscuchaRemota escucha(sesion);
  if (opciones->escucha) {
    if (!escucha.escucha(*opciones->escucha, error)) return falla(error, 1);
    std::cerr << "zuk: escucho en 127.0.0.1:" << escucha.puerto() << std::endl;
  }
  zuk::Consola consola(sesion, opciones->traza, [&lematizador] { lematizador->empiezaCarga(); });
  return consola.ejecuta();
}
