// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The concept lookup's index: every key word of the concept rows, and every stem of it,
// mapped to the first row that holds it, so that a keyword finds its concept in one
// look-up whatever the number of rows, and a taught concept is added without going
// over the others again.
//
// A row's key words are the part after its first "[", normalised and split at the
// keyword separators (blank . ? ¿ , - ¡ !): the same pieces the keyword picker can
// take from a line, so "EE.UU." gives "ee" and "uu", and a learned question gives
// each of its words.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/lematizador.h"

namespace zuk {

class IndiceConceptos {
 public:
  // Forgets every row.
  void vacia() { primeras_.clear(); }
  // Adds the row's key words and, when lematizador is given, the stems of those that
  // are no headword of their own. Rows are
  // added in increasing order, so a word keeps the first row that brought it. A row
  // without "[" adds nothing.
  void anade(std::size_t fila, std::string_view concepto, const Lematizador* lematizador);
  // The row's key words, as anade takes them, with their repeats.
  static std::vector<std::string> palabras(std::string_view concepto);
  // The first row holding palabra or the same word in another form: palabra, or one of
  // its stems, equal to a key word or to one of its stems. palabra is normalised.
  std::optional<std::size_t> busca(std::string_view palabra, const Lematizador* lematizador) const;

 private:
  void anadePalabra(std::string_view palabra, std::size_t fila);
  std::optional<std::size_t> primera(std::string_view palabra) const;

  struct Hash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  std::unordered_map<std::string, std::size_t, Hash, std::equal_to<>> primeras_;
};

}  // namespace zuk
