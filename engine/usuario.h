// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string_view>

namespace zuk {

// The name the user has until they give theirs: a fresh settings file holds it.
inline constexpr std::string_view kUsuarioSinNombre = "Usuario";

}  // namespace zuk
