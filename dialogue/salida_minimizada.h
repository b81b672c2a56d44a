// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The minimised output window's state, owned by the output writer: plano is set by the
// front end on entering and leaving minimised mode, esperasalida by every reply shown
// there and by the countdown tick.
#include <string>

namespace zuk {

struct SalidaMinimizada {
  std::string plano;     // "segundo" while minimised, "primer" after returning
  int esperasalida = 0;  // seconds before the minimised output hides; -1 idle
};

}  // namespace zuk
