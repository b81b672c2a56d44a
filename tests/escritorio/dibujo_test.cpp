// SPDX-License-Identifier: GPL-3.0-or-later
// The artwork as the windows draw it: the region of what is opaque, whatever the
// image's format, and pictures drawn at a pixel ratio of 2.
#include <gtest/gtest.h>

#include <QPainter>

#include "shell/arte/arte.h"

namespace zuk {
namespace {

// Opaque: a 5 × 4 block at 2, 2 and one pixel at alpha 200; a pixel at alpha 100 is not.
QImage muestra(QImage::Format formato) {
  QImage img(20, 10, QImage::Format_ARGB32);
  img.fill(Qt::transparent);
  QPainter(&img).fillRect(QRect(2, 2, 5, 4), Qt::black);
  img.setPixelColor(15, 5, QColor(0, 0, 0, 200));
  img.setPixelColor(17, 5, QColor(0, 0, 0, 100));
  return img.convertToFormat(formato);
}

TEST(Dibujo, LaRegionOpacaNoDependeDelFormatoDeLaImagen) {
  const QRegion esperada = QRegion(QRect(2, 2, 5, 4)) + QRegion(QRect(15, 5, 1, 1));
  const std::pair<const char*, QImage::Format> formatos[] = {
      {"ARGB32", QImage::Format_ARGB32},
      {"ARGB32_Premultiplied", QImage::Format_ARGB32_Premultiplied},
      {"RGBA64 (16 bits)", QImage::Format_RGBA64},
      {"RGBA64_Premultiplied", QImage::Format_RGBA64_Premultiplied},
      {"RGBA8888", QImage::Format_RGBA8888},
  };
  for (const auto& [nombre, formato] : formatos) {
    EXPECT_EQ(arte::regionOpaca(muestra(formato)), esperada) << nombre;
  }
  EXPECT_TRUE(arte::regionOpaca(QImage()).isEmpty());
}

TEST(Dibujo, ADoblePixelLaPielSeDibujaAlDobleYConservaSuForma) {
  const QImage piel = arte::imagen(QStringLiteral("piel"), QSize(503, 526), 2.0);
  ASSERT_FALSE(piel.isNull());
  EXPECT_EQ(piel.size(), QSize(1006, 1052));
  EXPECT_EQ(piel.devicePixelRatio(), 2.0);
  EXPECT_GE(qAlpha(piel.pixel(500, 300)), 128) << "the body";
  EXPECT_GE(qAlpha(piel.pixel(400, 680)), 128) << "the lower strip";
  EXPECT_EQ(qAlpha(piel.pixel(500, 597)), 0) << "the gap between them";
  EXPECT_EQ(qAlpha(piel.pixel(500, 900)), 0) << "below the strip";
  EXPECT_TRUE(arte::imagen(QStringLiteral("no-existe"), QSize(10, 10)).isNull());
}

}  // namespace
}  // namespace zuk
