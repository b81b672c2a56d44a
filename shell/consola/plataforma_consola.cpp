// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/consola/plataforma_consola.h"

#include <iostream>

#include "engine/cp1252.h"
#include "shell/apertura.h"

namespace zuk {

ResultadoApertura PlataformaConsola::abre(std::string_view destino) { return abreDestino(destino); }
ResultadoApertura PlataformaConsola::abreDireccion(std::string_view direccion) {
  return abreDireccionSegura(direccion);
}

void PlataformaConsola::confirma(std::string_view, std::function<void(bool)> respuesta) {
  entrega([respuesta = std::move(respuesta)] { respuesta(false); });
}

void PlataformaConsola::error(std::string_view mensaje) {
  std::cerr << "Error: " << aUtf8Visible(mensaje) << std::endl;
}

}  // namespace zuk
