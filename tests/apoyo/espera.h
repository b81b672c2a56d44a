// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Waiting in a test for what another process or thread does, which no event tells.
#include <chrono>
#include <thread>

namespace zuk::prueba {

// Polls until the condition holds or the limit passes; true when it held.
template <typename F>
bool esperaQue(F condicion, std::chrono::milliseconds limite = std::chrono::seconds(10)) {
  const auto fin = std::chrono::steady_clock::now() + limite;
  while (std::chrono::steady_clock::now() < fin) {
    if (condicion()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return condicion();
}

}  // namespace zuk::prueba
