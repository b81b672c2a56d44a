// SPDX-License-Identifier: GPL-3.0-or-later
// The remote input path's frames: the bytes of one connection, cut into reads where the
// input says, fed as they would arrive. Whatever comes, a frame ends complete, refused or
// still waiting, and a complete one gives a line and its encoded answer.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "services/entrada_remota.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t n) {
  if (n == 0) return 0;
  // The first byte says how long each read is; the rest is what the peer sends.
  const std::size_t trozo = 1 + datos[0] % 64;
  const std::string_view bytes(reinterpret_cast<const char*>(datos) + 1, n - 1);
  zuk::TramaRemota trama;
  const zuk::EntradaRemota entrada([](const std::string& linea) { return linea; });
  for (std::size_t i = 0; i < bytes.size(); i += trozo) {
    switch (trama.recibe(bytes.substr(i, trozo))) {
      case zuk::TramaRemota::Estado::incompleta:
        continue;
      case zuk::TramaRemota::Estado::rechazada:
        return 0;
      case zuk::TramaRemota::Estado::completa: {
        const std::string respuesta = entrada.responde(trama);
        if (respuesta.rfind("salida=", 0) != 0) __builtin_trap();
        return 0;
      }
    }
  }
  return 0;
}
