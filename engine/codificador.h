// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The per-line scrambler of bot.qzml and zuk.ini. Each byte moves by a small offset
// that depends only on its position in the line; the schedule restarts on every line.
// The offsets are chosen so that no byte of 32 or more, nor the tab, ever becomes CR,
// LF or 0x1A: a scrambled file still reads line by line as the plain one does.
#include <array>
#include <string>
#include <string_view>

namespace zuk {

inline constexpr std::array<int, 6> kHorarioCodificador = {3, -2, 5, -1, 2, -3};

std::string codifica(std::string_view linea);
std::string decodifica(std::string_view linea);
// decodifica over the n bytes of one line, in place.
void decodificaEn(char* linea, std::size_t n);

}  // namespace zuk
