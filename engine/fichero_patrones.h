// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The pattern file bot.qzml of a directory: read through a cache that is checked at
// every open, so an edited file takes effect at the next lookup; and its conversions to
// and from the plain twin botnc.qzml.
#include <memory>
#include <string>
#include <utility>

#include "engine/cache_fichero.h"
#include "engine/error_lectura.h"
#include "engine/imagen_patrones.h"

namespace zuk {

// Reads bot.qzml through the cache; one per engine.
class FicheroPatrones {
 public:
  // vigia, when given, spares the stat of a file it knows untouched.
  explicit FicheroPatrones(VigiaFicheros* vigia = nullptr) : cache_(kMaxPatrones, vigia) {}
  // The file as it is now. Throws ErrorLectura when it cannot be read.
  std::shared_ptr<const ImagenPatrones> abre(const std::string& ruta);

  using Leido = CacheFichero<ImagenPatrones>::Leido;
  // The file read and parsed, safe on any thread: for acepta, ahead of the first abre.
  static Leido lee(const std::string& ruta);
  void acepta(const std::string& ruta, Leido leido) { cache_.acepta(ruta, std::move(leido)); }

 private:
  CacheFichero<ImagenPatrones> cache_;
};

// The "Cod" and "Decod" conversions of the pattern file in dir: bot.qzml from
// botnc.qzml, and back. The empty text on success, else a Spanish sentence.
// A botnc.qzml saved as UTF-8 (as editors on Linux do) is converted to Windows-1252
// first, and aviso tells so; otherwise aviso is left empty.
std::string convierteCod(const std::string& dir, std::string& aviso);
std::string convierteDecod(const std::string& dir);

}  // namespace zuk
