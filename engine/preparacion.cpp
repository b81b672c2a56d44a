// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/preparacion.h"

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include "engine/contiene.h"

namespace zuk {
namespace {

// Prepares a chat line held as Windows-1252 bytes: the cleaning functions edit the string in
// place, and the rest read a view to find words, count them, pick a keyword or swap the speaker's
// person. Two ideas of a word coexist. esLetraODigito bounds words for the cleaning, the
// whole-word search and cambiame, while esSeparadorClave bounds them for the keyword functions, so
// a ";" ends a word for the first group but not for the second. No state is kept between calls.
struct Cambio {
  std::string_view de;
  std::string_view a;
};

// The words that change with the person, each to its partner: pronouns, possessives
// and the first and second persons of the verbs people use most when they talk of
// themselves. Only unambiguous forms: "estas", "se" or "era" could be other words.
constexpr std::array<Cambio, 52> kPersonas = {{
    {"yo", "tu"},
    {"me", "te"},
    {"te", "me"},
    {"mi", "tu"},
    {"ti", "mi"},
    {"mis", "tus"},
    {"tus", "mis"},
    {"conmigo", "contigo"},
    {"contigo", "conmigo"},
    {"mio", "tuyo"},
    {"tuyo", "mio"},
    {"mia", "tuya"},
    {"tuya", "mia"},
    {"mios", "tuyos"},
    {"tuyos", "mios"},
    {"mias", "tuyas"},
    {"tuyas", "mias"},
    {"soy", "eres"},
    {"eres", "soy"},
    {"estoy", "estas"},
    {"voy", "vas"},
    {"vas", "voy"},
    {"he", "has"},
    {"has", "he"},
    {"tengo", "tienes"},
    {"tienes", "tengo"},
    {"puedo", "puedes"},
    {"puedes", "puedo"},
    {"quiero", "quieres"},
    {"quieres", "quiero"},
    {"necesito", "necesitas"},
    {"necesitas", "necesito"},
    {"siento", "sientes"},
    {"sientes", "siento"},
    {"creo", "crees"},
    {"crees", "creo"},
    {"pienso", "piensas"},
    {"piensas", "pienso"},
    {"hago", "haces"},
    {"haces", "hago"},
    {"digo", "dices"},
    {"dices", "digo"},
    {"doy", "das"},
    {"vengo", "vienes"},
    {"vienes", "vengo"},
    {"fui", "fuiste"},
    {"fuiste", "fui"},
    {"tuve", "tuviste"},
    {"tuviste", "tuve"},
    {"hice", "hiciste"},
    {"hiciste", "hice"},
    {"estuve", "estuviste"},
}};

// "tu" is missing from the left column because its partner depends on the word after it; cambiame
// settles it before asking here.
std::optional<std::string_view> pareja(std::string_view palabra) {
  for (const auto& c : kPersonas) {
    if (c.de == palabra) return c.a;
  }
  return std::nullopt;
}

// "tu" is the possessive ("tu casa": "mi casa") unless a verb of the second person
// follows ("tu eres": "yo soy"); the accent that told them apart is gone.
bool esSegundaPersona(std::string_view palabra) {
  static constexpr std::array<std::string_view, 14> kVerbos = {
      "eres",    "tienes", "puedes", "quieres", "necesitas", "sientes", "crees",
      "piensas", "haces",  "dices",  "vas",     "has",       "fuiste",  "vienes"};
  return std::find(kVerbos.begin(), kVerbos.end(), palabra) != kVerbos.end();
}

// A pronoun attached to a verb ("decirte", "diciendome"): the stem before it must be a
// verb and the word not one of the look-alikes ("suerte").
std::optional<std::string> conPronombreCambiado(std::string_view palabra) {
  // The length test keeps size() - 2 below from wrapping. The look-alikes have to be ruled out
  // first, since "suerte" leaves "suer", which esVerbo accepts by its ending. The added spaces are
  // there because the listed words carry theirs.
  if (palabra.size() < 4 || palabrasNoValidas(" " + std::string(palabra) + " "))
    return std::nullopt;
  const std::string_view raiz = palabra.substr(0, palabra.size() - 2);
  if (!esVerbo(raiz)) return std::nullopt;
  // "decirte" has the stem "decir" and gives "decirme"; "diciendome" gives "diciendote".
  if (palabra.ends_with("te")) return std::string(raiz) + "me";
  if (palabra.ends_with("me")) return std::string(raiz) + "te";
  return std::nullopt;
}

// Goes through unsigned char because a signed char would make the accented letters negative and
// fail each range test.
bool esLetraODigito(char c) {
  const auto u = static_cast<unsigned char>(c);
  if (u >= 0xC0) return u != 0xD7 && u != 0xF7;  // the accented letters, not × and ÷
  return (u >= '0' && u <= '9') || (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z');
}

// Compacts the text in place: escrito never passes i, so a write cannot overwrite a character
// still to be read.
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
    // A sign taken out between two letters leaves a space, or the words would fuse: di"hola"ya
    // becomes "di hola ya". The left side is read from what has been written and the right side
    // from what is still unread, so two signs in a row leave one space, put in by the last of
    // them.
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

// As with the quotes, a sign wedged between words becomes a space: "hola¿que" gives "hola que".
void quitaSignosInvertidos(std::string& texto) {
  quitaSi(texto, [](char c) {
    const auto u = static_cast<unsigned char>(c);
    return u == 0xBF || u == 0xA1;
  });
}

// Covers capitals that normaliza leaves as written. Acute vowels end up plain, as their small
// forms do there, while Ñ and Ü keep their mark and only become small. One byte replaces one byte,
// so the length holds.
void bajaMayusculasAcentuadas(std::string& texto) {
  for (char& c : texto) {
    switch (static_cast<unsigned char>(c)) {
      case 0xC1:
        c = 'a';
        break;
      case 0xC9:
        c = 'e';
        break;
      case 0xCD:
        c = 'i';
        break;
      case 0xD3:
        c = 'o';
        break;
      case 0xDA:
        c = 'u';
        break;
      case 0xD1:
        c = '\xF1';
        break;
      case 0xDC:
        c = '\xFC';
        break;
      default:
        break;
    }
  }
}

// Works run by run: three or more equal letters become one, so "holaaa" gives "hola", while a pair
// stays because "ll" and "rr" are real spellings.
void acortaLetrasEstiradas(std::string& texto) {
  std::size_t escrito = 0;  // never past i: the text only shortens
  for (std::size_t i = 0; i < texto.size();) {
    const char c = texto[i];
    std::size_t fin = i + 1;
    while (fin < texto.size() && texto[fin] == c) ++fin;
    // Digits and signs keep their runs, so "1000" and "..." are unchanged. Capitals are not
    // counted as letters here, so the text should be in small letters by now.
    const bool letra = (c >= 'a' && c <= 'z') || c == '\xF1';
    const std::size_t quedan = letra && fin - i >= 3 ? 1 : fin - i;
    for (std::size_t k = 0; k < quedan; ++k) texto[escrito++] = c;
    i = fin;
  }
  texto.resize(escrito);
}

// An empty word is refused at once, since find would report it at each position.
bool contieneComoPalabra(std::string_view texto, std::string_view palabra) {
  if (palabra.empty()) return false;
  // A hit inside a longer word does not end the search: in "casados casa" the one at 0 is followed
  // by "d", and the one at 8 reaches the end and counts.
  for (auto p = texto.find(palabra); p != std::string_view::npos; p = texto.find(palabra, p + 1)) {
    const auto fin = p + palabra.size();
    const bool suelta = (p == 0 || !esLetraODigito(texto[p - 1])) &&
                        (fin == texto.size() || !esLetraODigito(texto[fin]));
    if (suelta) return true;
  }
  return false;
}

bool EsInterrogativa(std::string_view texto) { return contiene(texto, "?"); }

// Also splits the lines of the meaning questions, so a change here alters those as well as the
// keyword.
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
  // i runs one past the last character so that the end closes the final word. Neighbouring
  // separators give empty pieces, which are skipped before noSignificativa is asked.
  for (std::size_t i = 0; i <= texto.size(); ++i) {
    if (i < texto.size() && !esSeparadorClave(texto[i])) continue;
    const std::string_view palabra = texto.substr(inicio, i - inicio);
    if (!palabra.empty() && !noSignificativa(palabra)) ++n;
    inicio = i + 1;
  }
  return n;
}

// Splits as cuentaSignificativas does but stops at the first significant word; the result is empty
// exactly when that count would be zero.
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

// Judges by ending alone, infinitive or gerund, with no dictionary. A gerund needs at least one
// letter before "ndo".
bool esVerbo(std::string_view texto) {
  if (texto.size() >= 2) {
    const auto fin = texto.substr(texto.size() - 2);
    if (fin == "ar" || fin == "er" || fin == "ir") return true;
  }
  return texto.size() >= 4 && texto.substr(texto.size() - 3) == "ndo";
}

// The spaces in each entry make it a whole word, so a lone word has to be padded by the caller, as
// conPronombreCambiado does.
bool palabrasNoValidas(std::string_view texto) {
  static constexpr std::array<std::string_view, 7> kPalabras = {
      " arte ", " baluarte ", " fuerte ", " suerte ", " firme ", " desarme ", " estandarte "};
  for (auto p : kPalabras) {
    if (contiene(texto, p)) return true;
  }
  return false;
}

// Each word is looked up once in the original text and written to a new string, so a swapped word
// is never swapped back: "yo tengo tu libro" gives "tu tienes mi libro". Gaps and unknown words
// are copied as they are. conPronombres also turns attached pronouns, as in "decirte".
std::string cambiame(std::string_view texto, bool conPronombres) {
  std::vector<std::string_view> trozos;  // words and the runs between them, in order
  for (std::size_t i = 0; i < texto.size();) {
    const bool letra = esLetraODigito(texto[i]);
    std::size_t j = i;
    while (j < texto.size() && esLetraODigito(texto[j]) == letra) ++j;
    trozos.push_back(texto.substr(i, j - i));
    i = j;
  }
  std::string s;
  s.reserve(texto.size() + 16);
  for (std::size_t k = 0; k < trozos.size(); ++k) {
    const std::string_view w = trozos[k];
    if (w.empty() || !esLetraODigito(w.front())) {
      s += w;
    } else if (w == "tu") {
      // Words and gaps alternate, so k + 1 is the gap and k + 2 the next word, still unchanged:
      // the test sees "eres", not "soy". A "tu" with no word after it becomes "mi".
      s += k + 2 < trozos.size() && esSegundaPersona(trozos[k + 2]) ? "yo" : "mi";
    } else if (const auto otra = pareja(w)) {
      s += *otra;
    } else if (const auto verbo = conPronombres ? conPronombreCambiado(w) : std::nullopt) {
      s += *verbo;
    } else {
      s += w;
    }
  }
  return s;
}

}  // namespace zuk
