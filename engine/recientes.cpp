// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/recientes.h"

#include "engine/normaliza.h"

namespace zuk {

void Recientes::anota(std::string_view clave) {
  normalizaA(clave, ultimas_[siguiente_]);
  siguiente_ = (siguiente_ + 1) % kReplicas;
  if (cuenta_ < kReplicas) ++cuenta_;
}

std::size_t Recientes::cuandoDicha(std::string_view candidato) const {
  // Newest first, so a reply kept twice counts by its latest use.
  for (std::size_t k = cuenta_; k > 0; --k) {
    // Adding kReplicas before subtracting cuenta_ keeps the unsigned sum from wrapping. With
    // siguiente_ 1 and cuenta_ 4, k = 4 gives slot 0, just written, and k = 1 gives slot 1, the
    // oldest.
    const std::string& dicha = ultimas_[(siguiente_ + kReplicas - cuenta_ + k - 1) % kReplicas];
    // Most candidates differ in length: that is told without a call.
    if (dicha.size() == candidato.size() && igualNormalizado(candidato, dicha)) return k;
  }
  return 0;
}

std::size_t Recientes::elige(const std::vector<std::string_view>& candidatos,
                             Aleatorio& azar) const {
  std::size_t nuevas = 0;
  for (auto c : candidatos) nuevas += cuandoDicha(c) == 0;
  if (nuevas == candidatos.size()) {
    return static_cast<std::size_t>(azar.sorteo(static_cast<int>(candidatos.size())));
  }
  if (nuevas > 0) {
    auto k = static_cast<std::size_t>(azar.sorteo(static_cast<int>(nuevas)));
    for (std::size_t i = 0; i < candidatos.size(); ++i) {
      // k drops only at unsaid candidates, since && skips the decrement for the others: with 0 and
      // 2 unsaid, a draw of 1 returns 2.
      if (cuandoDicha(candidatos[i]) == 0 && k-- == 0) return i;
    }
  }
  // Reached only when nuevas is 0, so a smaller number means said longer ago; ties keep the
  // earlier index.
  std::size_t mejor = 0;
  std::size_t cuandoMejor = cuandoDicha(candidatos[0]);
  for (std::size_t i = 1; i < candidatos.size(); ++i) {
    const std::size_t cuando = cuandoDicha(candidatos[i]);
    if (cuando < cuandoMejor) {
      mejor = i;
      cuandoMejor = cuando;
    }
  }
  return mejor;
}

}  // namespace zuk
