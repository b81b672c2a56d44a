#include "engine/codificador.h"

namespace zuk {
namespace {

std::string desplaza(std::string_view linea, int signo) {
  std::string s(linea);
  for (std::size_t i = 0; i < s.size(); ++i) {
    const int d = signo * kHorarioCodificador[i % kHorarioCodificador.size()];
    s[i] = static_cast<char>((static_cast<unsigned char>(s[i]) + d + 256) % 256);
  }
  return s;
}

}  // namespace

std::string codifica(std::string_view linea) { return desplaza(linea, 1); }

std::string decodifica(std::string_view linea) { return desplaza(linea, -1); }

}  // namespace zuk
