// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/diccionario.h"

#include <algorithm>

#include "engine/lineas.h"
#include "engine/normaliza.h"
#include "engine/patron.h"

namespace zuk {

namespace {

// Looks words up in an in-memory image of the dictionary, exactly or as a pattern. Building an
// image splits the text into lines, normalises a copy, fills two hash tables and then indexes
// headwords by byte and by pair of bytes; lookups only read these. A pattern that must be equal
// goes to the hash of normalised headwords, a contained piece of one byte to the byte index, a
// longer one to the pair index. Diccionario chooses the image, bytes held in memory before the
// cached file, and reports whether there was one.
constexpr std::size_t kVacia = static_cast<std::size_t>(-1);

// Needs j + 1 inside t. The casts to unsigned char keep accented bytes from turning negative, so
// the result stays within 0 to 65535: "ab" gives 0x6162.
unsigned parEn(std::string_view t, std::size_t j) {
  return static_cast<unsigned>(static_cast<unsigned char>(t[j])) << 8 |
         static_cast<unsigned char>(t[j + 1]);
}

// An open-addressing table of n numbers by the hash of vista(k); of equal texts the
// first number is kept.
template <class Vista>
std::vector<std::size_t> construyeTabla(std::size_t n, Vista&& vista) {
  // A power of two, so that casillas - 1 works as a mask, and at least twice n, so that probing
  // always meets an empty slot: 3 headwords get 8 slots, none get 2.
  std::size_t casillas = 2;
  while (casillas < 2 * n) casillas *= 2;
  std::vector<std::size_t> t(casillas, kVacia);
  for (std::size_t k = 0; k < n; ++k) {
    const std::string_view v = vista(k);
    std::size_t c = std::hash<std::string_view>{}(v) & (casillas - 1);
    while (t[c] != kVacia && vista(t[c]) != v) c = (c + 1) & (casillas - 1);
    if (t[c] == kVacia) t[c] = k;
  }
  return t;
}

// vista must be the one the table was built with, since the search retraces the steps of
// insertion; the first empty slot proves the key absent.
template <class Vista>
std::optional<std::size_t> buscaEnTabla(const std::vector<std::size_t>& t, std::string_view clave,
                                        Vista&& vista) {
  const std::size_t mascara = t.size() - 1;
  for (std::size_t c = std::hash<std::string_view>{}(clave)&mascara; t[c] != kVacia;
       c = (c + 1) & mascara) {
    if (vista(t[c]) == clave) return t[c];
  }
  return std::nullopt;
}

}  // namespace

// A last line without a pair is dropped by the division: 5 lines make 2 headwords.
ImagenDiccionario::ImagenDiccionario(std::string bytes)
    : texto_(std::move(bytes)), lineas_(tramosDeLineas(texto_)), palabras_(lineas_.size() / 2) {
  // normalizada cuts normal_ with the offsets found in texto_, so normalisation must keep every
  // byte in its place.
  normal_ = texto_;
  normalizaEn(normal_);
  porNormalizada_ = construyeTabla(palabras_, [this](std::size_t k) { return normalizada(k); });
  porExacta_ = construyeTabla(palabras_, [this](std::size_t k) { return linea(2 * k); });
  conByte_.assign(256, std::nullopt);
  // Runs backwards so that the lowest headword writes last and stays.
  for (std::size_t k = palabras_; k-- > 0;) {
    for (const char c : normalizada(k)) conByte_[static_cast<unsigned char>(c)] = k;
  }
  indexaPares();
}

void ImagenDiccionario::indexaPares() {
  // Each pair once per headword: the last headword that counted it is remembered.
  std::vector<std::size_t> ultima(1u << 16, kVacia);
  const auto cadaPar = [&](std::size_t k, auto&& f) {
    const std::string_view h = normalizada(k);
    for (std::size_t j = 0; j + 1 < h.size(); ++j) {
      const unsigned par = parEn(h, j);
      if (ultima[par] == k) continue;
      ultima[par] = k;
      f(par);
    }
  };
  // Each count goes one place ahead, so the running sum makes entry par the start of its list and
  // par + 1 the end: counts 2, 0, 3 become 0, 2, 2, 5.
  inicioPar_.assign((1u << 16) + 1, 0);
  for (std::size_t k = 0; k < palabras_; ++k)
    cadaPar(k, [&](unsigned par) { ++inicioPar_[par + 1]; });
  for (std::size_t c = 0; c < (1u << 16); ++c) inicioPar_[c + 1] += inicioPar_[c];
  conPar_.resize(inicioPar_.back());
  std::vector<std::size_t> siguiente(inicioPar_.begin(), inicioPar_.end() - 1);
  // Without this reset, a pair held by a single headword would still look counted and its place
  // would stay unfilled.
  std::fill(ultima.begin(), ultima.end(), kVacia);
  for (std::size_t k = 0; k < palabras_; ++k)
    cadaPar(k, [&](unsigned par) { conPar_[siguiente[par]++] = k; });
}

std::optional<std::size_t> ImagenDiccionario::primeraQueContiene(std::string_view pieza) const {
  unsigned rara = parEn(pieza, 0);
  for (std::size_t j = 1; j + 1 < pieza.size(); ++j) {
    const unsigned par = parEn(pieza, j);
    if (inicioPar_[par + 1] - inicioPar_[par] < inicioPar_[rara + 1] - inicioPar_[rara]) {
      rara = par;
    }
  }
  // The list ascends, so the first hit is the first in the file. The find is still needed: holding
  // the pair does not mean holding the whole piece.
  for (std::size_t i = inicioPar_[rara]; i < inicioPar_[rara + 1]; ++i) {
    const std::size_t k = conPar_[i];
    if (normalizada(k).find(pieza) != std::string_view::npos) return k;
  }
  return std::nullopt;
}

std::optional<std::string> ImagenDiccionario::definicion(std::optional<std::size_t> k) const {
  if (!k) return std::nullopt;
  return std::string(linea(2 * *k + 1));
}

std::optional<std::string> ImagenDiccionario::defineComoPatron(std::string_view clave) const {
  const Patron p = preparaPatron(clave);
  switch (p.tipo) {
    case Patron::Tipo::Nunca:
      return std::nullopt;
    case Patron::Tipo::Igual:
      return definicion(
          buscaEnTabla(porNormalizada_, p.texto, [this](std::size_t k) { return normalizada(k); }));
    case Patron::Tipo::Contiene:
      break;
  }
  // No headword holds a line break.
  if (p.texto.find('\n') != std::string::npos) return std::nullopt;
  if (p.texto.size() == 1) return definicion(conByte_[static_cast<unsigned char>(p.texto[0])]);
  return definicion(primeraQueContiene(p.texto));
}

std::optional<std::string> ImagenDiccionario::defineExacta(std::string_view palabra) const {
  return definicion(
      buscaEnTabla(porExacta_, palabra, [this](std::size_t k) { return linea(2 * k); }));
}

void Diccionario::enMemoria(std::string bytes) {
  memoria_ = std::make_shared<const ImagenDiccionario>(std::move(bytes));
}

std::shared_ptr<const ImagenDiccionario> Diccionario::abre(const std::string& ruta) {
  if (memoria_) return memoria_;
  return cache_.obtiene(ruta,
                        [](std::string bytes) { return ImagenDiccionario(std::move(bytes)); });
}

BusquedaDiccionario Diccionario::comoPatron(const std::string& ruta, std::string_view clave) {
  const auto imagen = abre(ruta);
  // An unreadable file leaves leido false, while an absent word gives leido true with no
  // definition.
  if (!imagen) return {};
  return {true, imagen->defineComoPatron(clave)};
}

BusquedaDiccionario Diccionario::exacta(const std::string& ruta, std::string_view palabra) {
  const auto imagen = abre(ruta);
  if (!imagen) return {};
  return {true, imagen->defineExacta(palabra)};
}

}  // namespace zuk
