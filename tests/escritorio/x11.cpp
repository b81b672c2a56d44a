// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/escritorio/x11.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

#include "tests/apoyo/hijo.h"

namespace zuk::prueba {

// Runs real programs on a private X server with its own session bus, and reads back what short
// tools print. PantallaVirtual starts Xvfb, learns its display number through a pipe, and only
// then starts dbus-daemon, which needs that number. A Programa is forked with both addresses in
// its environment. ventanaVisible and arrancaGestor poll by running xdotool or xprop through
// salidaDe until the expected output shows. The object that starts a long-lived child keeps its
// pid and stops it in its destructor.
Programa::Programa(const std::vector<std::string>& args, const PantallaVirtual& pantalla,
                   const std::string& salida) {
  std::string plantilla = "/tmp/zuk-errores-XXXXXX";
  // mkstemp writes the chosen name over the X's, so plantilla holds the real path afterwards.
  const int fd = ::mkstemp(plantilla.data());
  if (fd >= 0) {
    ::close(fd);
    errores_ = plantilla;
  }
  pid_ = ::fork();
  // The environment is changed after the fork, so the test process keeps its own.
  if (pid_ == 0) {
    ::setenv("DISPLAY", pantalla.display().c_str(), 1);
    ::setenv("DBUS_SESSION_BUS_ADDRESS", pantalla.bus().c_str(), 1);
    ::unsetenv("WAYLAND_DISPLAY");
    ::unsetenv("QT_QPA_PLATFORM");
    redirige(1, salida);
    redirige(2, errores_.empty() ? "/dev/null" : errores_);
    ejecutaEnHijo(args);
  }
}

Programa::~Programa() {
  // Once the status has been collected the system may give the pid to another process, so only an
  // uncollected child is stopped.
  if (pid_ > 0 && !estado_) termina(pid_);
  if (!errores_.empty()) ::unlink(errores_.c_str());
}

// Reads the file from its start on each call, so a program still running yields what it has
// written so far.
std::string Programa::errores() const {
  std::string texto;
  const int fd = errores_.empty() ? -1 : ::open(errores_.c_str(), O_RDONLY);
  if (fd < 0) return texto;
  char bloque[4096];
  for (ssize_t n; (n = ::read(fd, bloque, sizeof bloque)) > 0;) {
    texto.append(bloque, static_cast<std::size_t>(n));
  }
  ::close(fd);
  return texto;
}

std::optional<int> Programa::espera(std::chrono::milliseconds limite) {
  // A child can be waited for successfully only once; the status is kept and later calls return
  // it.
  if (!estado_ && pid_ > 0) estado_ = esperaHijo(pid_, limite);
  return estado_;
}

// A zero limit asks without waiting, but still stores the status if the program has ended.
bool Programa::vivo() { return !espera(std::chrono::milliseconds(0)); }

void Programa::senal(int numero) {
  if (pid_ > 0 && !estado_) ::kill(pid_, numero);
}

std::string salidaDe(const std::vector<std::string>& args, const std::string& display) {
  int tubo[2];
  if (::pipe(tubo) != 0) return {};
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::setenv("DISPLAY", display.c_str(), 1);
    ::unsetenv("WAYLAND_DISPLAY");
    ::unsetenv("QT_QPA_PLATFORM");
    const int nada = ::open("/dev/null", O_RDONLY);
    if (nada >= 0) ::dup2(nada, 0);
    ::dup2(tubo[1], 1);
    ::close(tubo[0]);
    ::close(tubo[1]);
    redirige(2, "/dev/null");
    ejecutaEnHijo(args);
  }
  ::close(tubo[1]);
  // The parent closed its write end first: while it held it, the pipe would never reach its end.
  std::string salida = leeHastaCerrar(tubo[0], std::chrono::seconds(10));
  ::close(tubo[0]);
  if (!esperaHijo(pid, std::chrono::seconds(2))) termina(pid);
  return salida;
}

PantallaVirtual::PantallaVirtual() {
  int tubo[2];
  if (::pipe(tubo) != 0) return;
  xvfb_ = ::fork();
  // The child leaves tubo[1] open, since Xvfb writes the display number to it.
  if (xvfb_ == 0) {
    ::close(tubo[0]);
    redirige(1, "/dev/null");
    redirige(2, "/dev/null");
    // -noreset: by default the server resets when its last client goes, and refuses
    // connections meanwhile, so a program started right after another ended would find
    // no display (the longer the reset takes on a busy machine, the likelier).
    ejecutaEnHijo({"Xvfb", "-displayfd", std::to_string(tubo[1]), "-screen", "0", "1024x768x24",
                   "-nolisten", "tcp", "-noreset"});
  }
  ::close(tubo[1]);
  std::string numero;
  pollfd p{tubo[0], POLLIN, 0};
  char c = 0;
  while (::poll(&p, 1, 10000) > 0 && ::read(tubo[0], &c, 1) == 1 && c != '\n') numero += c;
  ::close(tubo[0]);
  // With no number display_ stays empty, so lista() is false and no bus is started.
  if (numero.empty()) return;
  display_ = ":" + numero;
  arrancaBus();
}

// dbus-daemon prints its address on the pipe once it listens.
void PantallaVirtual::arrancaBus() {
  int tubo[2];
  if (::pipe(tubo) != 0) return;
  dbus_ = ::fork();
  if (dbus_ == 0) {
    ::close(tubo[0]);
    ::setenv("DISPLAY", display_.c_str(), 1);  // for the services it starts
    redirige(1, "/dev/null");
    redirige(2, "/dev/null");
    ejecutaEnHijo({"dbus-daemon", "--session", "--nofork", "--nopidfile",
                   "--print-address=" + std::to_string(tubo[1])});
  }
  ::close(tubo[1]);
  std::string direccion;
  pollfd p{tubo[0], POLLIN, 0};
  char c = 0;
  while (::poll(&p, 1, 10000) > 0 && ::read(tubo[0], &c, 1) == 1 && c != '\n') direccion += c;
  ::close(tubo[0]);
  bus_ = direccion;
}

std::string ventanaVisible(const std::string& titulo, const std::string& display) {
  std::string id;
  esperaQue(
      [&] {
        const std::string s =
            salidaDe({"xdotool", "search", "--onlyvisible", "--name", "^" + titulo + "$"}, display);
        // xdotool prints one id per line; the first is taken.
        id = s.substr(0, s.find('\n'));
        return !id.empty();
      },
      std::chrono::seconds(30));
  return id;
}

bool PantallaVirtual::arrancaGestor(const std::string& ventanaGestionada) {
  gestor_.emplace(std::vector<std::string>{"openbox", "--sm-disable"}, *this);
  // A window manager sets WM_STATE on each window it takes in.
  return esperaQue([&] {
    return salidaDe({"xprop", "-id", ventanaGestionada, "WM_STATE"}, display_).find("Normal") !=
           std::string::npos;
  });
}

PantallaVirtual::~PantallaVirtual() {
  // The window manager goes while its display still exists; left to the member's own destructor,
  // it would outlive Xvfb.
  gestor_.reset();
  if (dbus_ > 0) termina(dbus_);
  if (xvfb_ > 0) termina(xvfb_);
}

}  // namespace zuk::prueba
