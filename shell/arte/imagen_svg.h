// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A picture control: one SVG picture drawn over the whole widget for the screen's pixel
// ratio, so it is sharp at any scaling. The picture is read when it is first needed (a
// window built at start but not shown reads nothing), and its drawing is kept until the
// size or the ratio changes. A picture that is not there draws nothing.
#include <QImage>
#include <QSvgRenderer>
#include <QWidget>
#include <memory>

namespace zuk {

class ImagenSvg : public QWidget {
 public:
  // ruta: a resource path such as rutaArte("logo").
  explicit ImagenSvg(const QString& ruta, QWidget* padre = nullptr);
  ~ImagenSvg() override;

  bool tieneDibujo() const { return dibujo().isValid(); }
  // The size the SVG was drawn for, or an empty size.
  QSize tamanoNatural() const { return dibujo().defaultSize(); }
  // A drawing of this picture already made at the widget's size (the skin's, drawn for
  // the window's shape), used instead of drawing it again when the pixel ratio matches.
  void adoptaDibujo(QImage dibujado) { cache_ = std::move(dibujado); }

 protected:
  void paintEvent(QPaintEvent* evento) override;

 private:
  const QSvgRenderer& dibujo() const;

  QString ruta_;
  mutable std::unique_ptr<QSvgRenderer> dibujo_;
  QImage cache_;
};

}  // namespace zuk
