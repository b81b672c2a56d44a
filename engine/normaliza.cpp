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
  // The same as the table, written so that the compiler can do many bytes at a time.
  for (std::size_t i = 0; i < n; ++i) {
    const auto c = static_cast<unsigned char>(texto[i]);
    unsigned char r =
        static_cast<unsigned char>(c - 'A') < 26 ? static_cast<unsigned char>(c + 32) : c;
    r = c == 0xE1 ? 'a' : r;
    r = c == 0xE9 ? 'e' : r;
    r = c == 0xED ? 'i' : r;
    r = c == 0xF3 ? 'o' : r;
    r = c == 0xFA ? 'u' : r;
    texto[i] = static_cast<char>(r);
  }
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
