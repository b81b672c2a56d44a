// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Test helpers for the real program on a real X server: a private Xvfb (its display
// number chosen by the server) with a private D-Bus session bus beside it, optionally a
// window manager, programs started on them and stopped with the test (their standard
// error kept for the failure messages), and one-shot tools whose output is read back.
#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "tests/apoyo/espera.h"
#include "tests/apoyo/hijo.h"

namespace zuk::prueba {

class PantallaVirtual;

// A program started directly (no shell) on the screen's display and session bus; its
// standard output goes to the file salida, its standard error to a file of its own.
// Ended when the object goes, unless it ended before.
class Programa {
 public:
  Programa(const std::vector<std::string>& args, const PantallaVirtual& pantalla,
           const std::string& salida = "/dev/null");
  ~Programa();
  Programa(const Programa&) = delete;
  Programa& operator=(const Programa&) = delete;

  // The exit status once the program ends within the limit; nothing otherwise.
  std::optional<int> espera(std::chrono::milliseconds limite) { return hijo_->espera(limite); }
  bool vivo() { return hijo_->vivo(); }
  void senal(int numero) { hijo_->senal(numero); }
  // What it wrote on standard error so far.
  std::string errores() const;

 private:
  std::string errores_;  // the file that holds its standard error
  std::optional<Hijo> hijo_;
};

// Runs a tool to its end (at most 10 s), with nothing on its standard input, and returns
// its standard output.
std::string salidaDe(const std::vector<std::string>& args, const std::string& display);

// The visible window with exactly this title, as xdotool numbers it, once it shows (at
// most 30 s, room for a start on a busy machine); "" when none did.
std::string ventanaVisible(const std::string& titulo, const std::string& display);

class PantallaVirtual {
 public:
  // A 1024 x 768 screen, with no window manager yet, and a session bus of its own (the
  // desktop's services a program asks for, such as the keyring or the accessibility
  // bus, start on it and go with it).
  PantallaVirtual();
  ~PantallaVirtual();

  // Starts openbox and waits until it manages the window given (one already shown),
  // which tells that it has taken over the screen. False when it did not in time.
  bool arrancaGestor(const std::string& ventanaGestionada);

  bool lista() const { return !display_.empty() && !bus_.empty(); }
  const std::string& display() const { return display_; }
  // The bus's address, for DBUS_SESSION_BUS_ADDRESS.
  const std::string& bus() const { return bus_; }

 private:
  void arrancaBus();

  pid_t xvfb_ = -1;
  pid_t dbus_ = -1;
  std::string display_;
  std::string bus_;
  std::optional<Programa> gestor_;
};

}  // namespace zuk::prueba
