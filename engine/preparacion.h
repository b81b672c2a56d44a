// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Text preparation before anything is compared: questions, the line's keyword and the
// swap of grammatical person when the user's words are echoed back.
#include <functional>
#include <string>
#include <string_view>

namespace zuk {

// True when palabra occurs in the text as a whole word: with no letter or digit right
// before or after it. An empty palabra never does.
bool contieneComoPalabra(std::string_view texto, std::string_view palabra);

// True when the text holds "?" anywhere; an inverted question mark alone does not count.
bool EsInterrogativa(std::string_view texto);

// True for the eight keyword separators: blank . ? ¿ , - ¡ !
bool esSeparadorClave(char c);

// Takes the double quotes out of the text: straight ("), typographic (the Windows-1252
// bytes of the curly quotes and of « »). Quotes mean nothing to any step, and no line
// ever reaches a shell. A quote between two letters or digits leaves a blank, so the
// words it parted stay apart; anywhere else it just goes.
void quitaComillas(std::string& texto);
// Takes the inverted signs ¿ and ¡ out of the text the same way, so that "¿que hora
// es?" is compared as "que hora es?". The "?" stays: the text is still a question.
void quitaSignosInvertidos(std::string& texto);

// How many words of texto, split at the keyword separators, are significant.
std::size_t cuentaSignificativas(std::string_view texto,
                                 const std::function<bool(std::string_view)>& noSignificativa);
// The capital accented vowels, Ñ and Ü, which normalisation leaves as written, become
// what it makes of their small forms: a line that opens with "Él" or "Ángela" is read
// as one that opens with "el" or "angela".
void bajaMayusculasAcentuadas(std::string& texto);

// Three or more of the same letter in a row stand for one: "holaaa", "siiii",
// "noticiaaas" are "hola", "si", "noticias". Spanish doubles a letter at most ("leer",
// "perro"), so no word is changed that was typed without stretching it.
void acortaLetrasEstiradas(std::string& texto);

// The first word of the text, split at the separators, that is not empty and for which
// noSignificativa is false; the empty text when there is none. The word list is the
// caller's: the engine passes its pattern file's list, the front end its known words.
std::string sacaclaves(std::string_view texto,
                       const std::function<bool(std::string_view)>& noSignificativa);

// True when the text has at least two characters ending in "ar", "er" or "ir", or at
// least four ending in "ndo".
bool esVerbo(std::string_view texto);

// True when the text holds one of the words that look like a verb with an attached
// pronoun but are not (" arte ", " suerte ", ...).
bool palabrasNoValidas(std::string_view texto);

// Swaps first and second person word by word: pronouns, possessives and the commonest
// verb forms ("me he gastado mis ahorros": "te has gastado tus ahorros"); letters inside
// another word never change. conPronombres also swaps a pronoun attached to a verb
// ("decirte"), as the engine's echoes need.
std::string cambiame(std::string_view texto, bool conPronombres);

}  // namespace zuk
