// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The remote input path: another program hands the persona a line over a local TCP
// connection and gets the reply back.
//
//   each connection's bytes -> its own TramaRemota, URL-decoded as they come
//   "entradazuk=" ... "._." complete -> the line between them is echoed and dispatched
//   -> "salida=" + reply URL-encoded + "&entradazuk=&" -> that connection is closed
//
// A peer of this path never speaks HTTP: a connection that begins like an HTTP request
// (a web page in the user's browser posting to the port) is closed without a reply and
// nothing of it is dispatched. So is one that grows past its limit without a line.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace zuk {

// "+" becomes a blank, "%" and two hexadecimal digits the byte of that value when it is
// 1 to 255; any other escape vanishes with its two characters.
std::string decodificaUrl(std::string_view texto);
// A blank, "*", "#", "%", "<", ">" and every byte from 128 up as "%" and two upper-case
// hexadecimal digits; every other byte as it is.
std::string codificaUrl(std::string_view texto);

// A connection that sends more than this without a complete line is closed.
inline constexpr std::size_t kMaxEntradaRemota = 64u << 10;

// The bytes of one connection, until they hold a line or are refused.
class TramaRemota {
 public:
  enum class Estado { incompleta, completa, rechazada };

  // Takes one read; an escape split between reads is joined with its rest.
  Estado recibe(std::string_view trozo);
  // REQUIRES: the last recibe said completa. The text between "entradazuk=" and the
  // first "._." after it, in Windows-1252.
  std::string linea() const;

 private:
  bool pareceHttp() const;

  std::string decodificado_;
  std::string pendiente_;  // the start of an escape whose digits have not come yet
  std::size_t inicio_ = std::string::npos, fin_ = std::string::npos;
};

class EntradaRemota {
 public:
  // despacha echoes and dispatches a line and returns the reply written meanwhile
  // (empty when none).
  explicit EntradaRemota(std::function<std::string(const std::string&)> despacha)
      : despacha_(std::move(despacha)) {}

  // The reply to a complete frame: its line dispatched, the answer encoded.
  std::string responde(const TramaRemota& trama) const;

 private:
  std::function<std::string(const std::string&)> despacha_;
};

}  // namespace zuk
