#include "engine/codificador.h"

namespace zuk {
namespace {

// Moves every byte by the schedule, starting it at the first byte; the sum wraps
// around 256 as unsigned bytes do.
void desplazaEn(char* p, std::size_t n, int signo) {
  std::size_t k = 0;
  for (std::size_t i = 0; i < n; ++i) {
    p[i] = static_cast<char>(static_cast<unsigned char>(p[i]) + signo * kHorarioCodificador[k]);
    if (++k == kHorarioCodificador.size()) k = 0;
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
