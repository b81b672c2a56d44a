// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/formato_patrones.h"

namespace zuk {

std::string_view contenidoDe(std::string_view linea) {
  const auto k = linea.find('>');
  if (k == std::string_view::npos) return {};
  // The content starts after the k-th character (1-based k = index + 1) and leaves out
  // the last k + 1 characters.
  const std::size_t inicio = k + 1;
  const std::size_t quita = k + 2;
  if (linea.size() < inicio + quita) return {};
  return linea.substr(inicio, linea.size() - inicio - quita);
}

std::string TratarLinea(std::string_view linea) { return std::string(contenidoDe(linea)); }

std::string cierreDe(std::string_view apertura) {
  if (apertura.empty()) return {};
  std::string s;
  s.reserve(apertura.size() + 1);
  s += apertura.front();
  s += '/';
  s += apertura.substr(1);
  return s;
}

Plantilla partePlantilla(std::string_view t) {
  constexpr std::string_view kNeg = "<neg>", kSuc = "<suc>";
  const auto sin = [](FaltaPlantilla falta) {
    Plantilla p;
    p.falta = falta;
    return p;
  };
  const auto corchete = t.find('[');
  if (corchete == std::string_view::npos) return sin(FaltaPlantilla::Corchete);
  const std::string_view propia = t.substr(0, corchete);
  const auto neg = propia.find(kNeg);
  const auto suc = propia.find(kSuc);
  if (neg == std::string_view::npos) return sin(FaltaPlantilla::Neg);
  if (suc == std::string_view::npos) return sin(FaltaPlantilla::Suc);
  if (suc < neg + kNeg.size()) return sin(FaltaPlantilla::Orden);
  return {propia.substr(0, neg), propia.substr(neg + kNeg.size(), suc - neg - kNeg.size()),
          propia.substr(suc + kSuc.size()), t.substr(corchete + 1)};
}

const Seccion* seccionDe(std::string_view tag) {
  const auto s = std::find_if(kSecciones.begin(), kSecciones.end(),
                              [&](const Seccion& x) { return x.tag == tag; });
  return s == kSecciones.end() ? nullptr : &*s;
}

}  // namespace zuk
