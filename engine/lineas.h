#pragma once
// Whole-file reading and writing, and the CR LF lines of the system's files.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zuk {

// Splits file contents into lines. A line ends at LF; a CR just before the LF belongs
// to the line end. A last line without its end still counts; an empty text has no lines.
std::vector<std::string> partirLineas(std::string_view contenido);

// Where each line of partirLineas lies in the contents, without copying them.
struct Tramo {
  std::size_t inicio = 0, largo = 0;
};
std::vector<Tramo> tramosDeLineas(std::string_view contenido);

// Each line followed by CR LF.
std::string unirLineas(const std::vector<std::string>& lineas);

// Appends everything left to read from the descriptor; 0, or the errno of the failure.
int leeDescriptor(int fd, std::string& bytes);

// The whole file, or nothing when it cannot be opened or read.
std::optional<std::string> leeFichero(const std::string& ruta);

// Creates or empties the file and writes the bytes; false on any failure.
bool escribeFichero(const std::string& ruta, std::string_view bytes);

}  // namespace zuk
