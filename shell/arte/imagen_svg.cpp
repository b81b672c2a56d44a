// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/arte/imagen_svg.h"

#include <QPainter>

namespace zuk {

// Paints by copying a cached image to the widget, and goes through the lazily built SVG renderer
// only when that image no longer fits.
ImagenSvg::ImagenSvg(const QString& ruta, QWidget* padre) : QWidget(padre), ruta_(ruta) {}

ImagenSvg::~ImagenSvg() = default;

const QSvgRenderer& ImagenSvg::dibujo() const {
  if (!dibujo_) {
    dibujo_ = std::make_unique<QSvgRenderer>(ruta_);
    dibujo_->setAspectRatioMode(Qt::KeepAspectRatio);
  }
  return *dibujo_;
}

void ImagenSvg::paintEvent(QPaintEvent*) {
  const qreal dpr = devicePixelRatioF();
  const QSize fisico = (QSizeF(size()) * dpr).toSize();
  // An adopted drawing faces the same test: with another size or ratio it is replaced.
  if (cache_.size() != fisico || cache_.devicePixelRatio() != dpr) {
    // This call also builds the renderer used through dibujo_ below.
    if (!dibujo().isValid()) return;
    cache_ = QImage(fisico, QImage::Format_ARGB32_Premultiplied);
    cache_.setDevicePixelRatio(dpr);
    cache_.fill(Qt::transparent);
    QPainter p(&cache_);
    p.setRenderHint(QPainter::Antialiasing);
    dibujo_->render(&p, QRectF(rect()));
  }
  QPainter(this).drawImage(QPointF(0, 0), cache_);
}

}  // namespace zuk
