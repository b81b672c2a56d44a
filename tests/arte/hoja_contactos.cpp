// SPDX-License-Identifier: GPL-3.0-or-later
#include "hoja_contactos.h"

#include <QPainter>
#include <QSvgRenderer>
#include <algorithm>

#include "catalogo_arte.h"

namespace zuk::arte {

namespace {

// Lays the catalogue out on one sheet and paints it. componeHoja first asks coloca for the origin
// of each pair and the total size, because the image has to be allocated before anything is
// painted. It then draws a caption, a checkerboard and the rendered SVG at both scales, and
// records the rectangle each picture took.
constexpr int kMargen = 16;
constexpr int kRotulo = 18;
constexpr int kAnchoMaximo = 2200;
const QColor kFondo{0x50, 0x5a, 0x6e};

struct Colocacion {
  const Dibujo* dibujo;
  QPoint origen;
};

// The 1x and 2x copies take 1 + 2 = 3 widths with one margin between them: a picture 48 wide needs
// 48 * 3 + 16 = 160.
int anchoPar(QSize tamano) { return tamano.width() * 3 + kMargen; }

// Shelf layout: pairs go left to right and wrap when the row is full.
std::vector<Colocacion> coloca(QSize& total) {
  std::vector<Colocacion> sitios;
  int x = kMargen, y = kMargen, altoFila = 0, ancho = 0;
  for (const Dibujo& d : catalogo()) {
    const int w = anchoPar(d.tamano);
    // The first condition keeps a pair wider than the limit from wrapping away from a row that is
    // still empty.
    if (x > kMargen && x + w > kAnchoMaximo) {
      x = kMargen;
      y += altoFila + kMargen;
      altoFila = 0;
    }
    sitios.push_back({&d, {x, y}});
    x += w + kMargen * 2;
    ancho = std::max(ancho, x);
    altoFila = std::max(altoFila, kRotulo + d.tamano.height() * 2);
  }
  total = QSize(ancho, y + altoFila + kMargen);
  return sitios;
}

}  // namespace

QImage renderiza(const QString& ruta, QSize tamano) {
  QSvgRenderer svg(ruta);
  if (!svg.isValid()) return {};
  QImage imagen(tamano, QImage::Format_ARGB32_Premultiplied);
  imagen.fill(Qt::transparent);
  QPainter pintor(&imagen);
  svg.render(&pintor, QRectF(QPointF(0, 0), QSizeF(tamano)));
  return imagen;
}

void pintaDamero(QImage& imagen, QRect zona) {
  QPainter pintor(&imagen);
  constexpr int kCasilla = 8;
  for (int y = zona.top(); y <= zona.bottom(); y += kCasilla)
    for (int x = zona.left(); x <= zona.right(); x += kCasilla) {
      // Counted from the zone's own corner, so the pattern does not depend on where the picture
      // lies on the sheet.
      const bool clara = ((x - zona.left()) / kCasilla + (y - zona.top()) / kCasilla) % 2 == 0;
      pintor.fillRect(QRect(x, y, kCasilla, kCasilla).intersected(zona),
                      clara ? QColor(0xf4, 0xf4, 0xf4) : QColor(0xdc, 0xdc, 0xdc));
    }
}

Hoja componeHoja(const QString& directorioArte) {
  QSize total;
  const auto sitios = coloca(total);
  Hoja hoja{QImage(total, QImage::Format_ARGB32_Premultiplied), {}};
  hoja.imagen.fill(kFondo);
  for (const auto& [dibujo, origen] : sitios) {
    const QString ruta = directorioArte + '/' + QString::fromLatin1(dibujo->archivo);
    QPainter rotulo(&hoja.imagen);
    rotulo.setPen(Qt::white);
    rotulo.drawText(QRect(origen, QSize(anchoPar(dibujo->tamano), kRotulo)),
                    Qt::AlignLeft | Qt::AlignVCenter,
                    QStringLiteral("%1  %2 x %3")
                        .arg(QString::fromLatin1(dibujo->archivo))
                        .arg(dibujo->tamano.width())
                        .arg(dibujo->tamano.height()));
    // Ended here because pintaDamero opens its own painter, and an image takes one active painter
    // at a time.
    rotulo.end();
    int x = origen.x();
    for (int escala : {1, 2}) {
      const QRect lugar(QPoint(x, origen.y() + kRotulo), dibujo->tamano * escala);
      pintaDamero(hoja.imagen, lugar);
      QPainter pintor(&hoja.imagen);
      pintor.drawImage(lugar.topLeft(), renderiza(ruta, lugar.size()));
      hoja.celdas.push_back({QString::fromLatin1(dibujo->archivo), escala, lugar});
      x += lugar.width() + kMargen;
    }
  }
  return hoja;
}

}  // namespace zuk::arte
