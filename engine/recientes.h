// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The engine's last replies, so that a draw among a reply's alternatives passes over
// one said lately: no reply of the engine comes back within four.
//
// What is kept of a reply is the alternative it was composed from (the reply line's
// alternative, the list item, the verb template), normalised, or the fixed text the
// engine printed; the variables and the added phrase do not count.
#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/aleatorio.h"

namespace zuk {

class Recientes {
 public:
  static constexpr std::size_t kReplicas = 4;

  // The reply just said, as written (it is kept normalised); only the last four are
  // kept, in storage reused from one reply to the next.
  void anota(std::string_view clave);
  // The index of one of candidatos: drawn with equal chances among those not said in
  // the last four replies (so, when none was, the very draw a plain choice makes);
  // when every one was, the one said longest ago, without a draw.
  // REQUIRES: candidatos is not empty.
  std::size_t elige(const std::vector<std::string_view>& candidatos, Aleatorio& azar) const;

 private:
  // How recently the candidate was said: 0 not in the last four, 1 the oldest kept,
  // up to 4 the last one.
  std::size_t cuandoDicha(std::string_view candidato) const;

  // A ring: the k-th oldest of the cuenta_ kept is ultimas_[(siguiente_ + kReplicas -
  // cuenta_ + k) % kReplicas].
  std::array<std::string, kReplicas> ultimas_;
  std::size_t siguiente_ = 0;
  std::size_t cuenta_ = 0;
};

}  // namespace zuk
