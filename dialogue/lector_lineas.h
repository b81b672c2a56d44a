// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Cuts a stream of bytes into lines as it arrives, the way the console reads its
// input. A line ends at LF, at CR LF or at a lone CR. Of each line at most `maximo`
// bytes are kept; the rest, up to the line's end, is passed over and the line comes out
// marked as cut. Whatever arrives, the reader holds no more than `maximo` bytes and
// looks at every byte once.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zuk {

class LectorLineas {
 public:
  struct Linea {
    std::string texto;
    bool cortada = false;  // the line went on past maximo bytes

    bool operator==(const Linea&) const = default;
  };

  explicit LectorLineas(std::size_t maximo) : maximo_(maximo) {}

  // The lines that the bytes complete, in order.
  std::vector<Linea> anade(std::string_view bytes);
  // At the end of the input: the last line when it had no line end.
  std::optional<Linea> termina();

 private:
  void guarda(std::string_view trozo);
  Linea saca();

  std::size_t maximo_;
  std::string linea_;
  bool cortada_ = false;
  bool abierta_ = false;  // bytes of an unfinished line have arrived
  bool trasCr_ = false;   // the last byte was a CR: an LF right after it ends nothing
};

}  // namespace zuk
