// SPDX-License-Identifier: GPL-3.0-or-later
#include "knowledge/datafrase2.h"

#include <algorithm>

#include "engine/lineas.h"
#include "resources/recursos.h"

namespace zuk {
namespace {

bool columnaValida(int columna) { return columna >= 0 && columna < Datafrase2::kColumnas; }

const std::string& vacio() {
  static const std::string kVacio;
  return kVacio;
}

// Copies the table's lines into the column from row 0 up to its first "FinArchiv" line
// (or its end), then writes two end markers.
void copiaTabla(Datafrase2& grid, int columna, std::string_view nombre) {
  const auto lineas = partirLineas(recursos::tabla(nombre));
  std::size_t fila = 0;
  for (const auto& l : lineas) {
    if (l == kFinArchiv) break;
    grid.ponCelda(columna, fila++, l);
  }
  grid.ponCelda(columna, fila, std::string(kFinArchiv));
  grid.ponCelda(columna, fila + 1, std::string(kFinArchiv));
}

}  // namespace

const std::string& Datafrase2::celda(int columna, std::size_t fila) const {
  if (!columnaValida(columna)) return vacio();
  const auto& c = columnas_[columna];
  return fila < c.size() ? c[fila] : vacio();
}

void Datafrase2::ponCelda(int columna, std::size_t fila, std::string texto) {
  if (!columnaValida(columna)) return;
  auto& c = columnas_[columna];
  Fin& f = fin_[columna];
  if (texto == kFinArchiv) {
    if (fila <= f.libre) f = {fila, true};
  } else if (f.conocido && fila == f.libre) {
    f = {fila + 1, false};  // the end row was overwritten: the end lies further down
  }
  if (fila >= c.size()) c.resize(fila + 1);
  c[fila] = std::move(texto);
  ++versiones_[columna];
}

std::uint64_t Datafrase2::version(int columna) const {
  return columnaValida(columna) ? versiones_[columna] : 0;
}

std::size_t Datafrase2::fin(int columna) const {
  if (!columnaValida(columna)) return 0;
  const auto& c = columnas_[columna];
  Fin& f = fin_[columna];
  if (f.conocido) return f.libre;
  // Only the rows not yet known to be free of markers are looked at.
  const auto desde = c.begin() + static_cast<std::ptrdiff_t>(std::min(f.libre, c.size()));
  const auto it = std::find(desde, c.end(), kFinArchiv);
  f = {static_cast<std::size_t>(it - c.begin()), it != c.end()};
  return f.libre;
}

void Datafrase2::anade(int columna, std::string texto) {
  const std::size_t n = fin(columna);
  ponCelda(columna, n, std::move(texto));
  ponCelda(columna, n + 1, std::string(kFinArchiv));
}

void Datafrase2::quitaUltima(int columna) {
  const std::size_t n = fin(columna);
  if (n > 0) ponCelda(columna, n - 1, std::string(kFinArchiv));
}

void Datafrase2::reemplaza(int columna, const std::vector<std::string>& textos) {
  for (std::size_t i = 0; i < textos.size(); ++i) ponCelda(columna, i, textos[i]);
  ponCelda(columna, textos.size(), std::string(kFinArchiv));
}

std::vector<std::string> Datafrase2::filas(int columna) const {
  if (!columnaValida(columna)) return {};
  const auto& c = columnas_[columna];
  return {c.begin(), c.begin() + static_cast<std::ptrdiff_t>(fin(columna))};
}

std::size_t Datafrase2::numeroFilas() const {
  std::size_t n = kFilasIniciales;
  for (const auto& c : columnas_) n = std::max(n, c.size());
  return n;
}

void llenaDesdeTablas(Datafrase2& grid, const std::function<void(int)>& progreso) {
  const auto avisa = [&](int valor) {
    if (progreso) progreso(valor);
  };
  avisa(10);
  avisa(30);
  avisa(50);
  avisa(70);
  copiaTabla(grid, 4, "conocido");
  avisa(90);
  copiaTabla(grid, 5, "conceptos");
  avisa(100);
}

}  // namespace zuk
