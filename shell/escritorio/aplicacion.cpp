#include "shell/escritorio/aplicacion.h"

#include <xcb/xcb.h>

#include <QApplication>
#include <QIcon>
#include <QMessageBox>
#include <iostream>
#include <memory>

#include "shell/arte/arte.h"
#include "shell/escritorio/escritorio.h"
#include "shell/escritorio/fuentes.h"
#include "shell/red/escucha_remota.h"
#include "shell/senales.h"

namespace zuk {

namespace {

// Qt ends the program when its platform cannot connect; ask the X server first.
bool respondeServidorX() {
  if (qEnvironmentVariableIsEmpty("DISPLAY")) return false;
  xcb_connection_t* conexion = xcb_connect(nullptr, nullptr);
  const bool responde = xcb_connection_has_error(conexion) == 0;
  xcb_disconnect(conexion);
  return responde;
}

}  // namespace

bool eligePlataformaGrafica() {
  const bool x = respondeServidorX();
  if (!x && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) return false;
  if (qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) return true;
  if (x) {
    qputenv("QT_QPA_PLATFORM", "xcb");
    return true;
  }
  qputenv("QT_QPA_PLATFORM", "wayland");
  // Pure Wayland: the compositor places the windows and may not clip them; Qt's notes
  // about what it cannot do there are no concern of the user's.
  if (!qEnvironmentVariableIsSet("QT_LOGGING_RULES")) {
    qputenv("QT_LOGGING_RULES", "qt.qpa.wayland*=false");
  }
  return true;
}

void errorDeArranque(const std::string& mensajeUtf8) {
  QMessageBox::critical(nullptr, QStringLiteral("Zuk 2001"), QString::fromStdString(mensajeUtf8));
}

int ejecutaEscritorio(const ArranqueEscritorio& arranque, Aleatorio& aleatorio,
                      ConfiguracionServicios servicios) {
  QApplication::setWindowIcon(QIcon(rutaArte(QStringLiteral("zuk"))));
  preparaFuentes();
  auto* presentacion = new TSplashForm();
  presentacion->muestra();
  Escritorio escritorio(arranque.dirdatos, aleatorio, std::move(servicios));
  EscuchaRemota escucha(escritorio.sesion());
  if (arranque.escucha) {
    std::string error;
    if (!escucha.escucha(*arranque.escucha, error)) {
      presentacion->close();
      errorDeArranque(error);
      return 1;
    }
    std::cerr << "zuk: escucho en 127.0.0.1:" << escucha.puerto() << std::endl;
  }
  QObject::connect(qApp, &QCoreApplication::aboutToQuit, &escritorio.form1(),
                   [&escritorio] { escritorio.sesion().cierra(); });
  // Once the knowledge is in, and before a window shows that a session manager could
  // signal, a signal closes the program as the window's close does, saving.
  std::unique_ptr<SenalesDelBucle> senales;
  escritorio.arranca(presentacion, {arranque.motor, arranque.primeraVez}, [&senales] {
    senales = std::make_unique<SenalesDelBucle>([] { QCoreApplication::quit(); });
  });
  const int estado = QApplication::exec();
  escritorio.sesion().cierra();
  // Settings and knowledge that could not be saved were reported; the status says so too.
  return estado != 0 ? estado : (escritorio.sesion().guardadoFallido() ? 1 : 0);
}

}  // namespace zuk
