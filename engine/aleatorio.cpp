// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/aleatorio.h"

#include <chrono>

namespace zuk {
namespace {

std::uint64_t semillaDelReloj() {
  return static_cast<std::uint64_t>(
      std::chrono::steady_clock::now().time_since_epoch().count() ^
      std::chrono::system_clock::now().time_since_epoch().count());
}

}  // namespace

Aleatorio::Aleatorio() : motor_(semillaDelReloj()), fija_(false) {}

Aleatorio::Aleatorio(std::uint64_t semilla) : motor_(semilla), fija_(true) {}

void Aleatorio::resiembra() {
  if (!fija_) motor_.seed(semillaDelReloj());
}

int Aleatorio::sorteo(int n) {
  if (n <= 1) return 0;
  // Rejection keeps every outcome equally likely, and unlike the standard
  // distributions gives the same sequence with every standard library.
  const std::uint64_t rango = static_cast<std::uint64_t>(n);
  const std::uint64_t limite = UINT64_MAX - UINT64_MAX % rango;
  std::uint64_t x;
  do {
    x = motor_();
  } while (x >= limite);
  return static_cast<int>(x % rango);
}

}  // namespace zuk
