// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The remote input path: another program hands the persona a line over a local TCP
// connection and gets the reply back.
//
//   every chunk -> URL-decoded -> one buffer shared by all connections
//   buffer holds "entradazuk=" ... "._." -> the line between them is echoed and
//   dispatched -> "salida=" + reply URL-encoded + "&entradazuk=&" -> connection closed
//
// The connection is closed after every read, whether a line was taken or not.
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

// A buffer that grows past this without a complete line is emptied.
inline constexpr std::size_t kMaxEntradaRemota = 64u << 10;

class EntradaRemota {
 public:
  // despacha echoes and dispatches a line and returns the reply written meanwhile
  // (empty when none).
  explicit EntradaRemota(std::function<std::string(const std::string&)> despacha)
      : despacha_(std::move(despacha)) {}

  // One read of a connection: the text to send back before closing it, or nothing.
  std::optional<std::string> recibe(std::string_view trozo);

 private:
  std::function<std::string(const std::string&)> despacha_;
  std::string buffer_;
};

}  // namespace zuk
