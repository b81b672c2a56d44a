#include "dialogue/transcripcion.h"

namespace zuk {

void Transcripcion::anadeLinea(std::string_view linea) {
  lineas_.emplace_back(linea);
  texto_ += linea;
  texto_ += "\r\n";
}

bool Transcripcion::tmrescribeTimer() {
  const std::size_t l = pantalla_.size();
  if (l >= texto_.size()) return false;
  // The character at 1-based position L - 1.
  pantalla_ += texto_[l - 2];
  return true;
}

}  // namespace zuk
