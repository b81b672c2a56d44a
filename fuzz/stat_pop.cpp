// SPDX-License-Identifier: GPL-3.0-or-later
// A POP3 server's STAT answer: a count comes only from a well-formed line, and never
// a negative one.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "services/comprobacion_correo.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t n) {
  const auto r = zuk::leeStat(std::string_view(reinterpret_cast<const char*>(datos), n));
  if (r && (r->mensajes < 0 || r->octetos < 0 || r->fin != zuk::FinPop::conectado)) {
    __builtin_trap();
  }
  return 0;
}
