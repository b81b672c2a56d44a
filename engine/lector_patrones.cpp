// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/lector_patrones.h"

#include <algorithm>

#include "engine/normaliza.h"

namespace zuk {

LineaPatrones LectorPatrones::lee() {
  if (alFinal()) return {};
  return imagen_->linea(pos_++);
}

bool BuscarEnFicheroCategoria(LectorPatrones& lector, std::string_view tag) {
  const std::size_t i = lector.imagen().primeraQueCoincide(tag);
  if (i >= lector.imagen().size()) {
    lector.situa(lector.imagen().size());
    return false;
  }
  lector.situa(i + 1);
  return true;
}

bool BuscarPatronEnFichero(LectorPatrones& lector, std::string_view clave,
                           std::string_view cierre) {
  // Line by line: the closing tag ends the search, and so does the file's last line,
  // which is read but never examined. The image's index finds the same first entry.
  const ImagenPatrones& imagen = lector.imagen();
  const std::size_t desde = lector.posicion();
  if (desde + 1 >= imagen.size()) {
    lector.situa(imagen.size());
    return false;
  }
  return BuscarPatronAntesDe(lector, clave, imagen.siguienteIgual(cierre, desde));
}

bool BuscarPatronAntesDe(LectorPatrones& lector, std::string_view clave, std::size_t cierreEn) {
  const ImagenPatrones& imagen = lector.imagen();
  const std::size_t n = imagen.size();
  const std::size_t desde = lector.posicion();
  if (desde + 1 >= n) {
    lector.situa(n);
    return false;
  }
  const std::size_t limite = std::min(cierreEn, n - 1);
  const TextoNormalizado k(clave);
  const std::size_t i = imagen.primeraEntrada(k.vista(), desde, limite);
  if (i < limite) {
    lector.situa(i + 1);
    return true;
  }
  lector.situa(limite + 1);
  return false;
}

}  // namespace zuk
