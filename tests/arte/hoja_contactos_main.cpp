// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the contact sheet of Zuk's artwork: every picture at 1x and 2x.
#include <QGuiApplication>
#include <cstdio>

#include "hoja_contactos.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "uso: %s DIRECTORIO_ARTE SALIDA.png\n", argv[0]);
    return 2;
  }
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  const auto hoja = zuk::arte::componeHoja(QString::fromLocal8Bit(argv[1]));
  if (!hoja.imagen.save(QString::fromLocal8Bit(argv[2]))) {
    std::fprintf(stderr, "no se pudo escribir %s\n", argv[2]);
    return 1;
  }
  return 0;
}
