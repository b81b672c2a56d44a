// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/escritorio/aplicacion.h"

#include <sys/stat.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <QApplication>
#include <QIcon>
#include <QMessageBox>
#include <QPixmap>
#include <array>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "shell/arte/anticipo.h"
#include "shell/arte/arte.h"
#include "shell/escritorio/escritorio.h"
#include "shell/escritorio/fuentes.h"
#include "shell/escritorio/ventana_principal.h"
#include "shell/red/escucha_remota.h"
#include "shell/reserva_datos.h"
#include "shell/senales.h"
#include "shell/ventanas/presentacion.h"

namespace zuk {

namespace {

// The sizes Qt gives the window manager of a scalable window icon, drawn ahead.
constexpr std::array kTamanosIcono{QSize(16, 16), QSize(32, 32), QSize(64, 64), QSize(128, 128)};

QIcon iconoZuk() {
  QIcon icono;
  for (const QSize& s : kTamanosIcono) {
    icono.addPixmap(QPixmap::fromImage(arte::imagen(QStringLiteral("zuk"), s)));
  }
  return icono;
}

// The pictures of the splash, the window icon and the skin, drawn while the fonts are
// looked at and the splash is built.
void anticipaDibujos() {
  const qreal dpr = qApp->devicePixelRatio();
  std::vector<arte::Encargo> encargos{{QStringLiteral("presentacion"), kDibujoPresentacion, dpr},
                                      {QStringLiteral("piel"), kTamanoPrincipal}};
  for (const QSize& s : kTamanosIcono) encargos.push_back({QStringLiteral("zuk"), s});
  arte::anticipa(encargos);
}

// Qt ends the program when its platform cannot connect; ask the X server first.
bool respondeServidorX() {
  if (qEnvironmentVariableIsEmpty("DISPLAY")) return false;
  xcb_connection_t* conexion = xcb_connect(nullptr, nullptr);
  const bool responde = xcb_connection_has_error(conexion) == 0;
  xcb_disconnect(conexion);
  return responde;
}

// Qt wants the session's runtime directory and, when it is not set, makes one in /tmp
// with a warning. The same private directory, made here, keeps such a start quiet; one
// that is not ours alone is left to Qt.
void preparaDirEjecucion() {
  if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) return;
  const std::string dir = "/tmp/runtime-zuk-" + std::to_string(::getuid());
  ::mkdir(dir.c_str(), 0700);
  struct stat st {};
  if (::lstat(dir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::getuid() ||
      (st.st_mode & 077) != 0) {
    return;
  }
  qputenv("XDG_RUNTIME_DIR", QByteArray::fromStdString(dir));
}

}  // namespace

bool eligePlataformaGrafica() {
  const bool x = respondeServidorX();
  if (!x && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) return false;
  preparaDirEjecucion();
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

void anticipaEscritorio() { arte::anticipaFuentes(); }

void errorDeArranque(const std::string& mensajeUtf8) {
  QMessageBox::critical(nullptr, QStringLiteral("Zuk 2001"), QString::fromStdString(mensajeUtf8));
}

int ejecutaEscritorio(const ArranqueEscritorio& arranque, Aleatorio& aleatorio,
                      ConfiguracionServicios servicios) {
  if (!ocupaDirectorio(arranque.dirdatos)) {
    const std::string mensaje = directorioEnMarcha(arranque.dirdatos);
    errorDeArranque(mensaje);
    std::cerr << "zuk: " << mensaje << std::endl;
    return 1;
  }
  anticipaDibujos();
  preparaFuentes();
  QApplication::setWindowIcon(iconoZuk());
  auto* presentacion = new TSplashForm();
  presentacion->muestra();
  Escritorio escritorio(arranque.dirdatos, aleatorio, std::move(servicios));
  EscuchaRemota escucha(escritorio.conversacion());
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
