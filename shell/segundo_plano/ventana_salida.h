// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Tfrmsalida, the minimised output window: a borderless box of 543 x 72 at 204, 253
// that pops up each reply while the program runs minimised, filled by the read-only
// text txtsalidamin. It never takes the keyboard from the input bar. How long it stays
// up is the output writer's countdown (esperasalida), which hides it again.
#include <QTextEdit>
#include <QWidget>

namespace zuk {

class Tfrmsalida : public QWidget {
 public:
  Tfrmsalida();

  QTextEdit& txtsalidamin() { return *txtsalidamin_; }

  // Shown, above the other windows, with the reply's transcript line.
  void muestra(const QString& linea);

 private:
  QTextEdit* txtsalidamin_;
};

}  // namespace zuk
