// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Lines that ask what a word means ("que significa casa?", "define casa", "el
// significado de casa"), which the cascade takes to the dictionary before anything else.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace zuk {

struct PreguntaSignificado {
  std::string palabra;  // the word asked about, as the line has it
  // False for "que es" or "que son" with a definite article ("que es la vida"), which is
  // as often conversation as a meaning: the pattern sections answer it first, and the
  // dictionary only before the concepts.
  bool antesQueLosPatrones = true;
};

// The meaning question the padded, normalised line asks: one of the known openings,
// then, after at most an article or "palabra", one significant word (noSignificativa
// false, as for the keyword) and nothing more. The inverted signs and the "?" around
// it are separators and change nothing. Nothing when the line is no such question.
std::optional<PreguntaSignificado> preguntaSignificado(
    std::string_view linea, const std::function<bool(std::string_view)>& noSignificativa);

// Right after a definition, "¿y X?" asks for X's: the question the line asks then, as
// preguntaSignificado; nothing when the line is no "y", an article at most and one
// significant word, with a "?".
std::optional<PreguntaSignificado> preguntaSeguida(
    std::string_view linea, const std::function<bool(std::string_view)>& noSignificativa);

}  // namespace zuk
