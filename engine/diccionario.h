// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The dictionary file dic.zuk: headword and definition lines in pairs, scanned from the
// top; the first matching headword wins. Read through a cache that is checked at every
// lookup, into one block with its headwords indexed (the first of equal ones, and by
// byte and pair of bytes for pieces), so a lookup costs the same whether the word is
// first, last or absent.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/cache_fichero.h"
#include "engine/lineas.h"

namespace zuk {

class ImagenDiccionario {
 public:
  explicit ImagenDiccionario(std::string bytes);

  // The first definition whose headword matches the keyword under the matching rule
  // (the headword is the text, the keyword the pattern).
  std::optional<std::string> defineComoPatron(std::string_view clave) const;
  // The first definition whose headword equals the word exactly, case and accents included.
  std::optional<std::string> defineExacta(std::string_view palabra) const;

 private:
  // Headword k is line 2k, its definition line 2k + 1; a headword is examined only
  // while its definition line still follows it.
  std::string_view linea(std::size_t i) const {
    return {texto_.data() + lineas_[i].inicio, lineas_[i].largo};
  }
  std::string_view normalizada(std::size_t k) const {
    return {normal_.data() + lineas_[2 * k].inicio, lineas_[2 * k].largo};
  }
  std::optional<std::string> definicion(std::optional<std::size_t> k) const;
  void indexaPares();
  // The first headword that holds the piece of two bytes or more.
  std::optional<std::size_t> primeraQueContiene(std::string_view pieza) const;

  std::string texto_;   // the file as read
  std::string normal_;  // normaliza(texto_)
  std::vector<Tramo> lineas_;
  std::size_t palabras_ = 0;  // headwords examined
  // The first headword holding each byte.
  std::vector<std::optional<std::size_t>> conByte_;
  // For every pair of bytes, the headwords that hold it, in order: a piece of two bytes
  // or more can only be in a headword that holds its rarest pair.
  std::vector<std::size_t> inicioPar_;
  std::vector<std::size_t> conPar_;
  // Headword numbers by a hash of the normalised and of the exact headword (open
  // addressing, the first of equal headwords kept).
  std::vector<std::size_t> porNormalizada_;
  std::vector<std::size_t> porExacta_;
};

// The result of one lookup: whether the file could be read, and what was found.
struct BusquedaDiccionario {
  bool leido = false;
  std::optional<std::string> definicion;
};

class Diccionario {
 public:
  // vigia, when given, spares the stat of a file it knows untouched.
  explicit Diccionario(VigiaFicheros* vigia = nullptr) : cache_(kMaxDiccionario, vigia) {}
  BusquedaDiccionario comoPatron(const std::string& ruta, std::string_view clave);
  BusquedaDiccionario exacta(const std::string& ruta, std::string_view palabra);
  // For a data directory where dic.zuk cannot be written: from now on every lookup,
  // whatever its path, reads these bytes and no file.
  void enMemoria(std::string bytes);

 private:
  std::shared_ptr<const ImagenDiccionario> abre(const std::string& ruta);
  CacheFichero<ImagenDiccionario> cache_;
  std::shared_ptr<const ImagenDiccionario> memoria_;
};

}  // namespace zuk
