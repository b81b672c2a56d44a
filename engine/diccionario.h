#pragma once
// The dictionary file dic.zuk: headword and definition lines in pairs, scanned from the
// top; the first matching headword wins. Read through a cache that is checked at every
// lookup, with the first occurrence of every headword indexed, so a lookup costs the
// same whether the word is first, last or absent.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/cache_fichero.h"

namespace zuk {

class ImagenDiccionario {
 public:
  explicit ImagenDiccionario(std::string_view bytes);

  // The first definition whose headword matches the keyword under the matching rule
  // (the headword is the text, the keyword the pattern).
  std::optional<std::string> defineComoPatron(std::string_view clave) const;
  // The first definition whose headword equals the word exactly, case and accents included.
  std::optional<std::string> defineExacta(std::string_view palabra) const;

 private:
  void indexaPares();
  // The first examined headword that holds the piece of two bytes or more, without LF.
  std::optional<std::size_t> primeraQueContiene(std::string_view pieza) const;

  std::vector<std::string> lineas_;
  std::vector<std::string> normalizadas_;  // of the examined headwords, in order
  std::string unidas_;                     // the same, each followed by LF, for one search
  std::vector<std::size_t> inicios_;       // where each of them starts in unidas_
  // For every pair of bytes, the headwords that hold it, in order: a piece of two bytes
  // or more can only be in a headword that holds its rarest pair.
  std::vector<std::size_t> inicioPar_;
  std::vector<std::size_t> conPar_;
  std::unordered_map<std::string, std::size_t> porNormalizada_;
  std::unordered_map<std::string, std::size_t> porExacta_;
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

 private:
  std::shared_ptr<const ImagenDiccionario> abre(const std::string& ruta);
  CacheFichero<ImagenDiccionario> cache_;
};

}  // namespace zuk
