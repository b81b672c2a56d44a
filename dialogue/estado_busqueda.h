// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The web search's buffer. The interpreter's search command sets palabrasbusca to
// "google" (words awaited); the dispatcher replaces it with the next line's words and
// starts the search; the search service gathers its response in respuestabusca; the
// session empties both at start-up.
#include <string>

namespace zuk {

struct EstadoBusqueda {
  std::string palabrasbusca;   // "google" while search words are awaited, then the words
  std::string respuestabusca;  // the search response gathered so far
};

}  // namespace zuk
