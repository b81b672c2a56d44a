// SPDX-License-Identifier: GPL-3.0-or-later
// Renders every window as its user sees it and keeps the pictures as PNG files under
// the build tree (capturas/), for anyone to look at.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPixmap>

#include "dialogue/ficheros_conversacion.h"
#include "shell/ventanas/presentacion.h"
#include "shell/ventanas/texto_qt.h"
#include "shell/ventanas/tira_carga.h"
#include "shell/ventanas/ventana_acerca.h"
#include "shell/ventanas/ventana_ayuda.h"
#include "shell/ventanas/ventana_estadisticas.h"
#include "shell/ventanas/ventana_informacion.h"
#include "shell/ventanas/ventana_motor.h"
#include "tests/apoyo/sesion_prueba.h"
#include "tests/ventanas/impresion_qt.h"

namespace zuk {
namespace {

// How many distinct colours the picture holds: a window that drew nothing has one or two.
int colores(const QImage& imagen) {
  QSet<QRgb> vistos;
  for (int y = 0; y < imagen.height(); y += 2) {
    for (int x = 0; x < imagen.width(); x += 2) vistos.insert(imagen.pixel(x, y));
  }
  return int(vistos.size());
}

void captura(QWidget& ventana, const QString& nombre) {
  ventana.show();
  const QImage imagen = ventana.grab().toImage();
  EXPECT_GT(colores(imagen), 2) << nombre.toStdString() << " looks empty";
  QDir().mkpath(QStringLiteral(ZUK_CAPTURAS));
  EXPECT_TRUE(imagen.save(QStringLiteral(ZUK_CAPTURAS "/") + nombre + ".png"))
      << nombre.toStdString();
}

TEST(Capturas, EveryWindowIsDrawn) {
  prueba::SesionPrueba s;
  s.di("hola");
  s.di("que significa efimero");

  zuk::Test estadisticas(s.nucleo->conocimiento, QStringLiteral("http://www.zuk.example"));
  estadisticas.muestra();
  captura(estadisticas, "estadisticas");

  Tinf informacion;
  informacion.ponTexto(QStringLiteral("Información del servidor... Zuk 2001 ya habla contigo"));
  captura(informacion, "informacion");

  Tfrmayuda ayuda;
  ayuda.Label15Click();
  captura(ayuda, "ayuda");
  std::vector<std::string> lineas = s.nucleo->transcripcion.lineas();
  ASSERT_EQ(guardaConversacion(s.dir.fichero("c.cnv"), lineas), "");
  ASSERT_EQ(ayuda.abreCharla(QString::fromStdString(s.dir.fichero("c.cnv"))), "");
  captura(ayuda, "ayuda-charla");

  Tfrmacerca acerca(QStringLiteral("contacto@zuk.example"));
  captura(acerca, "acerca");

  VentanaMotor motor(*s.nucleo);
  s.di("adios");
  captura(motor, "motor");

  auto* presentacion = new TSplashForm;
  presentacion->muestra();
  TForm2 tira;
  tira.muestraSobre(*presentacion);
  tira.avanza(50);
  captura(*presentacion, "presentacion");
  captura(tira, "carga");
  // Both as they stand on the screen, the strip under the splash.
  QImage juntas(presentacion->width(), presentacion->height() + tira.height(),
                QImage::Format_RGB32);
  juntas.fill(Qt::darkGray);
  QPainter pintor(&juntas);
  pintor.drawPixmap(0, 0, presentacion->grab());
  pintor.drawPixmap(tira.x() - presentacion->x(), tira.y() - presentacion->y(), tira.grab());
  pintor.end();
  EXPECT_TRUE(juntas.save(QStringLiteral(ZUK_CAPTURAS "/presentacion-carga.png")));
  presentacion->close();
}

}  // namespace
}  // namespace zuk
