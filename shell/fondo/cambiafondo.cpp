// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/fondo/cambiafondo.h"

namespace zuk {

void cambiafondo(const Datafrase2& grid, Aleatorio& azar,
                 const std::function<void(std::string_view)>& ponFondo) {
  const auto r = static_cast<std::size_t>(azar.sorteo(static_cast<int>(kNumFondos)));
  ponFondo(grid.celda(kColFondos, r));
}

}  // namespace zuk
