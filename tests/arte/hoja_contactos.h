// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>
#include <vector>

namespace zuk::arte {

// Renders the SVG at RUTA into a transparent image of TAMANO pixels; a null image
// when the file cannot be read as SVG.
QImage renderiza(const QString& ruta, QSize tamano);

// Where one picture landed on the contact sheet.
struct Celda {
  QString archivo;
  int escala;
  QRect lugar;
};

struct Hoja {
  QImage imagen;
  std::vector<Celda> celdas;
};

// The checkerboard every picture is laid on, so that transparency shows.
void pintaDamero(QImage& imagen, QRect zona);

// Every picture of the catalogue at 1x and 2x, side by side, on one sheet.
Hoja componeHoja(const QString& directorioArte);

}  // namespace zuk::arte
