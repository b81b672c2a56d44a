// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/codificador.h"

#include <algorithm>
#include <array>

namespace zuk {
namespace {

// The schedule written out over a length that is a whole number of its periods, so
// that a line is moved block by block with the same offsets at the same places.
constexpr std::size_t kBloque = kHorarioCodificador.size() * 680;

constexpr std::array<int, kBloque> construyeBloque() {
  std::array<int, kBloque> b{};
  for (std::size_t i = 0; i < kBloque; ++i)
    b[i] = kHorarioCodificador[i % kHorarioCodificador.size()];
  return b;
}

constexpr auto kDesplazamientos = construyeBloque();

// Moves every byte by the schedule, starting it at the first byte; the sum wraps
// around 256 as unsigned bytes do.
void desplazaEn(char* p, std::size_t n, int signo) {
  for (std::size_t inicio = 0; inicio < n; inicio += kBloque) {
    const std::size_t fin = std::min(n - inicio, kBloque);
    char* q = p + inicio;
    for (std::size_t i = 0; i < fin; ++i) {
      q[i] = static_cast<char>(static_cast<unsigned char>(q[i]) + signo * kDesplazamientos[i]);
    }
  }
}

std::string desplaza(std::string_view linea, int signo) {
  std::string s(linea);
  desplazaEn(s.data(), s.size(), signo);
  return s;
}

}  // namespace

std::string codifica(std::string_view linea) { return desplaza(linea, 1); }

std::string decodifica(std::string_view linea) { return desplaza(linea, -1); }

void decodificaEn(char* linea, std::size_t n) { desplazaEn(linea, n, -1); }

}  // namespace zuk
