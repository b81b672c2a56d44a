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

}  // namespace

void normalizaEn(std::string& texto) {
  for (char& c : texto) c = static_cast<char>(kTabla[static_cast<unsigned char>(c)]);
}

std::string normaliza(std::string_view texto) {
  std::string s(texto);
  normalizaEn(s);
  return s;
}

}  // namespace zuk
