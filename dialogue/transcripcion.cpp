#include "dialogue/transcripcion.h"

namespace zuk {

void Transcripcion::anadeLinea(std::string_view linea) {
  lineas_.emplace_back(linea);
  texto_ += linea;
  texto_ += "\r\n";
}

std::optional<char> Transcripcion::tmrescribeTimer() {
  const std::size_t l = pantalla_.size();
  if (l >= texto_.size()) return std::nullopt;
  // The character at 1-based position L - 1.
  const char c = texto_[l - 2];
  pantalla_ += c;
  return c;
}

}  // namespace zuk
