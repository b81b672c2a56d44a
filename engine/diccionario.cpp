#include "engine/diccionario.h"

#include <algorithm>

#include "engine/fichero_patrones.h"
#include "engine/lineas.h"
#include "engine/normaliza.h"

namespace zuk {

ImagenDiccionario::ImagenDiccionario(std::string_view bytes) : lineas_(partirLineas(bytes)) {
  // A headword is examined only while its definition line still follows it.
  for (std::size_t i = 0; i + 1 < lineas_.size(); i += 2) {
    normalizadas_.push_back(normaliza(lineas_[i]));
    inicios_.push_back(unidas_.size());
    unidas_ += normalizadas_.back();
    unidas_ += '\n';
    porNormalizada_.try_emplace(normalizadas_.back(), i + 1);
    porExacta_.try_emplace(lineas_[i], i + 1);
  }
}

std::optional<std::string> ImagenDiccionario::defineComoPatron(std::string_view clave) const {
  const Patron p = preparaPatron(clave);
  if (p.tipo == Patron::Tipo::Igual) {
    const auto it = porNormalizada_.find(p.texto);
    if (it == porNormalizada_.end()) return std::nullopt;
    return lineas_[it->second];
  }
  if (p.tipo == Patron::Tipo::Nunca) return std::nullopt;
  // No headword holds a line break, so the first occurrence in the joined headwords lies
  // inside the first headword that contains the piece.
  if (p.texto.find('\n') == std::string::npos) {
    const auto pos = unidas_.find(p.texto);
    if (pos == std::string::npos) return std::nullopt;
    const auto k = static_cast<std::size_t>(
        std::upper_bound(inicios_.begin(), inicios_.end(), pos) - inicios_.begin() - 1);
    return lineas_[2 * k + 1];
  }
  for (std::size_t k = 0; k < normalizadas_.size(); ++k) {
    if (coincide(p, normalizadas_[k])) return lineas_[2 * k + 1];
  }
  return std::nullopt;
}

std::optional<std::string> ImagenDiccionario::defineExacta(std::string_view palabra) const {
  const auto it = porExacta_.find(std::string(palabra));
  if (it == porExacta_.end()) return std::nullopt;
  return lineas_[it->second];
}

std::shared_ptr<const ImagenDiccionario> Diccionario::abre(const std::string& ruta) {
  return cache_.obtiene(ruta, [](std::string bytes) { return ImagenDiccionario(bytes); });
}

BusquedaDiccionario Diccionario::comoPatron(const std::string& ruta, std::string_view clave) {
  const auto imagen = abre(ruta);
  if (!imagen) return {};
  return {true, imagen->defineComoPatron(clave)};
}

BusquedaDiccionario Diccionario::exacta(const std::string& ruta, std::string_view palabra) {
  const auto imagen = abre(ruta);
  if (!imagen) return {};
  return {true, imagen->defineExacta(palabra)};
}

}  // namespace zuk
