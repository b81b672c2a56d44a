// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A pattern file as read at one moment. Each line is kept together with its content
// already prepared as a pattern, and indexed by what it can match, which keeps a lookup
// to a few short comparisons.
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/casillero.h"
#include "engine/patron.h"

namespace zuk {

// One line of an image, as views into it: valid while the image lives.
struct LineaPatrones {
  std::string_view texto;        // the line, unscrambled
  std::string_view normalizada;  // normaliza(texto)
  VistaPatron contenido;         // TratarLinea(texto) as a pattern
};

// Hashing that lets a view look up a string key without a copy.
struct HashTexto {
  using is_transparent = void;
  std::size_t operator()(std::string_view t) const { return std::hash<std::string_view>{}(t); }
};

// A pattern file as read at one moment: its lines in one block, their normalised form
// in another, and indexes of line numbers into them.
class ImagenPatrones {
 public:
  // Plain lines, each one line whatever it holds.
  explicit ImagenPatrones(const std::vector<std::string>& lineas);
  // The bytes of a scrambled file: split into lines and unscrambled here.
  static ImagenPatrones desdeFichero(std::string bytes);

  std::size_t size() const { return lineas_.size(); }
  LineaPatrones linea(std::size_t i) const;
  // Index of the first line that matches the tag under the matching rule, or size().
  std::size_t primeraQueCoincide(std::string_view tag) const;
  // The words of "<palabrasnosignificativas>", compared exactly.
  bool esNoSignificativa(std::string_view palabra) const;
  // The first line in [desde, hasta) whose content matches the normalised key, or hasta.
  std::size_t primeraEntrada(std::string_view claveNormalizada, std::size_t desde,
                             std::size_t hasta) const;
  // The first line from desde on that is exactly the text, or size().
  std::size_t siguienteIgual(std::string_view texto, std::size_t desde) const;

 private:
  struct Linea {
    std::size_t inicio = 0, largo = 0;                    // in texto_ and normal_
    std::size_t inicioContenido = 0, largoContenido = 0;  // the pattern, in normal_
    Patron::Tipo tipo = Patron::Tipo::Nunca;
    // A containment pattern of two bytes or more: where its rarest piece lies in it (its
    // rarest run of four bytes, or of two when it is shorter), and one bit for each of
    // its pairs.
    std::size_t rara = 0;
    std::uint64_t pares = 0;
  };
  ImagenPatrones() = default;
  std::string_view texto(const Linea& l) const { return {texto_.data() + l.inicio, l.largo}; }
  std::string_view normal(const Linea& l) const { return {normal_.data() + l.inicio, l.largo}; }
  std::string_view patron(const Linea& l) const {
    return {normal_.data() + l.inicioContenido, l.largoContenido};
  }
  void preparaLineas();
  void sinSignosInvertidos(Linea& l);
  void indexa();
  void indexaIguales();
  void indexaContenidos();
  void recogeNoSignificativas();

  std::string texto_;  // every line, unscrambled, followed by its line end
  // normaliza(texto_), then a copy without them of the patterns that hold an inverted
  // sign
  std::string normal_;
  std::vector<Linea> lineas_;
  // Lines shaped like a tag ("<...>" with no other ">"), which is what sections open
  // and close with: by their normalised text (the first one) and by their exact text.
  std::unordered_map<std::string, std::size_t, HashTexto, std::equal_to<>> porEtiqueta_;
  std::unordered_map<std::string, std::vector<std::size_t>, HashTexto, std::equal_to<>>
      porEtiquetaExacta_;
  std::unordered_set<std::string, HashTexto, std::equal_to<>> noSignificativas_;
  // Where each kind of pattern stands, so a lookup looks only at lines that can match:
  // equality patterns by a hash of their text, containment patterns by their one byte,
  // their rarest pair of bytes (two or three bytes long) or a hash of their rarest four
  // bytes in a row (longer ones, most of them, which four bytes tell apart far better).
  Casillero porIgual_;
  Casillero porUno_;
  Casillero porDos_;
  Casillero porCuatro_;
  bool hayUno_ = false;  // whether porUno_ holds any line
  bool hayDos_ = false;  // whether porDos_ holds any line
};

}  // namespace zuk
