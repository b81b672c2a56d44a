// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A picture control: one SVG picture drawn over the whole widget for the screen's pixel
// ratio, so it is sharp at any scaling. The drawing is kept until the size or the ratio
// changes. A picture that is not there draws nothing.
#include <QImage>
#include <QSvgRenderer>
#include <QWidget>

namespace zuk {

class ImagenSvg : public QWidget {
 public:
  // ruta: a resource path such as rutaArte("logo").
  explicit ImagenSvg(const QString& ruta, QWidget* padre = nullptr);

  bool tieneDibujo() const { return dibujo_.isValid(); }
  // The size the SVG was drawn for, or an empty size.
  QSize tamanoNatural() const { return dibujo_.defaultSize(); }

 protected:
  void paintEvent(QPaintEvent* evento) override;

 private:
  QSvgRenderer dibujo_;
  QImage cache_;
};

}  // namespace zuk
