// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The plain substring tests the cascade, the dispatcher and the interpreter are made of:
// case-sensitive, on text that callers have normalised when case must not count.
#include <initializer_list>
#include <string_view>

namespace zuk {

inline bool contiene(std::string_view texto, std::string_view pieza) {
  return texto.find(pieza) != std::string_view::npos;
}

inline bool contieneAlguna(std::string_view texto,
                           std::initializer_list<std::string_view> piezas) {
  for (auto p : piezas) {
    if (contiene(texto, p)) return true;
  }
  return false;
}

}  // namespace zuk
