// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The edge between the core's Windows-1252 bytes and the UTF-8 of terminals, Qt and
// repository sources. Inside the core every text is Windows-1252; nothing else is.
#include <string>
#include <string_view>

namespace zuk {

// Windows-1252 bytes as UTF-8. Every byte maps to one character; the five bytes that
// Windows-1252 leaves undefined map to the C1 control of the same value, so that a
// round trip through aUtf8 and desdeUtf8 gives back any byte string.
std::string aUtf8(std::string_view cp1252);

// Windows-1252 bytes as UTF-8 fit for a terminal: like aUtf8, but no control character
// gets through to drive it. C0 controls and DEL become their visible pictures (U+2400
// to U+241F, U+2421: "\x1B" shows as "␛"), and the five undefined bytes, which aUtf8
// maps to C1 controls, become U+FFFD.
std::string aUtf8Visible(std::string_view cp1252);

// UTF-8 as Windows-1252, for every text that enters from outside (terminal, windows,
// clipboard, remote input). What Windows-1252 holds is converted, typographic quotes,
// dashes and the euro sign included. The rest must not change how a line is handled,
// so it never becomes "?" (a question to the engine): a character of another script, an
// emoji or an invalid byte becomes one blank between words (a run of them one blank,
// none at the start or beside a blank); invisible characters (joiners, direction marks,
// variation selectors) vanish; a combining accent joins its letter when Windows-1252 has
// the pair precomposed and vanishes otherwise. The result is never longer than the input.
std::string desdeUtf8(std::string_view utf8);

// A line the user typed, as desdeUtf8 but with the commonest emoji as the faces people
// type with letters ("xd", ":)", ":(", "<3"), so that a line of laughter or tears keeps
// what it said. Never longer than the input either.
std::string lineaDesdeUtf8(std::string_view utf8);

// True when every character of the UTF-8 text has a Windows-1252 byte.
bool representableEnCp1252(std::string_view utf8);

// True when the bytes are valid UTF-8 holding at least one character beyond ASCII: text
// saved as UTF-8 where Windows-1252 was due (Windows-1252 accents are not valid UTF-8).
bool esUtf8NoAscii(std::string_view bytes);

}  // namespace zuk
