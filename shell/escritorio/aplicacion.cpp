#include "shell/escritorio/aplicacion.h"

#include <QApplication>
#include <QIcon>
#include <QMessageBox>

#include "shell/arte/arte.h"
#include "shell/escritorio/escritorio.h"
#include "shell/escritorio/fuentes.h"

namespace zuk {

void eligePlataformaGrafica() {
  if (qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) return;
  if (qEnvironmentVariableIsEmpty("DISPLAY")) return;
  qputenv("QT_QPA_PLATFORM", "xcb");
}

void errorDeArranque(const std::string& mensajeUtf8) {
  QMessageBox::critical(nullptr, QStringLiteral("Zuk 2001"), QString::fromStdString(mensajeUtf8));
}

int ejecutaEscritorio(const std::string& dirdatos, bool motor, Aleatorio& aleatorio,
                      ConfiguracionServicios servicios) {
  QApplication::setWindowIcon(QIcon(rutaArte(QStringLiteral("zuk"))));
  preparaFuentes();
  auto* presentacion = new TSplashForm();
  presentacion->muestra();
  Escritorio escritorio(dirdatos, aleatorio, std::move(servicios));
  QObject::connect(qApp, &QCoreApplication::aboutToQuit, &escritorio.form1(),
                   [&escritorio] { escritorio.sesion().cierra(); });
  escritorio.arranca(presentacion, motor);
  const int estado = QApplication::exec();
  escritorio.sesion().cierra();
  return estado;
}

}  // namespace zuk
