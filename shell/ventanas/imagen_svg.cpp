#include "shell/ventanas/imagen_svg.h"

#include <QFile>
#include <QPainter>

namespace zuk {

ImagenSvg::ImagenSvg(const QString& ruta, QWidget* padre) : QWidget(padre) {
  if (QFile::exists(ruta)) dibujo_.load(ruta);
  dibujo_.setAspectRatioMode(Qt::KeepAspectRatio);
  setAttribute(Qt::WA_TranslucentBackground);
}

void ImagenSvg::paintEvent(QPaintEvent*) {
  if (!dibujo_.isValid()) return;
  QPainter pintor(this);
  pintor.setRenderHint(QPainter::Antialiasing);
  dibujo_.render(&pintor, rect());
}

}  // namespace zuk
