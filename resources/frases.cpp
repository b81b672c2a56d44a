// SPDX-License-Identifier: GPL-3.0-or-later
#include "resources/frases.h"

#include <vector>

namespace zuk {

std::string frase(Frase f, std::initializer_list<std::string_view> valores) {
  const std::string_view texto = frase(f);
  const std::vector<std::string_view> v(valores);
  std::string r;
  r.reserve(texto.size() + 32);
  for (std::size_t i = 0; i < texto.size(); ++i) {
    // The bound on i + 2 comes first, so a "{" near the end is copied without reading past it.
    const bool marca = texto[i] == '{' && i + 2 < texto.size() && texto[i + 2] == '}' &&
                       texto[i + 1] >= '1' && texto[i + 1] <= '9';
    // v.size() stands for "no value": with two values, "{3}" gives n = 2 and is copied as text.
    const auto n = marca ? static_cast<std::size_t>(texto[i + 1] - '1') : v.size();
    if (n < v.size()) {
      r += v[n];
      i += 2;
    } else {
      r += texto[i];
    }
  }
  return r;
}

}  // namespace zuk
