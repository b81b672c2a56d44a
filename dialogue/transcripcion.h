#pragma once
// The transcript txtsalida (every line of the conversation) and the display salidareal
// that types it out one character per tick of tmrescribe. Both are plain text here; the
// windows only show the display.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zuk {

class Transcripcion {
 public:
  Transcripcion() = default;

  void anadeLinea(std::string_view linea);
  const std::vector<std::string>& lineas() const { return lineas_; }
  // The transcript's whole text: every line followed by CR LF.
  const std::string& texto() const { return texto_; }

  // The display starts with one line holding a blank and trails the transcript by one
  // character per tick; its copy starts at the transcript's second character.
  const std::string& pantalla() const { return pantalla_; }
  // One tick of tmrescribe: the character it typed, appended to the display, or nothing
  // when the display has caught up. A widget appends that one character.
  std::optional<char> tmrescribeTimer();

 private:
  std::vector<std::string> lineas_;
  std::string texto_;
  std::string pantalla_ = " \r\n";
};

}  // namespace zuk
