// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The explanation the persona waits for. Set by the engine (it asked about a word it
// could not place) and by the knowledge store (it asked a stored question back, or the
// engine filed a line through aalmacenacad); cleared by the dispatcher once the next
// line has been kept as the explanation, and by the session at start-up.
#include <string>

namespace zuk {

struct Aprendizaje {
  bool modoaprende = false;  // the next line explains claveaprende
  std::string claveaprende;  // the keyword or question whose explanation is awaited
};

}  // namespace zuk
