// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/llavero.h"

#include <qt6keychain/keychain.h>

#include <QEventLoop>
#include <QTimer>

namespace zuk {
namespace {

const QString kServicio = QStringLiteral("zuk");
constexpr int kEsperaMs = 5000;

// Runs the job to its end (or to the time limit) and returns its error.
QKeychain::Error ejecuta(QKeychain::Job& job) {
  job.setAutoDelete(false);
  QEventLoop bucle;
  bool terminado = false;
  QObject::connect(&job, &QKeychain::Job::finished, &bucle, [&] {
    terminado = true;
    bucle.quit();
  });
  QTimer::singleShot(kEsperaMs, &bucle, &QEventLoop::quit);
  job.start();
  if (!terminado) bucle.exec();
  return terminado ? job.error() : QKeychain::OtherError;
}

}  // namespace

bool Llavero::disponible() {
  if (!disponible_) {
    QKeychain::ReadPasswordJob job(kServicio);
    job.setKey(QStringLiteral("prueba-de-llavero"));
    const auto error = ejecuta(job);
    disponible_ = error == QKeychain::NoError || error == QKeychain::EntryNotFound;
  }
  return *disponible_;
}

std::optional<std::string> Llavero::lee(std::string_view clave) {
  if (!disponible()) return std::nullopt;
  QKeychain::ReadPasswordJob job(kServicio);
  job.setKey(QString::fromUtf8(clave.data(), static_cast<qsizetype>(clave.size())));
  if (ejecuta(job) != QKeychain::NoError) return std::nullopt;
  return job.textData().toStdString();
}

bool Llavero::guarda(std::string_view clave, std::string_view secreto) {
  if (!disponible()) return false;
  QKeychain::WritePasswordJob job(kServicio);
  job.setKey(QString::fromUtf8(clave.data(), static_cast<qsizetype>(clave.size())));
  job.setTextData(QString::fromUtf8(secreto.data(), static_cast<qsizetype>(secreto.size())));
  return ejecuta(job) == QKeychain::NoError;
}

}  // namespace zuk
