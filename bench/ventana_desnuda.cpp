// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick of the desktop's start-up: a bare Qt Widgets window of the main window's
// size showing one line, nothing else. bench/escritorio.py runs it beside zuk.
#include <QApplication>
#include <QLabel>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QLabel ventana(QStringLiteral("Vexo > Hola, soy Vexo."));
  ventana.setWindowTitle(QStringLiteral("Ventana desnuda"));
  ventana.setAlignment(Qt::AlignCenter);
  ventana.resize(503, 526);
  ventana.show();
  return QApplication::exec();
}
