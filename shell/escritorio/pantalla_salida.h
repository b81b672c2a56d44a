// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The display salidareal: the conversation as the user sees it, typed out one character
// per tick of tmrescribe. It starts with one line holding a blank; each tick hands over
// the one character the transcript typed, which is appended at the end through a cursor
// kept there, so a tick costs the same at the first line and at the ten-thousandth: the
// text is never read back, rebuilt or laid out whole.
#include <QPlainTextEdit>
#include <QTextCursor>

namespace zuk {

class PantallaSalida : public QPlainTextEdit {
 public:
  explicit PantallaSalida(QWidget* padre = nullptr);

  // Appends one Windows-1252 character: CR is dropped, LF starts a new line. The view
  // follows the end.
  void escribeCaracter(char cp1252);

 protected:
  // Tab brings the keyboard to the start of the latest line written, where a reader
  // goes on from.
  void focusInEvent(QFocusEvent* evento) override;

 private:
  QTextCursor final_;
};

}  // namespace zuk
