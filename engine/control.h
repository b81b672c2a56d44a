// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Control bytes: the C0 controls and DEL. Every text that enters turns them into blanks,
// and nothing written to a terminal lets one through.

namespace zuk {

constexpr bool esControl(char c) {
  const auto b = static_cast<unsigned char>(c);
  return b < 0x20 || b == 0x7F;
}

}  // namespace zuk
