#include "shell/consola.h"

#include <unistd.h>

#include <QCoreApplication>
#include <array>
#include <csignal>
#include <cstdio>
#include <iostream>

#include "engine/cp1252.h"

namespace zuk {
namespace {

// Signals reach the event loop through a pipe, where handling them is safe.
int tuberiaSenales[2] = {-1, -1};

void alRecibirSenal(int) {
  const char c = 's';
  [[maybe_unused]] const auto n = ::write(tuberiaSenales[1], &c, 1);
}

void escribeLinea(std::ostream& os, const std::string& cp1252) {
  os << aUtf8Visible(cp1252) << '\n';
  os.flush();
}

}  // namespace

Consola::Consola(Sesion& sesion, bool traza) : sesion_(sesion) {
  sesion_.sinPantalla();
  sesion_.escrituras().suscribe([](const std::string& linea) { escribeLinea(std::cout, linea); });
  if (traza) {
    sesion_.trazas().suscribe([](const Traza& t) {
      std::cerr << "traza: " << t.paso << '\t' << aUtf8Visible(t.detalle) << std::endl;
    });
  }
}

int Consola::ejecuta() {
  if (::pipe(tuberiaSenales) == 0) {
    senales_ = std::make_unique<QSocketNotifier>(tuberiaSenales[0], QSocketNotifier::Read);
    QObject::connect(senales_.get(), &QSocketNotifier::activated, this, [this] { termina(); });
    struct sigaction sa {};
    sa.sa_handler = alRecibirSenal;
    sigemptyset(&sa.sa_mask);
    for (int s : {SIGINT, SIGTERM, SIGHUP}) sigaction(s, &sa, nullptr);
  }
  std::signal(SIGPIPE, SIG_IGN);
  sesion_.arranca();
  QObject::connect(&correo_, &QTimer::timeout, this, [this] { sesion_.correoTimer(); });
  correo_.start(60000);
  entrada_ = std::make_unique<QSocketNotifier>(STDIN_FILENO, QSocketNotifier::Read);
  QObject::connect(entrada_.get(), &QSocketNotifier::activated, this, [this] { leeEntrada(); });
  QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this,
                   [this] { sesion_.cierra(); });
  const int estado = QCoreApplication::exec();
  sesion_.cierra();
  return estado;
}

void Consola::leeEntrada() {
  std::array<char, 65536> bloque{};
  const ssize_t n = ::read(STDIN_FILENO, bloque.data(), bloque.size());
  if (n > 0) {
    despacha(lector_.anade({bloque.data(), static_cast<std::size_t>(n)}));
    return;
  }
  if (n < 0 && errno == EINTR) return;
  // End of input: the last line counts without its line break.
  if (auto ultima = lector_.termina()) despacha({std::move(*ultima)});
  termina();
}

void Consola::despacha(const std::vector<LectorLineas::Linea>& lineas) {
  for (const auto& l : lineas) {
    if (sesion_.cerrada()) return;
    sesion_.txtentradaKeyPress(desdeUtf8(l.texto), l.cortada);
  }
}

void Consola::termina() {
  if (entrada_) entrada_->setEnabled(false);
  QCoreApplication::quit();
}

}  // namespace zuk
