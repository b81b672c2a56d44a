// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The web search's buffer. The interpreter's search command puts it in the mode google
// (words awaited); the dispatcher takes the next line's words into palabrasbusca, leaves
// the mode and starts the search; the search service gathers its response in
// respuestabusca; the session empties the mode and the words at start-up.
#include <string>

namespace zuk {

enum class ModoBusqueda {
  ninguno,  // no words awaited
  google,   // the next line is the search words
};

struct EstadoBusqueda {
  ModoBusqueda modo = ModoBusqueda::ninguno;
  std::string palabrasbusca;   // the words, joined by "+"
  std::string respuestabusca;  // the search response gathered so far
};

}  // namespace zuk
