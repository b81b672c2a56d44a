// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/apoyo/x11.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>

#include "tests/apoyo/hijo.h"

namespace zuk::prueba {
namespace {

// What would send a program to a display or a platform other than the test's.
const std::vector<std::string> kSinOtraPantalla = {"WAYLAND_DISPLAY", "QT_QPA_PLATFORM"};
// A server whose output nobody reads.
const Arranque kCallado{"", "/dev/null", "/dev/null", {}, {}};

}  // namespace

Programa::Programa(const std::vector<std::string>& args, const PantallaVirtual& pantalla,
                   const std::string& salida) {
  std::string plantilla = "/tmp/zuk-errores-XXXXXX";
  const int fd = ::mkstemp(plantilla.data());
  if (fd >= 0) {
    ::close(fd);
    errores_ = plantilla;
  }
  hijo_.emplace(args, Arranque{"",
                                salida,
                                errores_.empty() ? "/dev/null" : errores_,
                                {{"DISPLAY", pantalla.display()},
                                 {"DBUS_SESSION_BUS_ADDRESS", pantalla.bus()}},
                                kSinOtraPantalla});
}

Programa::~Programa() {
  hijo_.reset();
  if (!errores_.empty()) ::unlink(errores_.c_str());
}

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

std::string salidaDe(const std::vector<std::string>& args, const std::string& display) {
  return salidaDe(args, {"", "", "/dev/null", {{"DISPLAY", display}}, kSinOtraPantalla});
}

PantallaVirtual::PantallaVirtual() {
  int tubo[2];
  if (::pipe(tubo) != 0) return;
  xvfb_ = ::fork();
  if (xvfb_ == 0) {
    ::close(tubo[0]);
    // -noreset: by default the server resets when its last client goes, and refuses
    // connections meanwhile, so a program started right after another ended would find
    // no display (the longer the reset takes on a busy machine, the likelier).
    ejecutaEnHijo({"Xvfb", "-displayfd", std::to_string(tubo[1]), "-screen", "0", "1024x768x24",
                   "-nolisten", "tcp", "-noreset"},
                  kCallado);
  }
  ::close(tubo[1]);
  const std::string numero = leeLinea(tubo[0], std::chrono::seconds(10));
  ::close(tubo[0]);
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
    // DISPLAY for the services it starts.
    ejecutaEnHijo({"dbus-daemon", "--session", "--nofork", "--nopidfile",
                   "--print-address=" + std::to_string(tubo[1])},
                  {"", "/dev/null", "/dev/null", {{"DISPLAY", display_}}, {}});
  }
  ::close(tubo[1]);
  bus_ = leeLinea(tubo[0], std::chrono::seconds(10));
  ::close(tubo[0]);
}

std::string ventanaVisible(const std::string& titulo, const std::string& display) {
  std::string id;
  esperaQue(
      [&] {
        const std::string s =
            salidaDe({"xdotool", "search", "--onlyvisible", "--name", "^" + titulo + "$"}, display);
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
  gestor_.reset();
  if (dbus_ > 0) termina(dbus_);
  if (xvfb_ > 0) termina(xvfb_);
}

}  // namespace zuk::prueba
