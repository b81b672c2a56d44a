#include "shell/escritorio/aplicacion.h"

#include <QApplication>
#include <QIcon>
#include <QMessageBox>
#include <iostream>

#include "shell/arte/arte.h"
#include "shell/escritorio/escritorio.h"
#include "shell/escritorio/fuentes.h"
#include "shell/red/escucha_remota.h"

namespace zuk {

void eligePlataformaGrafica() {
  if (qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) return;
  if (qEnvironmentVariableIsEmpty("DISPLAY")) return;
  qputenv("QT_QPA_PLATFORM", "xcb");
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
  escritorio.arranca(presentacion, arranque.motor);
  const int estado = QApplication::exec();
  escritorio.sesion().cierra();
  return estado;
}

}  // namespace zuk
