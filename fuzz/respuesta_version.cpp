// SPDX-License-Identifier: GPL-3.0-or-later
// The update host's answer, in pieces as the input cuts it, through the real update
// notice, then the information window's scroll over whatever text it kept.
#include <cstddef>
#include <cstdint>
#include <string>

#include "services/aviso_actualizacion.h"
#include "tests/apoyo/transporte_falso.h"
#include "tests/apoyo/plataforma_grabadora.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t n) {
  if (n == 0) return 0;
  const std::size_t trozo = 1 + datos[0] % 128;
  const std::string bytes(reinterpret_cast<const char*>(datos) + 1, n - 1);
  zuk::prueba::PlataformaGrabadora plataforma;
  zuk::prueba::TransporteFalso transporte;
  const zuk::ConfiguracionServicios configuracion;
  zuk::AvisoActualizacion aviso(plataforma, plataforma, transporte, configuracion);
  aviso.ToolButton12Click();
  const auto viva = transporte.http.back().viva;
  for (std::size_t i = 0; i < bytes.size() && *viva; i += trozo) {
    transporte.lee(bytes.substr(i, trozo));
  }
  if (*viva) transporte.cierra();
  for (int i = 0; i < 300; ++i) aviso.timscrllTimer();
  if (aviso.textoinfo().find_first_of("\r\n") != std::string::npos && !aviso.errorinfo()) {
    __builtin_trap();
  }
  return 0;
}
