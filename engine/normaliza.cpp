#include "engine/normaliza.h"

#include <array>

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
  for (std::size_t i = 0; i < n; ++i) texto[i] = normalizado(texto[i]);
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

std::string normaliza(std::string_view texto) {
  std::string s(texto);
  normalizaEn(s);
  return s;
}

}  // namespace zuk
