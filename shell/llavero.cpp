// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/llavero.h"

#include <qt6keychain/keychain.h>

#include <QFileInfo>
#include <QPointer>
#include <QTimer>
#include <memory>

namespace zuk {
namespace {

const QString kServicio = QStringLiteral("zuk");
constexpr int kEsperaMs = 5000;

QString qs(std::string_view s) {
  return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

// Where the session bus would be found: without one, asking would make D-Bus launch a
// bus and a keyring daemon of its own, which may greet the user with a dialog.
bool hayBusDeSesion() {
  if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")) return true;
  const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
  return !runtime.isEmpty() && QFileInfo::exists(runtime + QStringLiteral("/bus"));
}

RespuestaLlavero respuesta(QKeychain::Error error) {
  switch (error) {
    case QKeychain::NoError:
      return RespuestaLlavero::hecho;
    case QKeychain::EntryNotFound:
      return RespuestaLlavero::noEsta;
    default:
      return RespuestaLlavero::sinLlavero;
  }
}

// Starts the job on the next turn of the event loop and calls alTerminar once: with its
// outcome, or with sinLlavero when the time is up first.
void ejecuta(QObject& contexto, QKeychain::Job* job,
             std::function<void(RespuestaLlavero, QKeychain::Job&)> alTerminar) {
  auto respondido = std::make_shared<bool>(false);
  auto alFin = std::make_shared<decltype(alTerminar)>(std::move(alTerminar));
  job->setAutoDelete(true);
  QObject::connect(job, &QKeychain::Job::finished, &contexto,
                   [respondido, alFin](QKeychain::Job* j) {
                     if (*respondido) return;
                     *respondido = true;
                     (*alFin)(respuesta(j->error()), *j);
                   });
  QTimer::singleShot(kEsperaMs, &contexto, [respondido, alFin, job = QPointer(job)] {
    if (*respondido || !job) return;
    *respondido = true;
    (*alFin)(RespuestaLlavero::sinLlavero, *job);
  });
  QTimer::singleShot(0, job, [job] { job->start(); });
}

}  // namespace

void Llavero::lee(std::string_view clave,
                  std::function<void(RespuestaLlavero, std::string)> alLeer) {
  if (!hayBusDeSesion()) {
    QTimer::singleShot(0, &contexto_,
                       [alLeer = std::move(alLeer)] { alLeer(RespuestaLlavero::sinLlavero, {}); });
    return;
  }
  auto* job = new QKeychain::ReadPasswordJob(kServicio);
  job->setKey(qs(clave));
  ejecuta(contexto_, job, [alLeer = std::move(alLeer)](RespuestaLlavero r, QKeychain::Job& j) {
    const auto& lectura = static_cast<QKeychain::ReadPasswordJob&>(j);
    alLeer(r, r == RespuestaLlavero::hecho ? lectura.textData().toStdString() : std::string());
  });
}

void Llavero::guarda(std::string_view clave, std::string_view secreto,
                     std::function<void(RespuestaLlavero)> alGuardar) {
  if (!hayBusDeSesion()) {
    QTimer::singleShot(0, &contexto_, [alGuardar = std::move(alGuardar)] {
      alGuardar(RespuestaLlavero::sinLlavero);
    });
    return;
  }
  QKeychain::Job* job = nullptr;
  if (secreto.empty()) {
    job = new QKeychain::DeletePasswordJob(kServicio);
  } else {
    auto* escritura = new QKeychain::WritePasswordJob(kServicio);
    escritura->setTextData(qs(secreto));
    job = escritura;
  }
  job->setKey(qs(clave));
  ejecuta(contexto_, job, [alGuardar = std::move(alGuardar)](RespuestaLlavero r, QKeychain::Job&) {
    alGuardar(r);
  });
}

}  // namespace zuk
