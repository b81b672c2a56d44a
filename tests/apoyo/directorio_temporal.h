// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Test helpers: a fresh temporary directory, and writers for the system's file formats.
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zuk::prueba {

class DirectorioTemporal {
 public:
  DirectorioTemporal();
  ~DirectorioTemporal();
  DirectorioTemporal(const DirectorioTemporal&) = delete;
  DirectorioTemporal& operator=(const DirectorioTemporal&) = delete;

  const std::filesystem::path& ruta() const { return ruta_; }
  std::string str() const { return ruta_.string(); }
  std::string fichero(std::string_view nombre) const { return (ruta_ / nombre).string(); }

 private:
  std::filesystem::path ruta_;
};

// Writes the bytes into the file at ruta itself, as an editor that saves in place does
// (the program's own writes put a new file there instead).
void escribeEnSuSitio(const std::string& ruta, std::string_view bytes);

// bot.qzml from plain UTF-8 lines: each converted to Windows-1252 and scrambled; written
// in place.
void escribePatrones(const std::string& ruta, const std::vector<std::string>& lineasUtf8);

// dic.zuk from (headword, definition) pairs in UTF-8.
void escribeDiccionario(const std::string& ruta,
                        const std::vector<std::pair<std::string, std::string>>& pares);

// The bytes of a zuk.ini holding these plain lines, and the plain lines of one on disk.
std::string bytesIni(const std::vector<std::string>& planas);
std::vector<std::string> lineasPlanas(const std::string& ruta);

// Windows-1252 from a UTF-8 literal, for readable expectations.
std::string w(std::string_view utf8);

}  // namespace zuk::prueba
