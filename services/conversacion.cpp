// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/conversacion.h"

namespace zuk {

std::string Conversacion::entradaRemota(std::string_view linea) {
  const auto& lineas = n_.transcripcion.lineas();
  const std::size_t antes = lineas.size();
  n_.despachador.entradaRemota(linea);
  const std::string prefijo = n_.ajustes.nombres.nombrebot + " > ";
  // lineas is a reference, so its size now includes what the dispatch added. Going backwards down
  // to antes finds the newest reply and never an earlier one.
  for (std::size_t i = lineas.size(); i > antes; --i) {
    if (lineas[i - 1].rfind(prefijo, 0) == 0) return lineas[i - 1].substr(prefijo.size());
  }
  return {};
}

}  // namespace zuk
