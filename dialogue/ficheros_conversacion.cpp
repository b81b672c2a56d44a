// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogue/ficheros_conversacion.h"

#include "engine/cp1252.h"
#include "engine/lineas.h"
#include "knowledge/ficheros_privados.h"
#include "resources/frases.h"

namespace zuk {

std::string guardaConversacion(const std::string& ruta, const std::vector<std::string>& lineas) {
  // A device, a FIFO or a directory chosen in the dialog is refused: renaming into place
  // would put a regular file where it stood.
  int error = rutaAjena(ruta) == kNoEsFicheroNormal ? kNoEsFicheroNormal : 0;
  // As private as log.zuk: a conversation holds everything the user said.
  if (error == 0) error = reemplazaFichero(ruta, unirLineas(lineas) + "\r\n", {.permisos = 0600});
  if (error != 0) {
    return conMotivo(frase(Frase::errorGuardaConversacion, {desdeUtf8(ruta)}), error);
  }
  return {};
}

std::string leeConversacion(const std::string& ruta, std::string& texto) {
  const auto lectura = leeFicheroEntero(ruta, kMaxConversacion);
  if (!lectura.datos) {
    return conMotivo(frase(Frase::errorAbreConversacion, {desdeUtf8(ruta)}), lectura.error);
  }
  auto lineas = partirLineas(*lectura.datos);
  if (!lineas.empty()) lineas.pop_back();
  texto = unirLineas(lineas);
  return {};
}

}  // namespace zuk
