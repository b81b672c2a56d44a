// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/normaliza.h"

#include <array>
#include <cstdint>
#include <cstring>

namespace zuk {
namespace {

constexpr std::array<unsigned char, 256> construyeTabla() {
  std::array<unsigned char, 256> t{};
  for (int i = 0; i < 256; ++i) t[i] = static_cast<unsigned char>(i);
  for (int c = 'A'; c <= 'Z'; ++c) t[c] = static_cast<unsigned char>(c - 'A' + 'a');
  t[0xE1] = 'a';
  t[0xE9] = 'e';
  t[0xED] = 'i';
  t[0xF3] = 'o';
  t[0xFA] = 'u';
  return t;
}

constexpr auto kTabla = construyeTabla();

char normalizado(char c) { return static_cast<char>(kTabla[static_cast<unsigned char>(c)]); }

}  // namespace

void normalizaEn(char* texto, std::size_t n) {
  // Eight bytes at a time while they are all below 128, where only A-Z change: a byte
  // plus 0x3F reaches the high bit from 'A' on, plus 0x25 from past 'Z' on, and no sum
  // carries into the next byte. A word with a higher byte goes through the table.
  constexpr std::uint64_t kAltos = 0x8080808080808080ull;
  std::size_t i = 0;
  for (; i + 8 <= n; i += 8) {
    std::uint64_t x;
    std::memcpy(&x, texto + i, 8);
    if ((x & kAltos) != 0) {
      for (std::size_t j = i; j < i + 8; ++j) texto[j] = normalizado(texto[j]);
      continue;
    }
    const std::uint64_t mayusculas =
        ((x + 0x3F3F3F3F3F3F3F3Full) ^ (x + 0x2525252525252525ull)) & kAltos;
    x |= mayusculas >> 2;
    std::memcpy(texto + i, &x, 8);
  }
  for (; i < n; ++i) texto[i] = normalizado(texto[i]);
}

void normalizaEn(std::string& texto) { normalizaEn(texto.data(), texto.size()); }

void normalizaA(std::string_view texto, std::string& destino) {
  destino.assign(texto);
  normalizaEn(destino);
}

bool estaNormalizado(std::string_view texto) {
  for (char c : texto) {
    if (normalizado(c) != c) return false;
  }
  return true;
}

bool igualNormalizado(std::string_view texto, std::string_view otro) {
  if (texto.size() != otro.size()) return false;
  for (std::size_t i = 0; i < texto.size(); ++i) {
    if (normalizado(texto[i]) != otro[i]) return false;
  }
  return true;
}

std::string normaliza(std::string_view texto) {
  std::string s(texto);
  normalizaEn(s);
  return s;
}

}  // namespace zuk
