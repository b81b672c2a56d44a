// SPDX-License-Identifier: GPL-3.0-or-later
// A search engine's results page: the link taken from it is one line with no blank, and
// only an address the browser may have is offered to it.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "services/busqueda_web.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t n) {
  const std::string_view pagina(reinterpret_cast<const char*>(datos), n);
  const auto enlace = zuk::sextoEnlace(pagina);
  if (!enlace) return 0;
  for (const char c : *enlace) {
    if (static_cast<unsigned char>(c) < ' ' || c == ' ') __builtin_trap();
  }
  if (zuk::esDireccionWeb(*enlace) && enlace->find('"') != std::string::npos) __builtin_trap();
  return 0;
}
