// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The help window Tfrmayuda: two panes on top of each other, one visible at a time: the
// persona's questions and answers (txtayuda) and the viewer of a saved conversation
// (txtcharlas).
//
//   "Como usar Zuk 2001" -> Label15Click -> txtayuda, caption "F.A.Q."
//   "Abrir conversación" -> open dialog -> abreCharla(file) -> txtcharlas, "Charla cargada"
//
// Below the panes, "Cerrar" closes it (Escape too): where no window manager draws a
// close button, that is the way out.
#include <QPlainTextEdit>
#include <QWidget>

namespace zuk {

class Tfrmayuda : public QWidget {
 public:
  explicit Tfrmayuda(QWidget* padre = nullptr);

  // Shows the questions and answers alone, captioned "F.A.Q.".
  void Label15Click();
  // Shows the saved conversation at ruta alone, captioned "Charla cargada": every line
  // of the file but the last. Returns the empty text, or the Spanish sentence of the
  // error box when the file could not be read (the window then stays as it was).
  QString abreCharla(const QString& ruta);
  // Moves the window, if it covers zona (screen coordinates), beside it: to its left,
  // or to its right where the left has no room on the screen.
  void apartaDe(const QRect& zona);

 private:
  void muestraPanel(QPlainTextEdit* panel, const QString& titulo);

  QPlainTextEdit* txtayuda_;
  QPlainTextEdit* txtcharlas_;
};

// The questions-and-answers text, as txtayuda shows it.
QString textoAyuda();

}  // namespace zuk
