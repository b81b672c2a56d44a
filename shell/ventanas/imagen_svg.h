#pragma once
// A picture drawn from its SVG on every paint, so it is sharp at any device pixel ratio.
// A picture that is not there yet draws nothing.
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
};

}  // namespace zuk
