// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/casillero.h"

namespace zuk {

void Casillero::llena(const std::vector<std::uint32_t>& casillaDe, std::size_t casillas) {
  inicio_.assign(casillas + 1, 0);
  for (const auto c : casillaDe) {
    if (c != kNinguna) ++inicio_[c + 1];
  }
  for (std::size_t c = 0; c < casillas; ++c) inicio_[c + 1] += inicio_[c];
  lineas_.resize(inicio_[casillas]);
  ocupadas_.assign((casillas + 63) / 64, 0);
  for (std::size_t c = 0; c < casillas; ++c) {
    if (inicio_[c + 1] > inicio_[c]) ocupadas_[c / 64] |= std::uint64_t{1} << (c % 64);
  }
  // Each box's next free place, kept in inicio_ itself while filling: it ends one box on.
  for (std::size_t i = 0; i < casillaDe.size(); ++i) {
    if (casillaDe[i] != kNinguna) lineas_[inicio_[casillaDe[i]]++] = static_cast<std::uint32_t>(i);
  }
  for (std::size_t c = casillas; c > 0; --c) inicio_[c] = inicio_[c - 1];
  inicio_[0] = 0;
}

}  // namespace zuk
