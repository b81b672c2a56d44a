#pragma once
// The pattern file bot.qzml: its line grammar, the matching rule and the reading
// primitives every lookup of the engine rests on.
//
// A lookup opens the file (LectorPatrones::abre), finds a section, then an entry in it,
// then reads what follows. The file is read through a cache that is checked at every
// open, so an edited file takes effect at the next lookup. Each line is kept together
// with its content already prepared as a pattern, which keeps a lookup to a scan of
// short comparisons.
#include <memory>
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

// A pattern of the matching rule, normalised once.
struct Patron {
  enum class Tipo : unsigned char { Igual, Contiene, Nunca };
  Tipo tipo = Tipo::Nunca;
  std::string texto;  // the whole pattern (Igual) or what lies between its ends (Contiene)
};
Patron preparaPatron(std::string_view patron);
// REQUIRES: textoNormalizado is already normalised.
bool coincide(const Patron& patron, std::string_view textoNormalizado);

// The matching rule: both sides normalised; a pattern that begins with "*" loses its
// first and last character and must occur in the text; any other must equal it.
bool ComprobarCadena(std::string_view texto, std::string_view patron);

struct LineaPatrones {
  std::string texto;       // the line, unscrambled
  std::string normalizada;  // normaliza(texto)
  Patron contenido;        // TratarLinea(texto) as a pattern
};

// A pattern file as read at one moment.
class ImagenPatrones {
 public:
  explicit ImagenPatrones(std::vector<std::string> lineas);

  std::size_t size() const { return lineas_.size(); }
  const LineaPatrones& linea(std::size_t i) const { return lineas_[i]; }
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
  using Posiciones = std::vector<std::size_t>;
  void indexa();

  std::vector<LineaPatrones> lineas_;
  std::unordered_map<std::string, std::size_t> primeraPorNormalizada_;
  std::unordered_set<std::string> noSignificativas_;
  // Where each kind of pattern stands, so a lookup looks only at lines that can match:
  // equality patterns by their text, containment patterns by their one byte or their
  // rarest pair of bytes; every list in line order.
  std::unordered_map<std::string, Posiciones> porIgual_;
  std::unordered_map<unsigned char, Posiciones> porUno_;
  std::unordered_map<unsigned, Posiciones> porDos_;
  std::unordered_map<std::string, Posiciones> porTexto_;
};

// Reads bot.qzml through the cache; one per engine.
class FicheroPatrones {
 public:
  // The file as it is now. Throws ErrorLectura when it cannot be read.
  std::shared_ptr<const ImagenPatrones> abre(const std::string& ruta);

 private:
  CacheFichero<ImagenPatrones> cache_{kMaxPatrones};
};

// The caller's line reader, positioned on an open pattern file. Reading past the end
// gives empty lines, as a text file does.
class LectorPatrones {
 public:
  explicit LectorPatrones(std::shared_ptr<const ImagenPatrones> imagen)
      : imagen_(std::move(imagen)) {}

  bool alFinal() const { return pos_ >= imagen_->size(); }
  const LineaPatrones& lee();
  const ImagenPatrones& imagen() const { return *imagen_; }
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
bool BuscarPatronEnFichero(LectorPatrones& lector, std::string_view clave,
                           std::string_view cierre);

// The closing tag or closing list line: "/" after the first character.
std::string cierreDe(std::string_view apertura);

// The "Cod" and "Decod" conversions of the pattern file in dir: bot.qzml from
// botnc.qzml, and back. The empty text on success, else a Spanish sentence.
std::string convierteCod(const std::string& dir);
std::string convierteDecod(const std::string& dir);

}  // namespace zuk
