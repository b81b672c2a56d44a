// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one normalisation of the whole system, on Windows-1252 bytes: A-Z become a-z and
// the small acute vowels lose their accent. Nothing else changes, so capital accented
// letters and the ñ stay as written. Every byte maps to one byte, so a normalised text
// has the length of the original and a piece of it is the normalised piece.
#include <string>
#include <string_view>

namespace zuk {

std::string normaliza(std::string_view texto);

// normaliza applied in place.
void normalizaEn(std::string& texto);
void normalizaEn(char* texto, std::size_t n);

// normaliza into destino, reusing its storage.
void normalizaA(std::string_view texto, std::string& destino);

// True when normaliza would leave the text as it is.
bool estaNormalizado(std::string_view texto);

// True when normaliza(texto) equals normalizado, without making the copy.
bool igualNormalizado(std::string_view texto, std::string_view normalizado);

// A text in normalised form without a copy when it already is one, which is how the
// engine's own keys come.
class TextoNormalizado {
 public:
  explicit TextoNormalizado(std::string_view texto) : vista_(texto) {
    if (!estaNormalizado(texto)) {
      copia_ = normaliza(texto);
      vista_ = copia_;
    }
  }
  TextoNormalizado(const TextoNormalizado&) = delete;
  TextoNormalizado& operator=(const TextoNormalizado&) = delete;

  std::string_view vista() const { return vista_; }

 private:
  std::string copia_;
  std::string_view vista_;
};

}  // namespace zuk
