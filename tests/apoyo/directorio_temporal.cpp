// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/apoyo/directorio_temporal.h"

#include <unistd.h>

#include <atomic>
#include <fstream>
#include <stdexcept>

#include "engine/codificador.h"
#include "engine/cp1252.h"
#include "engine/lineas.h"

namespace zuk::prueba {

// Gives tests a scratch directory that lives as long as its object, and helpers that write and
// read files in the engine's own form. Text written as UTF-8 is converted first, then encoded line
// by line where the format asks for it, then joined and written in one go.
DirectorioTemporal::DirectorioTemporal() {
  static std::atomic<int> contador{0};
  ruta_ = std::filesystem::temp_directory_path() /
          ("zuk-prueba-" + std::to_string(::getpid()) + "-" + std::to_string(contador++));
  // Clears what an earlier process with the same number may have left behind.
  std::filesystem::remove_all(ruta_);
  std::filesystem::create_directories(ruta_);
}

// Gives the owner back full rights on the directory, since a test may have removed them and
// deletion would then fail. Errors go to the code because a destructor must not throw.
DirectorioTemporal::~DirectorioTemporal() {
  std::error_code ec;
  std::filesystem::permissions(ruta_, std::filesystem::perms::owner_all,
                               std::filesystem::perm_options::add, ec);
  std::filesystem::remove_all(ruta_, ec);
}

void escribeEnSuSitio(const std::string& ruta, std::string_view bytes) {
  std::ofstream f(ruta, std::ios::binary | std::ios::trunc);
  f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // Flushing brings out buffered write errors here; a file that failed to open also ends in this
  // exception.
  if (!f.flush()) throw std::runtime_error("escribeEnSuSitio " + ruta);
}

void escribePatrones(const std::string& ruta, const std::vector<std::string>& lineasUtf8) {
  std::vector<std::string> lineas;
  for (const auto& l : lineasUtf8) lineas.push_back(codifica(desdeUtf8(l)));
  escribeEnSuSitio(ruta, unirLineas(lineas));
}

void escribeDiccionario(const std::string& ruta,
                        const std::vector<std::pair<std::string, std::string>>& pares) {
  std::vector<std::string> lineas;
  for (const auto& [palabra, definicion] : pares) {
    lineas.push_back(desdeUtf8(palabra));
    lineas.push_back(desdeUtf8(definicion));
  }
  escribeEnSuSitio(ruta, unirLineas(lineas));
}

std::string w(std::string_view utf8) { return desdeUtf8(utf8); }

// Unlike escribePatrones, encodes the lines as they come, with no conversion from UTF-8.
std::string bytesIni(const std::vector<std::string>& planas) {
  std::vector<std::string> cifradas;
  for (const auto& l : planas) cifradas.push_back(codifica(l));
  return unirLineas(cifradas);
}

std::vector<std::string> lineasPlanas(const std::string& ruta) {
  std::vector<std::string> planas;
  const auto datos = leeFichero(ruta);
  if (!datos) return planas;
  for (const auto& l : partirLineas(*datos)) planas.push_back(decodifica(l));
  return planas;
}

}  // namespace zuk::prueba
