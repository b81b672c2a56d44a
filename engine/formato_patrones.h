// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the pattern file bot.qzml is, written out once: its line grammar, its sections
// with what each one's entries hold and the order in which the engine asks them, the
// categories of "<Frases>" the engine names, and the words that make a line a farewell
// before any section is asked. The reader, the engine and "zuk --revisa" all take the
// file's rules from here.
//
// A section runs from the first line that matches its opening tag under the matching
// rule (patron.h) to the first later line that is exactly its closing tag; lines outside
// the sections are never read. A tagged line holds its content between two tags; a list
// block is an opening line, at least one item line taken whole, and the opening line
// closed.
#include <algorithm>
#include <array>
#include <string>
#include <string_view>

namespace zuk {

// The content of a tagged line: after the first ">", leaving out as many characters at
// the end as the opening tag has plus one. Empty when the line holds no ">".
std::string TratarLinea(std::string_view linea);
// The same content as a view into the line.
std::string_view contenidoDe(std::string_view linea);

// The closing tag or closing list line: "/" after the first character.
std::string cierreDe(std::string_view apertura);

// What each entry of a section holds: its first line, and what follows it.
enum class Entrada : unsigned char {
  Categoria,  // a tagged name line, then a list block of whole replies
  Patron,     // a tagged pattern line, then one tagged line of ";"-separated replies
  Verbo,      // a tagged pattern line, then a list block of verb templates
  Variable,   // a tagged name line, then one tagged value line
  Palabra,    // no entries: each line is one word the keyword passes over
};

struct Seccion {
  std::string_view tag;
  Entrada entrada;

  constexpr bool operator==(const Seccion&) const = default;
};

namespace seccion {
inline constexpr Seccion kFrases{"<Frases>", Entrada::Categoria};
inline constexpr Seccion kAltaPrioridadI{"<AltaPrioridadI>", Entrada::Patron};
inline constexpr Seccion kInterrogativos{"<Interrogativos>", Entrada::Patron};
inline constexpr Seccion kAfirmativos{"<Afirmativos>", Entrada::Patron};
inline constexpr Seccion kAltaPrioridad{"<AltaPrioridad>", Entrada::Patron};
inline constexpr Seccion kVerbos{"<Verbos>", Entrada::Verbo};
inline constexpr Seccion kVariables{"<Variables>", Entrada::Variable};
inline constexpr Seccion kNoSignificativas{"<palabrasnosignificativas>", Entrada::Palabra};
}  // namespace seccion

// Every section, in the order in which they are listed wherever all are named.
inline constexpr std::array<Seccion, 8> kSecciones = {
    seccion::kFrases,      seccion::kAltaPrioridadI,  seccion::kInterrogativos,
    seccion::kAfirmativos, seccion::kAltaPrioridad,   seccion::kVerbos,
    seccion::kVariables,   seccion::kNoSignificativas};

// The sections the engine asks about a question, first to last, and about a statement.
inline constexpr std::array<Seccion, 3> kSeccionesDePregunta = {
    seccion::kAltaPrioridadI, seccion::kInterrogativos, seccion::kAfirmativos};
inline constexpr std::array<Seccion, 3> kSeccionesDeAfirmacion = {
    seccion::kAltaPrioridad, seccion::kAfirmativos, seccion::kVerbos};

// Whether only statements, lines without "?", ever reach the section's patterns.
constexpr bool soloAfirmaciones(const Seccion& s) {
  const auto en = [&](const auto& lista) {
    return std::find(lista.begin(), lista.end(), s) != lista.end();
  };
  return en(kSeccionesDeAfirmacion) && !en(kSeccionesDePregunta);
}

// The section whose opening tag is exactly tag, or nullptr.
const Seccion* seccionDe(std::string_view tag);

// A verb template of "<Verbos>": first<neg>middle<suc>last[anchor. The engine fills
// "<neg>" with "no" when the user's line denies, and puts the user's words after the
// anchor between the middle and the last text.
enum class FaltaPlantilla : unsigned char { Nada, Corchete, Neg, Suc, Orden };
struct Plantilla {
  std::string_view primero, medio, ultimo, ancla;
  // What the template lacks: "[", "<neg>" or "<suc>" before it, or "<neg>" before
  // "<suc>". The parts are empty then.
  FaltaPlantilla falta = FaltaPlantilla::Nada;
};
Plantilla partePlantilla(std::string_view plantilla);

// The categories of "<Frases>" the engine answers with.
namespace categoria {
inline constexpr std::string_view kSaludos = "saludos", kNoHaEscritoNada = "nohaescritonada",
                                  kDespedida = "desped", kUnaSolaLetra = "unasolaletra",
                                  kFallaPregunta = "fallapregunta", kSiNo = "sino", kTema = "tema",
                                  kUnNoAlPrincipio = "unnoalprincipio", kInsultos = "insultos",
                                  kNoComputa = "nocomputa", kHablaDeAlgo = "habladealgo";
// A category may come in tones of its own, its name followed by these, "serio" first
// ("nocomputaserio", "nocomputausted", "nocomputaseriousted"). None is required: a
// file without them answers in the plain category.
inline constexpr std::string_view kTonoSerio = "serio", kTonoUsted = "usted";
// Optional too: what a line of hopelessness is answered with before anything else, and
// the farewell of a user going to bed.
inline constexpr std::string_view kCrisis = "crisis", kDespedidaNoche = "despednoche";
}  // namespace categoria

inline constexpr std::array<std::string_view, 11> kCategorias = {
    categoria::kSaludos,      categoria::kNoHaEscritoNada, categoria::kDespedida,
    categoria::kUnaSolaLetra, categoria::kFallaPregunta,   categoria::kSiNo,
    categoria::kTema,         categoria::kUnNoAlPrincipio, categoria::kInsultos,
    categoria::kNoComputa,    categoria::kHablaDeAlgo};

// A padded, normalised line that holds one of these texts is answered with category
// "desped" before any section is asked. One that is not a farewell always is one only
// when the user is leaving now (the engine tells), not telling of a plan.
struct Despedida {
  std::string_view texto;
  bool siempre;
};
inline constexpr std::array<Despedida, 7> kDespedidas = {{{" adios ", true},
                                                          {" me voy ", false},
                                                          {" nos vemos ", true},
                                                          {"hasta luego", true},
                                                          {" bye ", true},
                                                          {"ciao", true},
                                                          {"hasta otra ", true}}};

}  // namespace zuk
