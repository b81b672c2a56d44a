// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/entrada_remota.h"

#include <algorithm>
#include <cctype>

#include "engine/cp1252.h"

namespace zuk {
namespace {

int hex(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

constexpr std::string_view kInicio = "entradazuk=", kFin = "._.";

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

TramaRemota::Estado TramaRemota::recibe(std::string_view trozo) {
  if (inicio_ != std::string::npos && fin_ != std::string::npos) return Estado::completa;
  std::string crudo = pendiente_;
  crudo += trozo;
  pendiente_.clear();
  // An escape cut at the end of this read waits for its digits.
  const auto ultimo = crudo.rfind('%');
  if (ultimo != std::string::npos && crudo.size() - ultimo < 3) {
    pendiente_ = crudo.substr(ultimo);
    crudo.resize(ultimo);
  }
  const std::size_t desde = decodificado_.size();
  decodificado_ += decodificaUrl(crudo);
  if (inicio_ == std::string::npos) {
    // The marker may straddle two reads: look again from just before this one.
    const auto a = decodificado_.find(kInicio, desde < kInicio.size() ? 0 : desde - kInicio.size());
    if (a != std::string::npos) inicio_ = a + kInicio.size();
  }
  if (pareceHttp()) return Estado::rechazada;
  if (inicio_ != std::string::npos) {
    const std::size_t mira = std::max(inicio_, desde < kFin.size() ? 0 : desde - kFin.size());
    const auto b = decodificado_.find(kFin, mira);
    if (b != std::string::npos) {
      fin_ = b;
      return Estado::completa;
    }
  }
  return decodificado_.size() + pendiente_.size() > kMaxEntradaRemota ? Estado::rechazada
                                                                      : Estado::incompleta;
}

bool TramaRemota::pareceHttp() const {
  // Only what comes before the start marker: the line itself may hold anything.
  const std::string_view t = std::string_view(decodificado_).substr(
      0, inicio_ == std::string::npos ? std::string::npos : inicio_ - kInicio.size());
  // A request line: a method in capitals, a blank, then a path, "*" or an address.
  std::size_t i = 0;
  while (i < t.size() && t[i] >= 'A' && t[i] <= 'Z') ++i;
  if (i >= 3 && i + 1 < t.size() && t[i] == ' ' &&
      (t[i + 1] == '/' || t[i + 1] == '*' || t.substr(i + 1, 4) == "http")) {
    return true;
  }
  // A header line: a name of token characters at the start of a line, then ":".
  constexpr std::string_view kSignosToken = "!#$%&'*+-.^_`|~";
  for (std::size_t linea = 0; linea < t.size();) {
    std::size_t j = linea;
    while (j < t.size() && (std::isalnum(static_cast<unsigned char>(t[j])) ||
                            kSignosToken.find(t[j]) != std::string_view::npos)) {
      ++j;
    }
    if (j > linea && j < t.size() && t[j] == ':') return true;
    const auto salto = t.find('\n', linea);
    if (salto == std::string_view::npos) break;
    linea = salto + 1;
  }
  return false;
}

std::string TramaRemota::linea() const {
  std::string l = decodificado_.substr(inicio_, fin_ - inicio_);
  // The escapes carry Windows-1252 bytes; a peer that sends UTF-8 instead is taken
  // through the same conversion as every other outside text, since Windows-1252 accents
  // never make valid UTF-8.
  if (esUtf8NoAscii(l)) l = lineaDesdeUtf8(l);
  return l;
}

std::string EntradaRemota::responde(const TramaRemota& trama) const {
  return "salida=" + codificaUrl(despacha_(trama.linea())) + "&entradazuk=&";
}

}  // namespace zuk
