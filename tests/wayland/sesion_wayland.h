// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Test helpers for the real program in a real Wayland compositor: a headless sway, run
// as the unprivileged user nobody (sway refuses root) in a private mount and network
// namespace, so that its XWayland display, whatever its number, meets no other X
// server's socket; its own runtime directory holds everything, and goes with it.
// Needs root, to enter the namespaces and change users.
#include <sys/types.h>

#include <QImage>
#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "tests/apoyo/espera.h"
#include "tests/apoyo/hijo.h"

namespace zuk::prueba {

// A program started directly (no shell); its standard output goes to the file salida,
// its standard error to salida + ".err". Ended when the object goes, unless it ended
// before.
class Proceso : public Hijo {
 public:
  Proceso(const std::vector<std::string>& args, const std::string& salida)
      : Hijo(args, {"/dev/null", salida, salida + ".err", {}, {}}) {}
};

// A window as sway shows it.
struct VentanaSway {
  std::string titulo;
  std::string shell;  // "xdg_shell" natively, "xwayland" through XWayland
  int x = 0, y = 0, ancho = 0, alto = 0;
  bool flotante = false;
  bool fija = false;  // sticky: on every workspace
};

class SesionSway {
 public:
  // The colour of the desktop behind the windows.
  static constexpr unsigned kFondo = 0x3a7f5c;

  // With or without the rules Zuk ships for sway (data/escritorio/sway-i3.conf).
  explicit SesionSway(bool conReglas = true);
  ~SesionSway();
  SesionSway(const SesionSway&) = delete;
  SesionSway& operator=(const SesionSway&) = delete;

  // Only root can make the namespaces and run sway as nobody: elsewhere the tests are
  // skipped, saying why.
  static bool posible();
  static constexpr const char* kSinRoot =
      "a Wayland session here needs root, to run sway as nobody";
  bool lista() const { return !wayland_.empty(); }
  // Why the session did not start: sway's own standard error.
  std::string error() const;

  // A directory of nobody's, inside the session's own.
  std::string directorio(const std::string& nombre) const;
  // The command line that runs args as nobody in the session, with WAYLAND_DISPLAY set
  // and, when conX, XWayland's DISPLAY too.
  std::vector<std::string> orden(const std::vector<std::string>& args, bool conX = false) const;
  std::string salida(const std::vector<std::string>& args) const;

  // Every window mapped now with this title; with none, every window.
  std::vector<VentanaSway> ventanas(const std::optional<std::string>& titulo = {}) const;
  // The one window with this title, once it is the only one (at most 10 s).
  std::optional<VentanaSway> ventana(const std::string& titulo) const;
  // The titles of every window mapped now, in the tree's order.
  std::string titulos() const;
  // The whole screen through grim, also kept as fichero.
  QImage captura(const std::string& fichero) const;
  // Typed on the seat's keyboard, then Enter.
  void teclea(const std::string& linea) const;
  // The size of the layout, for the pointer.
  std::pair<int, int> tamano() const;

 private:
  std::string dir_;
  std::optional<Proceso> sway_;
  std::string wayland_, display_, ipc_;
};

// zuk_puntero_virtual in the session: each step waits until the compositor has it.
class Puntero {
 public:
  explicit Puntero(const SesionSway& sesion);
  ~Puntero();
  Puntero(const Puntero&) = delete;
  Puntero& operator=(const Puntero&) = delete;

  bool mueve(int x, int y);
  bool pulsa();
  bool suelta();
  bool pulsaEn(int x, int y) { return mueve(x, y) && pulsa() && suelta(); }

 private:
  bool orden(const std::string& linea);

  pid_t pid_ = -1;
  int entrada_ = -1, salida_ = -1;
};

// RGB of a pixel, 0 outside the picture.
unsigned color(const QImage& imagen, int x, int y);
// True when every channel of the two colours is within tolerancia.
bool parecido(unsigned a, unsigned b, int tolerancia = 3);

}  // namespace zuk::prueba
