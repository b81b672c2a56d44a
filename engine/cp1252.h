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

// UTF-8 as Windows-1252. A character that Windows-1252 cannot hold becomes "?", and so
// does every byte of an invalid UTF-8 sequence: the result is never longer than the input.
std::string desdeUtf8(std::string_view utf8);

// True when every character of the UTF-8 text has a Windows-1252 byte.
bool representableEnCp1252(std::string_view utf8);

}  // namespace zuk
