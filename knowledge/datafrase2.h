// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The knowledge grid datafrase2: ten columns of text cells that hold, one list per
// column, everything the persona knows or was told beyond the pattern file and the
// dictionary.
//
//   column 4  known words              column 7  unrecognised words
//   column 5  concepts ("....", then   column 8  five wallpaper paths, rows 0 to 4,
//             the learned ones)                  no end marker
//   column 6  unanswered questions     column 9  shortcuts
//
// A list runs from row 0 down to its end row, the first row holding exactly
// "FinArchiv"; rows below it are ignored. Every operation sees the current end row: the
// grid keeps, per column, how far down it knows there is no marker, and every write
// moves that knowledge along, so appending costs the same at row 100,000 as at row 1.
// The grid starts with 5000 empty rows per column and grows past them as needed:
// nothing appended is ever refused, and the end marker is never lost.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace zuk {

inline constexpr std::string_view kFinArchiv = "FinArchiv";

// The columns by what they hold; every layer names them so.
inline constexpr int kColConocidas = 4;  // known words
inline constexpr int kColConceptos = 5;  // concepts: built-in, "....", learned
inline constexpr int kColPreguntas = 6;  // unanswered questions
inline constexpr int kColPalabras = 7;   // unrecognised words
inline constexpr int kColFondos = 8;     // the five wallpaper paths
inline constexpr int kColAtajos = 9;     // shortcuts: target, " [", keyword
// The wallpaper rows of kColFondos, 0 to kNumFondos - 1.
inline constexpr std::size_t kNumFondos = 5;

class Datafrase2 {
 public:
  static constexpr int kColumnas = 10;
  static constexpr std::size_t kFilasIniciales = 5000;

  Datafrase2() = default;

  // The cell's text; the empty text for a cell never written or a column out of 0..9.
  const std::string& celda(int columna, std::size_t fila) const;
  // Writes the cell, growing the column when the row lies past its last written row.
  // A column out of 0..9 is ignored.
  void ponCelda(int columna, std::size_t fila, std::string texto);

  // The end row: the index of the first row holding "FinArchiv", which is also the
  // list's length. A column that holds no marker ends after its last written row.
  std::size_t fin(int columna) const;
  // Writes the text into the end row and "FinArchiv" into the row after it.
  void anade(int columna, std::string texto);
  // With a length n above 0, writes "FinArchiv" into row n - 1; else changes nothing.
  void quitaUltima(int columna);
  // Writes the texts into rows 0 to n - 1 and "FinArchiv" into row n.
  void reemplaza(int columna, const std::vector<std::string>& textos);
  // Rows 0 to fin(columna) - 1, in order.
  std::vector<std::string> filas(int columna) const;

  // Rows every column offers: 5000, or more once a column has grown past them.
  std::size_t numeroFilas() const;

  // Grows with every write into the column, so a reader may keep what it worked out
  // from the column for as long as this stays the same.
  std::uint64_t version(int columna) const;

 private:
  // Rows 0 to libre - 1 hold no marker; when conocido, row libre holds one (it is the
  // end row).
  struct Fin {
    std::size_t libre = 0;
    bool conocido = false;
  };

  std::vector<std::string> columnas_[kColumnas];
  mutable Fin fin_[kColumnas];
  std::uint64_t versiones_[kColumnas] = {};
};

// The first half of start-up: copies the built-in known words into column 4 and the
// built-in concepts (up to and including the "...." row) into column 5, each followed
// by two "FinArchiv" rows, and reports the progress values 10, 30, 50, 70, 90 and 100
// in that order through progreso (which may be empty).
void llenaDesdeTablas(Datafrase2& grid, const std::function<void(int)>& progreso);

}  // namespace zuk
