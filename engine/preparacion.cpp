// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/preparacion.h"

#include <algorithm>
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

bool esLetraODigito(char c) {
  const auto u = static_cast<unsigned char>(c);
  if (u >= 0xC0) return u != 0xD7 && u != 0xF7;  // the accented letters, not × and ÷
  return (u >= '0' && u <= '9') || (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z');
}

template <typename Quita>
void quitaSi(std::string& texto, Quita quita) {
  // Most lines hold nothing to take out: they are only read.
  const auto primera = std::find_if(texto.begin(), texto.end(), quita);
  std::size_t escrito = static_cast<std::size_t>(primera - texto.begin());
  for (std::size_t i = escrito; i < texto.size(); ++i) {
    const char c = texto[i];
    if (!quita(c)) {
      texto[escrito++] = c;
      continue;
    }
    const bool entreLetras = escrito > 0 && esLetraODigito(texto[escrito - 1]) &&
                             i + 1 < texto.size() && esLetraODigito(texto[i + 1]);
    if (entreLetras) texto[escrito++] = ' ';
  }
  texto.resize(escrito);
}

}  // namespace

void quitaComillas(std::string& texto) {
  quitaSi(texto, [](char c) {
    switch (static_cast<unsigned char>(c)) {
      case '"':
      case 0x93:  // “
      case 0x94:  // ”
      case 0xAB:  // «
      case 0xBB:  // »
        return true;
      default:
        return false;
    }
  });
}

void quitaSignosInvertidos(std::string& texto) {
  quitaSi(texto, [](char c) {
    const auto u = static_cast<unsigned char>(c);
    return u == 0xBF || u == 0xA1;
  });
}

bool contieneComoPalabra(std::string_view texto, std::string_view palabra) {
  if (palabra.empty()) return false;
  for (auto p = texto.find(palabra); p != std::string_view::npos; p = texto.find(palabra, p + 1)) {
    const auto fin = p + palabra.size();
    const bool suelta = (p == 0 || !esLetraODigito(texto[p - 1])) &&
                        (fin == texto.size() || !esLetraODigito(texto[fin]));
    if (suelta) return true;
  }
  return false;
}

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

std::size_t cuentaSignificativas(std::string_view texto,
                                 const std::function<bool(std::string_view)>& noSignificativa) {
  std::size_t n = 0, inicio = 0;
  for (std::size_t i = 0; i <= texto.size(); ++i) {
    if (i < texto.size() && !esSeparadorClave(texto[i])) continue;
    const std::string_view palabra = texto.substr(inicio, i - inicio);
    if (!palabra.empty() && !noSignificativa(palabra)) ++n;
    inicio = i + 1;
  }
  return n;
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
