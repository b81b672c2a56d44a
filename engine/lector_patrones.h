// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The reading primitives every lookup of the engine rests on: a lookup opens the file,
// finds a section, then an entry in it, then reads what follows.
#include <cstddef>
#include <memory>
#include <string_view>
#include <utility>

#include "engine/imagen_patrones.h"

namespace zuk {

// The caller's line reader, positioned on an open pattern file. Reading past the end
// gives empty lines, as a text file does.
class LectorPatrones {
 public:
  explicit LectorPatrones(std::shared_ptr<const ImagenPatrones> imagen)
      : imagen_(std::move(imagen)) {}

  bool alFinal() const { return pos_ >= imagen_->size(); }
  LineaPatrones lee();
  const ImagenPatrones& imagen() const { return *imagen_; }
  const std::shared_ptr<const ImagenPatrones>& compartida() const { return imagen_; }
  std::size_t posicion() const { return pos_; }
  void situa(std::size_t pos) { pos_ = pos; }

 private:
  std::shared_ptr<const ImagenPatrones> imagen_;
  std::size_t pos_ = 0;
};

// Positions the reader just after the first line that matches the section tag; false,
// at the end of the file, when there is none.
bool BuscarEnFicheroCategoria(LectorPatrones& lector, std::string_view tag);

// Goes on to the first entry line whose content matches the key (the key is the text,
// the content the pattern) and stops just after it; false at the closing tag or when the
// file is at its end (the last line of the file is never examined).
bool BuscarPatronEnFichero(LectorPatrones& lector, std::string_view clave, std::string_view cierre);
// The same with the closing tag's line already found: cierreEn is the first line from the
// reader's position on that is the closing tag, or the image's size when there is none.
bool BuscarPatronAntesDe(LectorPatrones& lector, std::string_view clave, std::size_t cierreEn);

}  // namespace zuk
