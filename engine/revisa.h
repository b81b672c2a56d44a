// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The pattern-file checker behind "zuk --revisa": it reads a pattern file the way the
// engine reads it and reports what the engine would silently get wrong: missing
// sections and categories, blocks and sections that are not closed, entries without
// the line that must follow them, patterns that can never match, broken verb
// templates, repeated entries and undefined variables.
#include <cstddef>
#include <iosfwd>
#include <string>
#include <vector>

namespace zuk {

class ImagenPatrones;

// One finding: the 1-based line it is about and a short Spanish message (Windows-1252).
struct Hallazgo {
  std::size_t linea = 0;
  std::string mensaje;

  bool operator==(const Hallazgo&) const = default;
};

// Checks the lines of a pattern file, already unscrambled (Windows-1252). The findings
// come in line order; a finding about the whole file (a missing section) is on line 1,
// a missing category on the line that opens "<Frases>".
std::vector<Hallazgo> revisaPatrones(const std::vector<std::string>& lineas);

// The tags of the sections the engine reads that the image lacks or never closes, in the
// engine's order ("<Verbos>", ...): what a file cut short shows. Empty for a whole file.
std::vector<std::string> seccionesIncompletas(const ImagenPatrones& imagen);

// True when the lines, as they stand, hold the tag "<Frases>" under the matching rule:
// the file is plain. Otherwise it is taken as scrambled.
bool esPatronesPlano(const std::vector<std::string>& lineas);

// "zuk --revisa FICHERO": reads the file (plain or scrambled), writes one line
// "RUTA:LINEA: mensaje" per finding to salida in UTF-8 (what the message quotes of the
// file with its control characters as visible signs), and returns 0 when the file is
// clean, 1 with findings, 2 when it cannot be read (one line on errores).
int ejecutaRevisa(const std::string& ruta, std::ostream& salida, std::ostream& errores);

}  // namespace zuk
