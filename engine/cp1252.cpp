// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/cp1252.h"

#include <array>
#include <cstdint>
#include <optional>

#include "engine/control.h"

namespace zuk {
namespace {

// Code points of bytes 0x80 to 0x9F; the undefined ones keep their own value.
constexpr std::array<char32_t, 32> kAltos = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

char32_t puntoDeByte(unsigned char b) {
  if (b >= 0x80 && b <= 0x9F) return kAltos[b - 0x80];
  return b;
}

std::optional<unsigned char> byteDePunto(char32_t c) {
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<unsigned char>(c);
  for (std::size_t i = 0; i < kAltos.size(); ++i) {
    if (kAltos[i] == c) return static_cast<unsigned char>(0x80 + i);
  }
  return std::nullopt;
}

// Letters that Windows-1252 holds precomposed, by combining mark: a base letter
// followed by the mark (decomposed text, as some systems paste it) becomes one byte.
struct Acento {
  char32_t marca;
  std::string_view bases, compuestas;
};
constexpr Acento kAcentos[] = {
    {0x300, "AEIOUaeiou", "\xC0\xC8\xCC\xD2\xD9\xE0\xE8\xEC\xF2\xF9"},
    {0x301, "AEIOUYaeiouy", "\xC1\xC9\xCD\xD3\xDA\xDD\xE1\xE9\xED\xF3\xFA\xFD"},
    {0x302, "AEIOUaeiou", "\xC2\xCA\xCE\xD4\xDB\xE2\xEA\xEE\xF4\xFB"},
    {0x303, "ANOano", "\xC3\xD1\xD5\xE3\xF1\xF5"},
    {0x308, "YAEIOUaeiouy", "\x9F\xC4\xCB\xCF\xD6\xDC\xE4\xEB\xEF\xF6\xFC\xFF"},
    {0x30A, "Aa", "\xC5\xE5"},
    {0x30C, "SZsz", "\x8A\x8E\x9A\x9E"},
    {0x327, "Cc", "\xC7\xE7"},
};

bool esMarca(char32_t c) {
  return (c >= 0x300 && c <= 0x36F) || (c >= 0x1AB0 && c <= 0x1AFF) ||
         (c >= 0x1DC0 && c <= 0x1DFF) || (c >= 0x20D0 && c <= 0x20FF) ||
         (c >= 0xFE20 && c <= 0xFE2F);
}

// Characters that show nothing of their own: joiners, direction marks, the byte order
// mark, variation selectors, skin tones and tags of emoji.
bool esInvisible(char32_t c) {
  return (c >= 0x200B && c <= 0x200F) || (c >= 0x202A && c <= 0x202E) ||
         (c >= 0x2060 && c <= 0x206F) || c == 0xFEFF || (c >= 0xFE00 && c <= 0xFE0F) ||
         (c >= 0x1F3FB && c <= 0x1F3FF) || (c >= 0xE0000 && c <= 0xE01EF);
}

// The letter with the mark when Windows-1252 has it.
std::optional<char> compone(char base, char32_t marca) {
  for (const auto& a : kAcentos) {
    if (a.marca != marca) continue;
    const auto p = a.bases.find(base);
    if (p != std::string_view::npos) return a.compuestas[p];
  }
  return std::nullopt;
}

// Emoji that Windows-1252 lacks, as the faces people type with letters: a line of
// laughter or tears keeps what it said.
std::optional<std::string_view> caraDeEmoji(char32_t c) {
  switch (c) {
    case 0x1F602:
    case 0x1F923:
    case 0x1F606:
    case 0x1F639:
      return "xd";
    case 0x1F600:
    case 0x1F603:
    case 0x1F604:
    case 0x1F601:
    case 0x1F60A:
    case 0x1F642:
    case 0x1F609:
    case 0x1F605:
    case 0x263A:
      return ":)";
    case 0x1F622:
    case 0x1F62D:
    case 0x1F61E:
    case 0x1F614:
    case 0x1F641:
    case 0x2639:
    case 0x1F63F:
    case 0x1F494:
      return ":(";
    case 0x2764:
    case 0x1F60D:
    case 0x1F970:
    case 0x1F618:
    case 0x1F495:
    case 0x1F496:
    case 0x1F497:
      return "<3";
    case 0x1F621:
    case 0x1F620:
    case 0x1F92C:
      return ">:(";
    default:
      return std::nullopt;
  }
}

// Dashes that Windows-1252 lacks but a hyphen stands for.
bool esGuion(char32_t c) { return (c >= 0x2010 && c <= 0x2012) || c == 0x2212; }

void anadeUtf8(std::string& s, char32_t c) {
  if (c < 0x80) {
    s += static_cast<char>(c);
  } else if (c < 0x800) {
    s += static_cast<char>(0xC0 | (c >> 6));
    s += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    s += static_cast<char>(0xE0 | (c >> 12));
    s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    s += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// Decodes one UTF-8 character at i; on an invalid sequence returns nullopt and
// advances by one byte.
std::optional<char32_t> siguientePunto(std::string_view s, std::size_t& i) {
  const auto b0 = static_cast<unsigned char>(s[i]);
  if (b0 < 0x80) {
    ++i;
    return b0;
  }
  int extra = 0;
  char32_t c = 0;
  char32_t minimo = 0;
  if ((b0 & 0xE0) == 0xC0) {
    extra = 1, c = b0 & 0x1F, minimo = 0x80;
  } else if ((b0 & 0xF0) == 0xE0) {
    extra = 2, c = b0 & 0x0F, minimo = 0x800;
  } else if ((b0 & 0xF8) == 0xF0) {
    extra = 3, c = b0 & 0x07, minimo = 0x10000;
  } else {
    ++i;
    return std::nullopt;
  }
  if (i + static_cast<std::size_t>(extra) >= s.size()) {
    ++i;
    return std::nullopt;
  }
  for (int k = 1; k <= extra; ++k) {
    const auto b = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
    if ((b & 0xC0) != 0x80) {
      ++i;
      return std::nullopt;
    }
    c = (c << 6) | (b & 0x3F);
  }
  if (c < minimo || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
    ++i;
    return std::nullopt;
  }
  i += static_cast<std::size_t>(extra) + 1;
  return c;
}

}  // namespace

std::string aUtf8(std::string_view cp1252) {
  std::string s;
  s.reserve(cp1252.size() + cp1252.size() / 8);
  for (char ch : cp1252) anadeUtf8(s, puntoDeByte(static_cast<unsigned char>(ch)));
  return s;
}

std::string aUtf8Visible(std::string_view cp1252) {
  std::string s;
  s.reserve(cp1252.size() + cp1252.size() / 8);
  for (char ch : cp1252) {
    const auto b = static_cast<unsigned char>(ch);
    const char32_t c = puntoDeByte(b);
    if (esControl(ch)) {
      anadeUtf8(s, b == 0x7F ? 0x2421 : 0x2400 + c);
    } else if (c >= 0x80 && c <= 0x9F) {
      anadeUtf8(s, 0xFFFD);
    } else {
      anadeUtf8(s, c);
    }
  }
  return s;
}

namespace {

std::string convierte(std::string_view utf8, bool conCaras) {
  std::string s;
  s.reserve(utf8.size());
  bool puesto = false;    // the last blank stands for a character that had no byte
  bool trasCara = false;  // a word that follows a face is set apart from it
  std::size_t i = 0;
  while (i < utf8.size()) {
    const auto c = siguientePunto(utf8, i);
    if (c && esMarca(*c)) {
      if (const auto l = s.empty() ? std::nullopt : compone(s.back(), *c)) s.back() = *l;
      continue;
    }
    if (c && esInvisible(*c)) continue;
    if (const auto cara = c && conCaras ? caraDeEmoji(*c) : std::nullopt) {
      if (!s.empty() && s.back() != ' ') s += ' ';
      s += *cara;
      puesto = false;
      trasCara = true;
      continue;
    }
    const auto b = !c ? std::nullopt : esGuion(*c) ? '-' : byteDePunto(*c);
    if (b && trasCara && *b != ' ') s += ' ';
    if (b) trasCara = false;
    if (b && (*b != ' ' || !puesto)) s += static_cast<char>(*b);
    if (!b && !s.empty() && s.back() != ' ') s += ' ';
    puesto = !b && !s.empty();
  }
  return s;
}

}  // namespace

std::string desdeUtf8(std::string_view utf8) { return convierte(utf8, false); }

std::string lineaDesdeUtf8(std::string_view utf8) { return convierte(utf8, true); }

bool representableEnCp1252(std::string_view utf8) {
  std::size_t i = 0;
  while (i < utf8.size()) {
    const auto c = siguientePunto(utf8, i);
    if (!c || !byteDePunto(*c)) return false;
  }
  return true;
}

bool esUtf8NoAscii(std::string_view bytes) {
  bool noAscii = false;
  std::size_t i = 0;
  while (i < bytes.size()) {
    const std::size_t antes = i;
    if (!siguientePunto(bytes, i)) return false;
    noAscii = noAscii || i - antes > 1;
  }
  return noAscii;
}

}  // namespace zuk
