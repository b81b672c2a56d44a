// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The wallpaper rotation: one of the five wallpaper rows, drawn at random, handed to
// the desktop as it stands ("-", the fresh-file value, included).
#include <functional>
#include <string_view>

#include "engine/aleatorio.h"
#include "knowledge/datafrase2.h"

namespace zuk {

void cambiafondo(const Datafrase2& grid, Aleatorio& azar,
                 const std::function<void(std::string_view)>& ponFondo);

}  // namespace zuk
