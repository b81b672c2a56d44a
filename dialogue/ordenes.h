// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The command interpreter, as the dispatcher sees it: the line after the persona's name,
// and the search that the line after the search command starts.
#include <string_view>

namespace zuk {

class Ordenes {
 public:
  virtual ~Ordenes() = default;
  // Carries out the command in the prepared line T; writes its own replies.
  virtual void ejecutaorden(std::string_view t) = 0;
  // Starts the web search for the words of palabrasbusca.
  virtual void busqueda() = 0;
};

}  // namespace zuk
