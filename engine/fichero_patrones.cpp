// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/fichero_patrones.h"

#include "engine/codificador.h"
#include "engine/cp1252.h"
#include "engine/lineas.h"
#include "resources/frases.h"

namespace zuk {

namespace {

// Opens pattern files and converts between their two forms. Opening goes through the cache and
// raises ErrorLectura when no image comes back, while lee reads past this object's cache but
// builds the image the same way. Both conversions share one routine that reads a file whole,
// passes each line through the given step and writes the twin.
ImagenPatrones construye(std::string bytes) { return ImagenPatrones::desdeFichero(std::move(bytes)); }

}  // namespace

FicheroPatrones::Leido FicheroPatrones::lee(const std::string& ruta) {
  return CacheFichero<ImagenPatrones>::lee(ruta, kMaxPatrones, construye);
}

std::shared_ptr<const ImagenPatrones> FicheroPatrones::abre(const std::string& ruta) {
  auto imagen = cache_.obtiene(ruta, construye);
  if (!imagen) {
    throw ErrorLectura(frase(Frase::errorPatrones, {desdeUtf8(ruta)}));
  }
  return imagen;
}

namespace {

std::string convierte(const std::string& dir, std::string_view origen, std::string_view destino,
                      std::string (*paso)(std::string_view), std::string* aviso = nullptr) {
  const std::string rutaOrigen = dir + "/" + std::string(origen);
  const std::string rutaDestino = dir + "/" + std::string(destino);
  const auto datos = leeFichero(rutaOrigen, kMaxPatrones);
  if (!datos) return "No se puede leer el fichero " + desdeUtf8(rutaOrigen) + ".";
  auto lineas = partirLineas(*datos);
  if (lineas.empty()) lineas.emplace_back();
  // Only convierteCod passes aviso, so decoding skips this check. It comes before paso, which then
  // works on Windows-1252 lines.
  if (aviso && esUtf8NoAscii(*datos)) {
    for (auto& l : lineas) l = desdeUtf8(l);
    *aviso = desdeUtf8(rutaOrigen) + " estaba guardado en UTF-8: lo he pasado a Windows-1252.";
    // Asks the bytes as read, because the converted lines have already lost those characters.
    if (!representableEnCp1252(*datos)) {
      *aviso += " Los caracteres que Windows-1252 no tiene han quedado fuera.";
    }
  }
  for (auto& l : lineas) l = paso(l);
  // aviso may be filled by now, so a failed write can return its sentence alongside it.
  if (!escribeFichero(rutaDestino, unirLineas(lineas))) {
    return "No se puede escribir el fichero " + desdeUtf8(rutaDestino) + ".";
  }
  return {};
}

}  // namespace

std::string convierteCod(const std::string& dir, std::string& aviso) {
  aviso.clear();
  return convierte(dir, "botnc.qzml", "bot.qzml", codifica, &aviso);
}

std::string convierteDecod(const std::string& dir) {
  return convierte(dir, "bot.qzml", "botnc.qzml", decodifica);
}

}  // namespace zuk
