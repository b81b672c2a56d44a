// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogue/lector_lineas.h"

#include <algorithm>

namespace zuk {

void LectorLineas::guarda(std::string_view trozo) {
  if (trozo.empty()) return;
  abierta_ = true;
  const std::size_t cabe = maximo_ - std::min(maximo_, linea_.size());
  if (trozo.size() > cabe) cortada_ = true;
  linea_.append(trozo.substr(0, cabe));
}

LectorLineas::Linea LectorLineas::saca() {
  Linea l{std::move(linea_), cortada_};
  linea_.clear();
  cortada_ = false;
  abierta_ = false;
  return l;
}

std::vector<LectorLineas::Linea> LectorLineas::anade(std::string_view bytes) {
  std::vector<Linea> lineas;
  std::size_t i = 0;
  if (trasCr_ && !bytes.empty()) {
    trasCr_ = false;
    if (bytes.front() == '\n') i = 1;
  }
  while (i < bytes.size()) {
    const auto esFin = [](char c) { return c == '\n' || c == '\r'; };
    const auto fin = static_cast<std::size_t>(
        std::find_if(bytes.begin() + static_cast<std::ptrdiff_t>(i), bytes.end(), esFin) -
        bytes.begin());
    if (fin == bytes.size()) {
      guarda(bytes.substr(i));
      break;
    }
    guarda(bytes.substr(i, fin - i));
    lineas.push_back(saca());
    i = fin + 1;
    if (bytes[fin] == '\r') {
      if (i == bytes.size()) {
        trasCr_ = true;
      } else if (bytes[i] == '\n') {
        ++i;
      }
    }
  }
  return lineas;
}

std::optional<LectorLineas::Linea> LectorLineas::termina() {
  trasCr_ = false;
  if (!abierta_) return std::nullopt;
  return saca();
}

}  // namespace zuk
