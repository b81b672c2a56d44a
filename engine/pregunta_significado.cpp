// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/pregunta_significado.h"

#include <algorithm>
#include <array>
#include <vector>

#include "engine/preparacion.h"

namespace zuk {
namespace {

// How a meaning question opens, and what may stand between the opening and the word.
enum class Hueco {
  palabra,   // "la palabra" or "palabra" may follow: "que significa la palabra casa"
  articulo,  // an article may follow: "que es una azada", "que es la vida"
};

struct Apertura {
  std::string_view palabras;
  Hueco hueco;
};

constexpr std::array<Apertura, 22> kAperturas = {{
    {"que significa", Hueco::palabra},
    {"que significan", Hueco::palabra},
    {"que quiere decir", Hueco::palabra},
    {"que quieren decir", Hueco::palabra},
    {"sabes que significa", Hueco::palabra},
    {"que significado tiene", Hueco::palabra},
    {"el significado de", Hueco::palabra},
    {"significado de", Hueco::palabra},
    {"cual es el significado de", Hueco::palabra},
    {"dime el significado de", Hueco::palabra},
    {"la definicion de", Hueco::palabra},
    {"definicion de", Hueco::palabra},
    {"cual es la definicion de", Hueco::palabra},
    {"dame la definicion de", Hueco::palabra},
    {"define", Hueco::palabra},
    {"defineme", Hueco::palabra},
    {"definir", Hueco::palabra},
    {"que es", Hueco::articulo},
    {"que son", Hueco::articulo},
    {"sabes que es", Hueco::articulo},
    {"sabes lo que es", Hueco::articulo},
    {"sabes que son", Hueco::articulo},
}};

std::vector<std::string_view> palabras(std::string_view texto) {
  std::vector<std::string_view> v;
  std::size_t inicio = 0;
  for (std::size_t i = 0; i <= texto.size(); ++i) {
    if (i < texto.size() && !esSeparadorClave(texto[i])) continue;
    if (i > inicio) v.push_back(texto.substr(inicio, i - inicio));
    inicio = i + 1;
  }
  return v;
}

bool esDefinido(std::string_view w) {
  return w == "el" || w == "la" || w == "lo" || w == "los" || w == "las";
}

bool esIndefinido(std::string_view w) {
  return w == "un" || w == "una" || w == "unos" || w == "unas";
}

// The openings split into words, once.
const std::vector<std::vector<std::string_view>>& palabrasDeAperturas() {
  static const auto kPalabras = [] {
    std::vector<std::vector<std::string_view>> v;
    for (const auto& a : kAperturas) v.push_back(palabras(a.palabras));
    return v;
  }();
  return kPalabras;
}

// The words of the line after the opening, or nothing when it does not open so.
std::optional<std::vector<std::string_view>> trasApertura(
    const std::vector<std::string_view>& linea, const std::vector<std::string_view>& a) {
  if (linea.size() <= a.size() || !std::equal(a.begin(), a.end(), linea.begin())) {
    return std::nullopt;
  }
  return std::vector<std::string_view>(linea.begin() + static_cast<std::ptrdiff_t>(a.size()),
                                       linea.end());
}

}  // namespace

std::optional<PreguntaSignificado> preguntaSignificado(
    std::string_view linea, const std::function<bool(std::string_view)>& noSignificativa) {
  const auto todas = palabras(linea);
  // An opening of one to five words, at most "la palabra", and the word.
  if (todas.size() < 2 || todas.size() > 8) return std::nullopt;
  for (std::size_t i = 0; i < kAperturas.size(); ++i) {
    const Apertura& apertura = kAperturas[i];
    auto resto = trasApertura(todas, palabrasDeAperturas()[i]);
    if (!resto) continue;
    bool antes = true;
    if (apertura.hueco == Hueco::palabra) {
      if (resto->size() == 3 && (*resto)[0] == "la" && (*resto)[1] == "palabra") {
        resto->erase(resto->begin(), resto->begin() + 2);
      } else if (resto->size() == 2 && (*resto)[0] == "palabra") {
        resto->erase(resto->begin());
      }
    } else if (resto->size() == 2 && (esDefinido((*resto)[0]) || esIndefinido((*resto)[0]))) {
      antes = !esDefinido((*resto)[0]);
      resto->erase(resto->begin());
    }
    if (resto->size() != 1 || noSignificativa(resto->front())) continue;
    return PreguntaSignificado{std::string(resto->front()), antes};
  }
  return std::nullopt;
}

}  // namespace zuk
