// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/entrada_remota.h"

#include "engine/cp1252.h"

namespace zuk {
namespace {

int hex(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

std::string decodificaUrl(std::string_view t) {
  std::string s;
  s.reserve(t.size());
  for (std::size_t i = 0; i < t.size(); ++i) {
    if (t[i] == '+') {
      s += ' ';
    } else if (t[i] != '%') {
      s += t[i];
    } else {
      const int alto = i + 1 < t.size() ? hex(t[i + 1]) : -1;
      const int bajo = i + 2 < t.size() ? hex(t[i + 2]) : -1;
      const int valor = alto * 16 + bajo;
      if (alto >= 0 && bajo >= 0 && valor > 0) s += static_cast<char>(valor);
      i += 2;
    }
  }
  return s;
}

std::string codificaUrl(std::string_view t) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string s;
  for (const char c : t) {
    const auto b = static_cast<unsigned char>(c);
    if (b == ' ' || b == '*' || b == '#' || b == '%' || b == '<' || b == '>' || b >= 128) {
      s += '%';
      s += kHex[b >> 4];
      s += kHex[b & 15];
    } else {
      s += c;
    }
  }
  return s;
}

std::optional<std::string> EntradaRemota::recibe(std::string_view trozo) {
  buffer_ += decodificaUrl(trozo);
  constexpr std::string_view inicio = "entradazuk=", fin = "._.";
  const auto a = buffer_.find(inicio);
  const auto b = buffer_.find(fin);
  if (a == std::string::npos || b == std::string::npos) {
    if (buffer_.size() > kMaxEntradaRemota) buffer_.clear();
    return std::nullopt;
  }
  // The text between the first of each; a "._." before the start marker gives nothing.
  const auto desde = a + inicio.size();
  std::string linea = b > desde ? buffer_.substr(desde, b - desde) : std::string();
  buffer_.clear();
  // The escapes carry Windows-1252 bytes; a peer that sends UTF-8 instead (as a web
  // page does) is taken through the same conversion as every other outside text, since
  // Windows-1252 accents never make valid UTF-8.
  if (esUtf8NoAscii(linea)) linea = desdeUtf8(linea);
  return "salida=" + codificaUrl(despacha_(linea)) + "&entradazuk=&";
}

}  // namespace zuk
