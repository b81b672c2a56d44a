// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The pattern file bot.qzml: its line grammar, the matching rule and the reading
// primitives every lookup of the engine rests on.
//
// A lookup opens the file (LectorPatrones::abre), finds a section, then an entry in it,
// then reads what follows. The file is read through a cache that is checked at every
// open, so an edited file takes effect at the next lookup. Each line is kept together
// with its content already prepared as a pattern, and indexed by what it can match,
// which keeps a lookup to a few short comparisons.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/cache_fichero.h"

namespace zuk {

// A file the engine needed could not be read. Raised inside the engine only: Motor
// turns it into the turn's error.
class ErrorLectura : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The content of a tagged line: after the first ">", leaving out as many characters at
// the end as the opening tag has plus one. Empty when the line holds no ">".
std::string TratarLinea(std::string_view linea);
// The same content as a view into the line.
std::string_view contenidoDe(std::string_view linea);

// A pattern of the matching rule, normalised once.
struct Patron {
  enum class Tipo : unsigned char { Igual, Contiene, Nunca };
  Tipo tipo = Tipo::Nunca;
  std::string texto;  // the whole pattern (Igual) or what lies between its ends (Contiene)
};
Patron preparaPatron(std::string_view patron);
// REQUIRES: textoNormalizado is already normalised.
bool coincide(const Patron& patron, std::string_view textoNormalizado);

// The same pattern as a view into normalised text kept elsewhere.
struct VistaPatron {
  Patron::Tipo tipo = Patron::Tipo::Nunca;
  std::string_view texto;
};
// REQUIRES: patronNormalizado is already normalised and outlives the view.
VistaPatron vistaPatron(std::string_view patronNormalizado);
bool coincide(VistaPatron patron, std::string_view textoNormalizado);

// The matching rule: both sides normalised; a pattern that begins with "*" loses its
// first and last character and must occur in the text; any other must equal it.
bool ComprobarCadena(std::string_view texto, std::string_view patron);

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

// Line numbers filed in numbered boxes, each box's list in line order: two flat arrays
// of 32-bit numbers, whatever the number of lines (a pattern file is far below 2^32).
class Casillero {
 public:
  static constexpr std::uint32_t kNinguna = UINT32_MAX;
  // casillaDe[i] is the box of line i, or kNinguna for a line filed nowhere.
  void llena(const std::vector<std::uint32_t>& casillaDe, std::size_t casillas);
  std::size_t casillas() const { return inicio_.empty() ? 0 : inicio_.size() - 1; }
  // Whether the box holds any line: one bit each, small enough to stay in the cache.
  bool ocupada(std::size_t casilla) const {
    return casilla < casillas() && (ocupadas_[casilla / 64] >> (casilla % 64) & 1) != 0;
  }
  // The lines of the box from line desde on.
  std::span<const std::uint32_t> desde(std::size_t casilla, std::size_t desde) const {
    if (casilla >= casillas()) return {};
    const auto primera = lineas_.begin() + inicio_[casilla];
    const auto ultima = lineas_.begin() + inicio_[casilla + 1];
    const auto d = static_cast<std::uint32_t>(std::min<std::size_t>(desde, UINT32_MAX));
    return {std::lower_bound(primera, ultima, d), ultima};
  }

 private:
  std::vector<std::uint32_t> inicio_;
  std::vector<std::uint32_t> lineas_;
  std::vector<std::uint64_t> ocupadas_;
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

// Reads bot.qzml through the cache; one per engine.
class FicheroPatrones {
 public:
  // vigia, when given, spares the stat of a file it knows untouched.
  explicit FicheroPatrones(VigiaFicheros* vigia = nullptr) : cache_(kMaxPatrones, vigia) {}
  // The file as it is now. Throws ErrorLectura when it cannot be read.
  std::shared_ptr<const ImagenPatrones> abre(const std::string& ruta);

 private:
  CacheFichero<ImagenPatrones> cache_;
};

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

// The closing tag or closing list line: "/" after the first character.
std::string cierreDe(std::string_view apertura);

// The "Cod" and "Decod" conversions of the pattern file in dir: bot.qzml from
// botnc.qzml, and back. The empty text on success, else a Spanish sentence.
// A botnc.qzml saved as UTF-8 (as editors on Linux do) is converted to Windows-1252
// first, and aviso tells so; otherwise aviso is left empty.
std::string convierteCod(const std::string& dir, std::string& aviso);
std::string convierteDecod(const std::string& dir);

}  // namespace zuk
