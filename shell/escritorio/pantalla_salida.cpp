// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/escritorio/pantalla_salida.h"

#include <QScrollBar>
#include <QTextBlock>

#include "engine/cp1252.h"

namespace zuk {

PantallaSalida::PantallaSalida(QWidget* padre) : QPlainTextEdit(padre) {
  setReadOnly(true);
  setUndoRedoEnabled(false);
  setFrameShape(QFrame::NoFrame);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setPlainText(QStringLiteral(" \n"));
  final_ = QTextCursor(document());
  final_.movePosition(QTextCursor::End);
}

void PantallaSalida::escribeCaracter(char cp1252) {
  if (cp1252 == '\r') return;
  if (cp1252 == '\n') {
    final_.insertBlock();
  } else {
    final_.insertText(QString::fromStdString(aUtf8(std::string_view(&cp1252, 1))));
  }
  QScrollBar* barra = verticalScrollBar();
  barra->setValue(barra->maximum());
}

void PantallaSalida::focusInEvent(QFocusEvent* evento) {
  QPlainTextEdit::focusInEvent(evento);
  QTextCursor ultima(document());
  ultima.movePosition(QTextCursor::End);
  ultima.movePosition(QTextCursor::StartOfBlock);
  if (ultima.block().text().isEmpty()) ultima.movePosition(QTextCursor::PreviousBlock);
  setTextCursor(ultima);
}

}  // namespace zuk
