// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/arte/arte.h"

#include <QBitmap>
#include <QPainter>
#include <QSvgRenderer>

#include "shell/arte/anticipo.h"

namespace zuk {

// Turns embedded SVG pictures into images and shapes. A request first tries to collect a drawing
// made in advance and rasterises on the spot only when that comes back null; a region is then cut
// from the alpha of such an image.
QString rutaArte(const QString& nombre) {
  return QStringLiteral(":/arte/") + nombre + QStringLiteral(".svg");
}

namespace arte {

QImage imagen(const QString& nombre, QSize tamano, qreal dpr) {
  QImage ya = recoge(nombre, tamano, dpr);
  return ya.isNull() ? dibuja(nombre, tamano, dpr) : ya;
}

QImage dibuja(const QString& nombre, QSize tamano, qreal dpr) {
  QSvgRenderer svg(rutaArte(nombre));
  if (!svg.isValid() || tamano.isEmpty()) return {};
  // The image is sized in physical pixels: 100x50 at ratio 1.5 gives 150x75, while the painter
  // below still works in the logical 100x50.
  QImage img((QSizeF(tamano) * dpr).toSize(), QImage::Format_ARGB32_Premultiplied);
  img.setDevicePixelRatio(dpr);
  img.fill(Qt::transparent);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  svg.render(&p, QRectF(QPointF(0, 0), QSizeF(tamano)));
  return img;
}

QRegion regionOpaca(const QString& nombre, QSize tamano) {
  return regionOpaca(imagen(nombre, tamano));
}

QRegion regionOpaca(const QImage& img) {
  if (img.isNull()) return {};
  // createAlphaMask of a 16-bit image (RGBA64) comes back empty: convert first.
  const QImage plano = img.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  return QRegion(QBitmap::fromImage(plano.createAlphaMask()));
}

}  // namespace arte
}  // namespace zuk
