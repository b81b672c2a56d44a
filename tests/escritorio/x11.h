// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Test helpers for the real program on a real X server: a private Xvfb (its display
// number chosen by the server), optionally a window manager, programs started on it
// and stopped with the test, and one-shot tools whose output is read back.
#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace zuk::prueba {

// A program started directly (no shell) with DISPLAY set; its standard output and
// error go to the file salida. Killed when the object goes, unless it ended before.
class Programa {
 public:
  Programa(const std::vector<std::string>& args, const std::string& display,
           const std::string& salida = "/dev/null");
  ~Programa();
  Programa(const Programa&) = delete;
  Programa& operator=(const Programa&) = delete;

  // The exit status once the program ends within the limit; nothing otherwise.
  std::optional<int> espera(std::chrono::milliseconds limite);
  bool vivo();
  void senal(int numero);

 private:
  pid_t pid_ = -1;
  std::optional<int> estado_;
};

// Runs a tool to its end (at most 10 s), with nothing on its standard input, and returns
// its standard output.
std::string salidaDe(const std::vector<std::string>& args, const std::string& display);

// The visible window with exactly this title, as xdotool numbers it, once it shows (at
// most 10 s); "" when none did.
std::string ventanaVisible(const std::string& titulo, const std::string& display);

class PantallaVirtual {
 public:
  // A 1024 x 768 screen, with no window manager yet.
  PantallaVirtual();
  ~PantallaVirtual();

  // Starts openbox and waits until it manages the window given (one already shown),
  // which tells that it has taken over the screen. False when it did not in time.
  bool arrancaGestor(const std::string& ventanaGestionada);

  bool lista() const { return !display_.empty(); }
  const std::string& display() const { return display_; }

 private:
  pid_t xvfb_ = -1;
  std::string display_;
  std::optional<Programa> gestor_;
};

// Polls until the condition holds or the limit passes; true when it held.
template <typename F>
bool esperaQue(F condicion, std::chrono::milliseconds limite = std::chrono::seconds(10));

}  // namespace zuk::prueba

#include <thread>

template <typename F>
bool zuk::prueba::esperaQue(F condicion, std::chrono::milliseconds limite) {
  const auto fin = std::chrono::steady_clock::now() + limite;
  while (std::chrono::steady_clock::now() < fin) {
    if (condicion()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return condicion();
}
