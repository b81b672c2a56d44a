// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/arte/imagen_svg.h"

#include <QPainter>

namespace zuk {

ImagenSvg::ImagenSvg(const QString& ruta, QWidget* padre) : QWidget(padre), dibujo_(ruta) {
  dibujo_.setAspectRatioMode(Qt::KeepAspectRatio);
}

void ImagenSvg::paintEvent(QPaintEvent*) {
  if (!dibujo_.isValid()) return;
  const qreal dpr = devicePixelRatioF();
  const QSize fisico = (QSizeF(size()) * dpr).toSize();
  if (cache_.size() != fisico || cache_.devicePixelRatio() != dpr) {
    cache_ = QImage(fisico, QImage::Format_ARGB32_Premultiplied);
    cache_.setDevicePixelRatio(dpr);
    cache_.fill(Qt::transparent);
    QPainter p(&cache_);
    p.setRenderHint(QPainter::Antialiasing);
    dibujo_.render(&p, QRectF(rect()));
  }
  QPainter(this).drawImage(QPointF(0, 0), cache_);
}

}  // namespace zuk
