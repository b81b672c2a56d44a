// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/morfologia/lematizador_hunspell.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <hunspell/hunspell.hxx>
#include <utility>

#include "engine/cp1252.h"
#include "engine/normaliza.h"

namespace zuk {
namespace {

// No Spanish word is longer; a longer "word" is not looked up at all.
constexpr std::size_t kMaxPalabra = 30;
// Words asked about are few per line; past this many the cache starts again.
constexpr std::size_t kMaxCache = 4096;

bool existen(const std::string& base) {
  std::error_code e;
  return std::filesystem::is_regular_file(base + ".aff", e) &&
         std::filesystem::is_regular_file(base + ".dic", e);
}

// The plain vowels and their accented forms, in Windows-1252.
constexpr std::string_view kVocales = "aeiou";
constexpr std::string_view kConTilde = "\xE1\xE9\xED\xF3\xFA";

// a-z, the accented vowels in both cases, ñ, ü and their capitals.
bool esLetra(char c) {
  constexpr std::string_view kOtras = "\xE1\xE9\xED\xF3\xFA\xC1\xC9\xCD\xD3\xDA\xF1\xD1\xFC\xDC";
  return (c >= 'a' && c <= 'z') || kOtras.find(c) != std::string_view::npos;
}

// A word Hunspell is asked about at all: Spanish letters, and no longer than any word.
bool analizable(std::string_view palabra) {
  return !palabra.empty() && palabra.size() <= kMaxPalabra &&
         std::all_of(palabra.begin(), palabra.end(), esLetra);
}

// The word with one vowel accented at a time, added to formas.
void anadeTildes(const std::string& palabra, std::vector<std::string>& formas) {
  for (std::size_t i = 0; i < palabra.size(); ++i) {
    const auto v = kVocales.find(palabra[i]);
    if (v == std::string_view::npos) continue;
    std::string f = palabra;
    f[i] = kConTilde[v];
    formas.push_back(std::move(f));
  }
}

// The spellings a user who left out accents may have meant: one vowel accented, a "u"
// as "ü", an "n" as "ñ", and, with pares, an "n" as "ñ" with one vowel accented too.
std::vector<std::string> formasPosibles(const std::string& palabra, bool pares) {
  std::vector<std::string> formas;
  anadeTildes(palabra, formas);
  for (std::size_t i = 0; i < palabra.size(); ++i) {
    if (palabra[i] == 'u') {
      std::string f = palabra;
      f[i] = '\xFC';
      formas.push_back(std::move(f));
    }
  }
  for (std::size_t i = 0; i < palabra.size(); ++i) {
    if (palabra[i] != 'n') continue;
    std::string f = palabra;
    f[i] = '\xF1';
    formas.push_back(f);
    if (pares) anadeTildes(f, formas);
  }
  return formas;
}

// A stem a word is an inflection of: a plural, a feminine, a verb form, which keep the
// stem's first letter. The dictionaries also strip prefixes ("promesa" of "mesa",
// "rehacer" of "hacer"): a different word, not another form of the same one.
bool esFlexion(const std::string& palabra, const std::string& raiz) {
  if (raiz.empty() || palabra.empty() || raiz.front() != palabra.front()) return false;
  const bool sufijo = palabra.size() > raiz.size() &&
                      palabra.compare(palabra.size() - raiz.size(), raiz.size(), raiz) == 0;
  return !sufijo;
}

// Longer words are seldom a greeting or a short word mistyped, and the changes to try
// grow with the length: past this a word is not checked for a slip.
constexpr std::size_t kMaxErrata = 12;

// Every spelling one slip away from palabra: a letter left out, one added, one changed
// (accented vowels and ñ included, as a user who types them may miss) or two neighbours
// swapped. Hunspell's own suggestions cost tens of milliseconds a word and go further
// than one slip ("flurpi" gives "fluir"); this asks only its spelling check.
template <typename Prueba>
bool algunaAUnCambio(const std::string& palabra, Prueba&& prueba) {
  constexpr std::string_view kAlfabeto = "abcdefghijklmnopqrstuvwxyz\xF1\xE1\xE9\xED\xF3\xFA\xFC";
  const std::size_t n = palabra.size();
  for (std::size_t i = 0; i < n; ++i) {
    if (prueba(palabra.substr(0, i) + palabra.substr(i + 1))) return true;
  }
  for (std::size_t i = 0; i + 1 < n; ++i) {
    std::string f = palabra;
    std::swap(f[i], f[i + 1]);
    if (f != palabra && prueba(f)) return true;
  }
  for (std::size_t i = 0; i <= n; ++i) {
    for (const char c : kAlfabeto) {
      if (i < n && c != palabra[i]) {
        std::string f = palabra;
        f[i] = c;
        if (prueba(f)) return true;
      }
      if (prueba(palabra.substr(0, i) + c + palabra.substr(i))) return true;
    }
  }
  return false;
}

}  // namespace

std::string localeDelUsuario() {
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* valor = std::getenv(variable);
    if (valor && *valor) return valor;
  }
  return {};
}

std::string eligeDiccionario(const std::string& directorio, std::string_view locale) {
  const std::string_view nombre = locale.substr(0, locale.find_first_of(".@"));
  if (nombre.size() == 5 && nombre.substr(0, 3) == "es_") {
    const std::string propio = directorio + "/" + std::string(nombre);
    if (existen(propio)) return propio;
  }
  const std::string espana = directorio + "/es_ES";
  return existen(espana) ? espana : std::string();
}

LematizadorHunspell::LematizadorHunspell(const std::string& directorio, std::string_view locale,
                                         Espera espera)
    : base_(eligeDiccionario(directorio, locale)), espera_(espera) {}

void LematizadorHunspell::empiezaCarga() const {
  if (empezada_ || base_.empty()) return;
  empezada_ = true;
  carga_ = std::async(std::launch::async, [aff = base_ + ".aff", dic = base_ + ".dic",
                                           palabras = std::exchange(anticipadas_, {})] {
    Carga c;
    c.hunspell = std::make_unique<Hunspell>(aff.c_str(), dic.c_str());
    c.utf8 = c.hunspell->get_dict_encoding() == "UTF-8";
    for (const std::string& p : palabras) {
      if (c.cache.size() >= kMaxCache) break;
      if (!analizable(p) || c.cache.count(p)) continue;
      c.cache.emplace(p, analizaConHunspell(*c.hunspell, c.utf8, normaliza(p)));
    }
    return c;
  });
}

void LematizadorHunspell::anticipa(std::vector<std::string> palabras) const {
  if (!empezada_) anticipadas_ = std::move(palabras);
}

LematizadorHunspell::~LematizadorHunspell() {
  if (carga_.valid()) carga_.wait();
}

Hunspell* LematizadorHunspell::hunspell() const {
  if (espera_ == Espera::hastaCargar) empiezaCarga();
  if (!carga_.valid()) return hunspell_.get();
  if (espera_ == Espera::nunca &&
      carga_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
    return nullptr;
  }
  try {
    Carga c = carga_.get();
    hunspell_ = std::move(c.hunspell);
    utf8_ = c.utf8;
    cache_ = std::move(c.cache);
  } catch (const std::exception&) {
    hunspell_.reset();  // a dictionary that cannot be loaded is one that is not there
  }
  return hunspell_.get();
}

LematizadorHunspell::Analisis LematizadorHunspell::analizaConHunspell(Hunspell& h, bool utf8,
                                                                      const std::string& palabra) {
  Analisis a;
  // Latin-1 dictionaries hold the Spanish letters at their Windows-1252 bytes.
  const auto entra = [utf8](const std::string& s) { return utf8 ? aUtf8(s) : s; };
  const auto sale = [utf8](const std::string& s) { return normaliza(utf8 ? desdeUtf8(s) : s); };
  const auto anadeRaices = [&](const std::string& forma) {
    for (const std::string& raiz : h.stem(forma)) {
      std::string r = sale(raiz);
      if (!esFlexion(palabra, r)) continue;
      a.entrada = a.entrada || r == palabra;
      if (r != palabra && std::find(a.raices.begin(), a.raices.end(), r) == a.raices.end()) {
        a.raices.push_back(std::move(r));
      }
    }
  };
  // A word spelt right as written may still be another's form without its accent
  // ("arboles" of "arbolar" and of "árbol"); the pairs of changes, which cost the most
  // spelling checks, are tried only for a word that is no word as written.
  const std::string escrita = entra(palabra);
  if (h.spell(escrita)) {
    a.palabra = true;
    anadeRaices(escrita);
  }
  for (const std::string& forma : formasPosibles(palabra, !a.palabra)) {
    const std::string f = entra(forma);
    if (!h.spell(f)) continue;
    a.palabra = true;
    anadeRaices(f);
  }
  return a;
}

const LematizadorHunspell::Analisis* LematizadorHunspell::analiza(std::string_view palabra) const {
  Hunspell* h = hunspell();
  if (!h) return nullptr;
  static const Analisis kNinguna;
  if (!analizable(palabra)) return &kNinguna;
  const std::string clave(palabra);
  if (const auto it = cache_.find(clave); it != cache_.end()) return &it->second;
  if (cache_.size() >= kMaxCache) cache_.clear();
  return &cache_.emplace(clave, analizaConHunspell(*h, utf8_, normaliza(clave))).first->second;
}

std::vector<std::string> LematizadorHunspell::raices(std::string_view palabra) const {
  const Analisis* a = analiza(palabra);
  return a ? a->raices : std::vector<std::string>{};
}

bool LematizadorHunspell::esPalabra(std::string_view palabra) const {
  const Analisis* a = analiza(palabra);
  return a && a->palabra;
}

bool LematizadorHunspell::esEntrada(std::string_view palabra) const {
  const Analisis* a = analiza(palabra);
  return a && a->entrada;
}

bool LematizadorHunspell::pareceErrata(std::string_view palabra) const {
  if (palabra.size() < 2 || palabra.size() > kMaxErrata || esPalabra(palabra)) return false;
  Hunspell* h = hunspell();
  if (!h || !analizable(palabra)) return false;
  const auto calcula = [&] {
    // A single letter left is a word ("e", "y") that no slip was meant to type.
    return algunaAUnCambio(normaliza(std::string(palabra)), [&](const std::string& f) {
      return f.size() >= 2 && h->spell(utf8_ ? aUtf8(f) : f);
    });
  };
  // esPalabra left the word's analysis in the cache, where the answer is kept.
  const auto it = cache_.find(std::string(palabra));
  if (it == cache_.end()) return calcula();
  if (!it->second.errata) it->second.errata = calcula();
  return *it->second.errata;
}

}  // namespace zuk
