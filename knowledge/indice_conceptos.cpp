// SPDX-License-Identifier: GPL-3.0-or-later
#include "knowledge/indice_conceptos.h"

#include "engine/normaliza.h"
#include "engine/preparacion.h"

namespace zuk {

void IndiceConceptos::anadePalabra(std::string_view palabra, std::size_t fila) {
  if (primeras_.find(palabra) == primeras_.end()) primeras_.emplace(palabra, fila);
}

std::vector<std::string> IndiceConceptos::palabras(std::string_view concepto) {
  std::vector<std::string> lista;
  const auto corchete = concepto.find('[');
  if (corchete == std::string_view::npos) return lista;
  const std::string claves = normaliza(concepto.substr(corchete + 1));
  std::size_t inicio = 0;
  for (std::size_t i = 0; i <= claves.size(); ++i) {
    if (i < claves.size() && !esSeparadorClave(claves[i])) continue;
    if (i > inicio) lista.push_back(claves.substr(inicio, i - inicio));
    inicio = i + 1;
  }
  return lista;
}

void IndiceConceptos::anade(std::size_t fila, std::string_view concepto,
                            const Lematizador* lematizador) {
  for (const std::string& palabra : palabras(concepto)) {
    anadePalabra(palabra, fila);
    // A key that is a headword stands for that word only: "casa" is also a form of
    // "casar", and through it "casados" or "caso" would find the saying about homes.
    if (!lematizador || lematizador->esEntrada(palabra)) continue;
    for (const auto& raiz : lematizador->raices(palabra)) anadePalabra(raiz, fila);
  }
}

std::optional<std::size_t> IndiceConceptos::primera(std::string_view palabra) const {
  const auto it = primeras_.find(palabra);
  if (it == primeras_.end()) return std::nullopt;
  return it->second;
}

std::optional<std::size_t> IndiceConceptos::busca(std::string_view palabra,
                                                  const Lematizador* lematizador) const {
  if (palabra.empty()) return std::nullopt;
  auto mejor = primera(palabra);
  if (!lematizador) return mejor;
  for (const auto& raiz : lematizador->raices(palabra)) {
    const auto fila = primera(raiz);
    if (fila && (!mejor || *fila < *mejor)) mejor = fila;
  }
  return mejor;
}

}  // namespace zuk
