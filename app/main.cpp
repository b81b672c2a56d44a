// SPDX-License-Identifier: GPL-3.0-or-later
// zuk: the options, the data directory, then the desktop or the console.
#include <QCoreApplication>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "app/directorio_datos.h"
#include "app/opciones_linea.h"
#include "engine/aleatorio.h"
#include "engine/cp1252.h"
#include "engine/fichero_patrones.h"
#include "engine/revisa.h"
#include "knowledge/version.h"
#include "resources/frases.h"
#include "services/configuracion_servicios.h"
#include "shell/consola/consola.h"
#include "shell/senales.h"
#if ZUK_ESCRITORIO
#include <QApplication>

#include "shell/escritorio/aplicacion.h"
#include "shell/ventanas/traduccion_qt.h"
#endif

namespace {

// Takes a run from the command line to its exit status, leaving at the earliest point that can
// answer. Help, version and the check of a named pattern file end before the data directory is
// touched; the default check and the conversions need only that directory. Statistics, console and
// desktop also get a Qt application, the random generator and the services. An error that makes
// main give up leaves through falla.
int falla(const std::string& mensajeUtf8, int estado) {
  std::cerr << "zuk: " << mensajeUtf8 << std::endl;
  return estado;
}

// Tests whether a seed was given, not its value, so --semilla 0 counts as a seed.
std::unique_ptr<zuk::Aleatorio> generador(const zuk::OpcionesLinea& o) {
  return o.semilla ? std::make_unique<zuk::Aleatorio>(*o.semilla)
                   : std::make_unique<zuk::Aleatorio>();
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
  // A bare --revisa arrives as an empty string and waits for the data directory, whose bot.qzml is
  // checked further down.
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
    // analizaOpciones refuses both options together, so one test decides. An empty error means
    // success, whether or not there was a warning.
    error = opciones->cod ? zuk::convierteCod(dir, aviso) : zuk::convierteDecod(dir);
    if (!aviso.empty()) std::cerr << "zuk: " << zuk::aUtf8Visible(aviso) << std::endl;
    return error.empty() ? 0 : falla(zuk::aUtf8Visible(error), 1);
  }

#if ZUK_ESCRITORIO
  // The platform is chosen only when neither option has ruled the desktop out; a false answer
  // sends the run on to the console.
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
  // Not fatal: the run goes on with what cargaServicios returned.
  if (!errorServicios.empty())
    std::cerr << "Error: " << zuk::aUtf8Visible(errorServicios) << std::endl;

#if ZUK_ESCRITORIO
  if (escritorio) {
    return zuk::ejecutaEscritorio({dir, opciones->motor, opciones->escucha, datos->primerArranque},
                                  *aleatorio, std::move(servicios));
  }
#endif
  zuk::Consola consola(dir, *aleatorio, std::move(servicios));
  if (opciones->estadisticas) return consola.muestraEstadisticas();
  // opciones->consola is false here when the console stands in for the desktop.
  return consola.ejecuta({opciones->traza, opciones->escucha, opciones->consola});
}
