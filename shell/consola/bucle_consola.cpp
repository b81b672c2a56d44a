// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/consola/bucle_consola.h"

#include <unistd.h>

#include <QCoreApplication>
#include <array>
#include <csignal>
#include <cstdio>
#include <iostream>

#include "engine/cp1252.h"
#include "shell/senales.h"

namespace zuk {
namespace {

void escribeLinea(std::ostream& os, const std::string& cp1252) {
  os << aUtf8Visible(cp1252) << '\n';
  os.flush();
}

}  // namespace

BucleConsola::BucleConsola(Sesion& sesion, Conversacion& conversacion, bool traza,
                           std::function<void()> trasSaludo)
    : sesion_(sesion), conversacion_(conversacion), trasSaludo_(std::move(trasSaludo)) {
  conversacion_.escrituras().suscribe([](const std::string& linea) { escribeLinea(std::cout, linea); });
  if (traza) {
    conversacion_.trazas().suscribe([](const Traza& t) {
      std::cerr << "traza: " << t.paso << '\t' << aUtf8Visible(t.detalle) << std::endl;
    });
  }
}

int BucleConsola::ejecuta() {
  std::signal(SIGPIPE, SIG_IGN);
  // A signal during start-up ends it at once (shell/senales.h); from here on the
  // conversation ends through the one shutdown, which saves.
  sesion_.arranca();
  if (trasSaludo_) trasSaludo_();
  senales_ = std::make_unique<SenalesDelBucle>([this] { termina(); });
  QObject::connect(&correo_, &QTimer::timeout, this, [this] { conversacion_.correoTimer(); });
  correo_.start(60000);
  if (const int fd = conversacion_.vigia().descriptor(); fd >= 0) {
    conversacion_.vigia().porEventos();
    vigia_ = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read);
    QObject::connect(vigia_.get(), &QSocketNotifier::activated, this,
                     [this] { conversacion_.vigia().leeAhora(); });
  }
  entrada_ = std::make_unique<QSocketNotifier>(STDIN_FILENO, QSocketNotifier::Read);
  QObject::connect(entrada_.get(), &QSocketNotifier::activated, this, [this] { leeEntrada(); });
  QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this,
                   [this] { sesion_.cierra(); });
  const int estado = QCoreApplication::exec();
  sesion_.cierra();
  // Settings and knowledge that could not be saved were reported; the status says so too.
  return estado != 0 ? estado : (sesion_.guardadoFallido() ? 1 : 0);
}

void BucleConsola::leeEntrada() {
  std::array<char, 65536> bloque{};
  const ssize_t n = ::read(STDIN_FILENO, bloque.data(), bloque.size());
  if (n > 0) {
    despacha(lector_.anade({bloque.data(), static_cast<std::size_t>(n)}));
    return;
  }
  if (n < 0 && errno == EINTR) return;
  // End of input: the last line counts without its line break.
  if (auto ultima = lector_.termina()) despacha({std::move(*ultima)});
  terminaAlAcabar();
}

void BucleConsola::terminaAlAcabar() {
  if (entrada_) entrada_->setEnabled(false);
  if (!conversacion_.resultadosPendientes()) {
    termina();
    return;
  }
  correo_.stop();  // no new periodic check: only what is under way is waited for
  QObject::connect(&pendientes_, &QTimer::timeout, this, [this] {
    if (!conversacion_.resultadosPendientes()) termina();
  });
  pendientes_.start(10);
}

void BucleConsola::despacha(const std::vector<LectorLineas::Linea>& lineas) {
  for (const auto& l : lineas) {
    if (sesion_.cerrada()) return;
    conversacion_.txtentradaKeyPress(lineaDesdeUtf8(l.texto), l.cortada);
  }
}

void BucleConsola::termina() {
  if (entrada_) entrada_->setEnabled(false);
  QCoreApplication::quit();
}

}  // namespace zuk
