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
  indexaPares();
}

namespace {

unsigned parEn(std::string_view t, std::size_t j) {
  return static_cast<unsigned>(static_cast<unsigned char>(t[j])) << 8 |
         static_cast<unsigned char>(t[j + 1]);
}

// Calls f with every pair of the text once, at its first occurrence.
template <class F>
void cadaPar(std::string_view t, F&& f) {
  for (std::size_t j = 0; j + 1 < t.size(); ++j) {
    if (t.find(t.substr(j, 2)) == j) f(parEn(t, j));
  }
}

}  // namespace

void ImagenDiccionario::indexaPares() {
  inicioPar_.assign((1u << 16) + 1, 0);
  for (const auto& h : normalizadas_) cadaPar(h, [&](unsigned par) { ++inicioPar_[par + 1]; });
  for (std::size_t c = 0; c < (1u << 16); ++c) inicioPar_[c + 1] += inicioPar_[c];
  conPar_.resize(inicioPar_.back());
  std::vector<std::size_t> siguiente(inicioPar_.begin(), inicioPar_.end() - 1);
  for (std::size_t k = 0; k < normalizadas_.size(); ++k) {
    cadaPar(normalizadas_[k], [&](unsigned par) { conPar_[siguiente[par]++] = k; });
  }
}

std::optional<std::size_t> ImagenDiccionario::primeraQueContiene(std::string_view pieza) const {
  unsigned rara = parEn(pieza, 0);
  for (std::size_t j = 1; j + 1 < pieza.size(); ++j) {
    const unsigned par = parEn(pieza, j);
    if (inicioPar_[par + 1] - inicioPar_[par] < inicioPar_[rara + 1] - inicioPar_[rara]) {
      rara = par;
    }
  }
  for (std::size_t i = inicioPar_[rara]; i < inicioPar_[rara + 1]; ++i) {
    const std::size_t k = conPar_[i];
    if (normalizadas_[k].find(pieza) != std::string::npos) return k;
  }
  return std::nullopt;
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
  if (p.texto.size() >= 2 && p.texto.find('\n') == std::string::npos) {
    const auto k = primeraQueContiene(p.texto);
    if (!k) return std::nullopt;
    return lineas_[2 * *k + 1];
  }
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
