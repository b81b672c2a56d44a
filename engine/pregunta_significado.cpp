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

constexpr Apertura kAperturas[] = {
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
    {"definirme", Hueco::palabra},
    {"defines", Hueco::palabra},
    {"que es", Hueco::articulo},
    {"que son", Hueco::articulo},
    {"sabes que es", Hueco::articulo},
    {"sabes lo que es", Hueco::articulo},
    {"sabes que son", Hueco::articulo},
    // Asked for another word for it, the persona can give what it means.
    {"un sinonimo de", Hueco::palabra},
    {"sinonimo de", Hueco::palabra},
    {"sinonimos de", Hueco::palabra},
    {"otra palabra para", Hueco::palabra},
};

// Chat spellings of "que": "q significa", "k es".
std::string_view comoSeDice(std::string_view w) {
  if (w == "q" || w == "k" || w == "ke" || w == "qe") return "que";
  return w;
}

std::vector<std::string_view> palabras(std::string_view texto) {
  std::vector<std::string_view> v;
  std::size_t inicio = 0;
  for (std::size_t i = 0; i <= texto.size(); ++i) {
    if (i < texto.size() && !esSeparadorClave(texto[i])) continue;
    if (i > inicio) v.push_back(comoSeDice(texto.substr(inicio, i - inicio)));
    inicio = i + 1;
  }
  return v;
}

// The pieces of a line between its closing signs: a question often comes with words
// around it ("oye, que significa random? mi hermana lo dice").
std::vector<std::string_view> clausulas(std::string_view linea) {
  std::vector<std::string_view> v;
  std::size_t inicio = 0;
  for (std::size_t i = 0; i <= linea.size(); ++i) {
    if (i < linea.size() && std::string_view("?.,!;").find(linea[i]) == std::string_view::npos) {
      continue;
    }
    v.push_back(linea.substr(inicio, i - inicio));
    inicio = i + 1;
  }
  return v;
}

// Words that may come before the opening without changing the question: a call for
// attention, a polite frame ("me puedes decir", "sabría usted").
bool esPreambulo(std::string_view w) {
  static constexpr std::string_view kPreambulo[] = {
      "oye",        "oiga",     "vexo",      "y",        "pues",     "bueno",    "eh",
      "hola",       "perdona",  "perdone",   "disculpa", "disculpe", "pregunta", "una",
      "otra",       "dime",     "digame",    "me",       "puedes",   "podrias",  "puede",
      "podria",     "usted",    "tu",        "decir",    "decirme",  "sabrias",  "sabria",
      "sabe",       "quisiera", "explicame", "explicas", "podes",    "dar",      "dame",
      "darme",      "conoces",  "ahora",     "repetir",  "repiteme", "repitame", "recuerdame",
      "recuerdeme", "vez",      "entonces"};
  return std::find(std::begin(kPreambulo), std::end(kPreambulo), w) != std::end(kPreambulo);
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

// The question a line that begins with its opening asks.
std::optional<PreguntaSignificado> sinPreambulo(
    const std::vector<std::string_view>& todas,
    const std::function<bool(std::string_view)>& noSignificativa) {
  for (std::size_t i = 0; i < std::size(kAperturas); ++i) {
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
      // "sabes que son los chilaquiles?" asks the meaning, article or not.
      antes = !esDefinido((*resto)[0]) || apertura.palabras.starts_with("sabes");
      resto->erase(resto->begin());
    }
    if (resto->size() != 1 || noSignificativa(resto->front())) continue;
    return PreguntaSignificado{std::string(resto->front()), antes};
  }
  return std::nullopt;
}

// The word put first: "y melancolia, que es exactamente?" comes as "melancolia que es
// exactamente".
std::optional<PreguntaSignificado> palabraDelante(
    const std::vector<std::string_view>& w,
    const std::function<bool(std::string_view)>& noSignificativa) {
  if (w.size() < 3 || w.size() > 4 || w[1] != "que") return std::nullopt;
  if (w[2] != "es" && w[2] != "significa" && w[2] != "son") return std::nullopt;
  if (w.size() == 4 && w[3] != "exactamente" && w[3] != "aca" && w[3] != "aqui") {
    return std::nullopt;
  }
  if (noSignificativa(w[0]) || esPreambulo(w[0])) return std::nullopt;
  return PreguntaSignificado{std::string(w[0]), true};
}

// The question one piece of a line asks, its preamble left aside.
std::optional<PreguntaSignificado> enClausula(
    std::vector<std::string_view> todas,
    const std::function<bool(std::string_view)>& noSignificativa) {
  // A request's courtesy at its end changes nothing: "me defines X porfa".
  while (!todas.empty() &&
         (todas.back() == "porfa" || todas.back() == "porfis" || todas.back() == "porfavor" ||
          todas.back() == "plis" || todas.back() == "please")) {
    todas.pop_back();
  }
  if (todas.size() >= 2 && todas.back() == "favor" && todas[todas.size() - 2] == "por") {
    todas.resize(todas.size() - 2);
  }
  // An opening of one to five words, at most "la palabra", and the word.
  if (todas.size() < 2) return std::nullopt;
  std::size_t preambulo = 0;
  while (preambulo < todas.size() && preambulo < 5 && esPreambulo(todas[preambulo])) ++preambulo;
  // "usted que es?" asks about the one spoken to; "sabe usted que es X?" about X.
  if (preambulo > 0 && (todas[0] == "usted" || todas[0] == "tu")) return std::nullopt;
  for (std::size_t saltadas = 0; saltadas <= preambulo; ++saltadas) {
    const std::vector<std::string_view> resto(todas.begin() + static_cast<std::ptrdiff_t>(saltadas),
                                              todas.end());
    if (resto.size() < 2 || resto.size() > 8) continue;
    if (auto p = palabraDelante(resto, noSignificativa)) return p;
    if (auto p = sinPreambulo(resto, noSignificativa)) {
      // Asked in so many words ("explicame que es la desidia"), it is a meaning.
      p->antesQueLosPatrones = p->antesQueLosPatrones || saltadas > 0;
      return p;
    }
  }
  return std::nullopt;
}

}  // namespace

std::optional<PreguntaSignificado> preguntaSignificado(
    std::string_view linea, const std::function<bool(std::string_view)>& noSignificativa) {
  for (const std::string_view c : clausulas(linea)) {
    if (auto p = enClausula(palabras(c), noSignificativa)) return p;
  }
  return std::nullopt;
}

std::optional<PreguntaSignificado> preguntaSeguida(
    std::string_view linea, const std::function<bool(std::string_view)>& noSignificativa) {
  if (linea.find('?') == std::string_view::npos) return std::nullopt;
  auto w = palabras(linea);
  if (w.size() == 3 && (esDefinido(w[1]) || esIndefinido(w[1]))) w.erase(w.begin() + 1);
  if (w.size() != 2 || w[0] != "y" || noSignificativa(w[1])) return std::nullopt;
  return PreguntaSignificado{std::string(w[1]), true};
}

}  // namespace zuk
