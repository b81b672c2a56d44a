// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Line numbers filed in numbered boxes, each box's list in line order: two flat arrays
// of 32-bit numbers, whatever the number of lines (a pattern file is far below 2^32).
#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

namespace zuk {

class Casillero {
 public:
  static constexpr std::uint32_t kNinguna = UINT32_MAX;
  // casillaDe[i] is the box of line i, or kNinguna for a line filed nowhere.
  void llena(const std::vector<std::uint32_t>& casillaDe, std::size_t casillas);
  std::size_t casillas() const { return inicio_.empty() ? 0 : inicio_.size() - 1; }
  // Whether the box holds any line: one bit each, small enough to stay in the cache.
  bool ocupada(std::size_t casilla) const {
    return casilla < casillas() && (ocupadas_[casilla / 64] >> (casilla % 64) & 1) != 0;
  }
  // The lines of the box from line desde on.
  std::span<const std::uint32_t> desde(std::size_t casilla, std::size_t desde) const {
    if (casilla >= casillas()) return {};
    const auto primera = lineas_.begin() + inicio_[casilla];
    const auto ultima = lineas_.begin() + inicio_[casilla + 1];
    const auto d = static_cast<std::uint32_t>(std::min<std::size_t>(desde, UINT32_MAX));
    return {std::lower_bound(primera, ultima, d), ultima};
  }

 private:
  std::vector<std::uint32_t> inicio_;
  std::vector<std::uint32_t> lineas_;
  std::vector<std::uint64_t> ocupadas_;
};

}  // namespace zuk
