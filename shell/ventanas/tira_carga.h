// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The loading strip TForm2: a borderless sky-blue strip of 327 x 16 holding the progress
// bar pcarga (0 to 100), shown over the splash while the knowledge loads.
//
//   Sesion::arranca(progress) -> avanza(10, 30, 50, 70, 90, 100) -> at 100: hidden, terminada()
#include <QProgressBar>
#include <QWidget>

namespace zuk {

class TForm2 : public QWidget {
  Q_OBJECT
 public:
  explicit TForm2(QWidget* padre = nullptr);

  // Shows the strip just below the splash, centred under it, and paints it at once.
  void muestraSobre(const QWidget& presentacion);
  // Moves pcarga to valor and repaints it at once (start-up runs before the event loop).
  // At 100 the loading is over: the strip hides and terminada() is emitted.
  void avanza(int valor);

 signals:
  // The loading is over: the splash is to be closed.
  void terminada();

 private:
  QProgressBar* pcarga_;
};

}  // namespace zuk
