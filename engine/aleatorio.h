// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The process's one random generator. Every draw of the program goes through the
// instance the application creates and hands down, so that a fixed seed (--semilla)
// repeats a whole run exactly.
#include <cstdint>
#include <random>

namespace zuk {

class Aleatorio {
 public:
  // Seeded from the clock; resiembra re-seeds from the clock.
  Aleatorio();
  // Seeded from semilla; resiembra then does nothing, so the run repeats.
  explicit Aleatorio(std::uint64_t semilla);

  Aleatorio(const Aleatorio&) = delete;
  Aleatorio& operator=(const Aleatorio&) = delete;

  void resiembra();

  // A whole number from 0 to n - 1, each with the same chance. REQUIRES: n >= 1.
  int sorteo(int n);

  bool esFija() const { return fija_; }

 private:
  std::mt19937_64 motor_;
  bool fija_;
};

}  // namespace zuk
