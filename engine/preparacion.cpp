// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/preparacion.h"

#include <array>

#include "engine/contiene.h"

namespace zuk {
namespace {

// Replaces the first occurrence of de (compared with case) by a.
void cambiaPrimera(std::string& texto, std::string_view de, std::string_view a) {
  const auto p = texto.find(de);
  if (p != std::string::npos) texto.replace(p, de.size(), a);
}

struct Cambio {
  std::string_view prueba;
  std::string_view de;
  std::string_view a;
};

// Applies the first change of the group whose test word the text holds.
template <std::size_t N>
void aplicaGrupo(std::string& texto, const std::array<Cambio, N>& grupo) {
  for (const auto& c : grupo) {
    if (contiene(texto, c.prueba)) {
      cambiaPrimera(texto, c.de, c.a);
      return;
    }
  }
}

constexpr std::array<Cambio, 2> kGrupo1 = {{{" te ", "te", "me"}, {" me ", "me", "te"}}};
constexpr std::array<Cambio, 4> kGrupo2 = {
    {{" mi ", "mi", "tu"}, {" ti ", "ti", "mi"}, {" yo ", "yo", "tu"}, {" tu ", "tu", "mi"}}};
constexpr std::array<Cambio, 2> kGrupo3 = {{{" mis ", "mis", "tus"}, {" tus ", "tus", "mis"}}};

// The pronoun attached to a verb: the stem before pronombre must be a verb and the word
// must not be one of the look-alikes.
bool cambiaPronombre(std::string& texto, std::string_view pronombre, std::string_view nuevo) {
  const auto p = texto.find(pronombre);
  if (p == std::string::npos) return false;
  const std::string antes = texto.substr(0, p);
  if (!palabrasNoValidas(antes + std::string(pronombre)) && esVerbo(antes)) {
    texto = antes + std::string(nuevo) + texto.substr(p + pronombre.size());
  }
  return true;
}

}  // namespace

bool EsInterrogativa(std::string_view texto) { return contiene(texto, "?"); }

bool esSeparadorClave(char c) {
  switch (static_cast<unsigned char>(c)) {
    case ' ':
    case '.':
    case '?':
    case 0xBF:  // ¿
    case ',':
    case '-':
    case 0xA1:  // ¡
    case '!':
      return true;
    default:
      return false;
  }
}

std::string sacaclaves(std::string_view texto,
                       const std::function<bool(std::string_view)>& noSignificativa) {
  std::size_t inicio = 0;
  for (std::size_t i = 0; i <= texto.size(); ++i) {
    if (i < texto.size() && !esSeparadorClave(texto[i])) continue;
    const std::string_view palabra = texto.substr(inicio, i - inicio);
    if (!palabra.empty() && !noSignificativa(palabra)) return std::string(palabra);
    inicio = i + 1;
  }
  return {};
}

bool esVerbo(std::string_view texto) {
  if (texto.size() >= 2) {
    const auto fin = texto.substr(texto.size() - 2);
    if (fin == "ar" || fin == "er" || fin == "ir") return true;
  }
  return texto.size() >= 4 && texto.substr(texto.size() - 3) == "ndo";
}

bool palabrasNoValidas(std::string_view texto) {
  static constexpr std::array<std::string_view, 7> kPalabras = {
      " arte ", " baluarte ", " fuerte ", " suerte ", " firme ", " desarme ", " estandarte "};
  for (auto p : kPalabras) {
    if (contiene(texto, p)) return true;
  }
  return false;
}

std::string cambiame(std::string_view texto, bool conPronombres) {
  std::string s(texto);
  aplicaGrupo(s, kGrupo1);
  aplicaGrupo(s, kGrupo2);
  aplicaGrupo(s, kGrupo3);
  if (conPronombres && !cambiaPronombre(s, "te ", "me ")) cambiaPronombre(s, "me ", "te ");
  return s;
}

}  // namespace zuk
