// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/apertura.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QUrl>
#include <ctime>
#include <string>

#include "engine/cp1252.h"

namespace zuk {
namespace {

// Exit codes of the opener's watcher (below) beyond xdg-open's own 0 to 4.
constexpr int kSigueAbierto = 100;  // the opener still ran when the watcher stopped waiting
constexpr int kNoArranca = 101;

ResultadoApertura bien() { return {true, ""}; }
ResultadoApertura mal(std::string motivo) { return {false, std::move(motivo)}; }

// Runs xdg-open on the target and says how it went. xdg-open may hand the target to a
// handler and end, or run the handler itself until it closes: a watcher process waits
// for it up to a second and a half, then leaves it running on its own (orphaned, so
// nothing is left to reap) and reports that it was still running, which counts as
// opened. Only async-signal-safe calls run between fork and exec.
ResultadoApertura conElAbridor(const QString& abridor, const QString& destino) {
  const std::string programa = abridor.toStdString();
  const std::string argumento = destino.toStdString();
  const pid_t vigia = ::fork();
  if (vigia < 0) return mal("no se pudo arrancar");
  if (vigia == 0) {
    const pid_t hijo = ::fork();
    if (hijo < 0) ::_exit(kNoArranca);
    if (hijo == 0) {
      // The opener neither reads the user's lines nor writes into the conversation.
      const int nulo = ::open("/dev/null", O_RDWR);
      if (nulo >= 0) {
        ::dup2(nulo, STDIN_FILENO);
        ::dup2(nulo, STDOUT_FILENO);
        ::dup2(nulo, STDERR_FILENO);
      }
      ::setsid();
      char* const argv[] = {const_cast<char*>(programa.c_str()),
                            const_cast<char*>(argumento.c_str()), nullptr};
      ::execv(argv[0], argv);
      ::_exit(kNoArranca);
    }
    for (int i = 0; i < 150; ++i) {
      int estado = 0;
      if (::waitpid(hijo, &estado, WNOHANG) == hijo) {
        ::_exit(WIFEXITED(estado) ? WEXITSTATUS(estado) : 4);
      }
      const timespec espera{0, 10'000'000};
      ::nanosleep(&espera, nullptr);
    }
    ::_exit(kSigueAbierto);
  }
  int estado = 0;
  while (::waitpid(vigia, &estado, 0) < 0 && errno == EINTR) {
  }
  const int codigo = WIFEXITED(estado) ? WEXITSTATUS(estado) : kNoArranca;
  switch (codigo) {
    case 0:
    case kSigueAbierto:
      return bien();
    case 2:
      return mal("no existe");
    case 3:
      return mal("no hay programa para abrirlo");
    case kNoArranca:
      return mal("no se pudo arrancar");
    default:
      return mal("no se pudo abrir");
  }
}

}  // namespace

std::optional<QUrl> direccionSegura(std::string_view direccionCp1252) {
  const QString d = QString::fromStdString(aUtf8(direccionCp1252)).trimmed();
  const QUrl url(d, QUrl::StrictMode);
  if (!url.isValid()) return std::nullopt;
  const QString esquema = url.scheme();
  const bool web = (esquema == QLatin1String("http") || esquema == QLatin1String("https")) &&
                   !url.host().isEmpty();
  const bool correo = esquema == QLatin1String("mailto") && !url.path().isEmpty();
  if (!web && !correo) return std::nullopt;
  return url;
}

ResultadoApertura abreDireccionSegura(std::string_view direccionCp1252) {
  const auto url = direccionSegura(direccionCp1252);
  if (!url) return mal("no es una direcci\xF3n v\xE1lida");
  const QString abridor = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
  if (abridor.isEmpty()) return mal("no hay programa para abrirlo");
  return conElAbridor(abridor, url->toString(QUrl::FullyEncoded));
}

ResultadoApertura abreDestino(std::string_view destinoCp1252) {
  const QString d = QString::fromStdString(aUtf8(destinoCp1252)).trimmed();
  if (d.isEmpty()) return mal("no dice qu\xE9 abrir");
  const QFileInfo fichero(d);
  if (fichero.isFile() && fichero.isExecutable()) {
    return QProcess::startDetached(fichero.absoluteFilePath(), {}) ? bien()
                                                                   : mal("no se pudo arrancar");
  }
  // A one-letter scheme would be a drive ("c:\..."), which names nothing here.
  const QUrl direccion(d, QUrl::StrictMode);
  const bool esDireccion = direccion.isValid() && direccion.scheme().size() > 1;
  if (fichero.exists() || esDireccion) {
    const QString abridor = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (abridor.isEmpty()) return mal("no hay programa para abrirlo");
    return conElAbridor(abridor, fichero.exists() ? fichero.absoluteFilePath() : d);
  }
  if (!d.contains(QLatin1Char('/')) && !d.contains(QLatin1Char('\\'))) {
    const QString programa = QStandardPaths::findExecutable(d);
    if (!programa.isEmpty()) {
      return QProcess::startDetached(programa, {}) ? bien() : mal("no se pudo arrancar");
    }
  }
  return mal("no existe");
}

}  // namespace zuk
