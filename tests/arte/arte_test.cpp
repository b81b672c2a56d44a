// SPDX-License-Identifier: GPL-3.0-or-later
// Checks the artwork as the windows use it: sizes, the skin's window region, the faces
// and the icon, and writes the contact sheet into the build tree.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QSvgRenderer>
#include <algorithm>
#include <optional>
#include <ostream>
#include <string>

#include "catalogo_arte.h"
#include "hoja_contactos.h"

namespace zuk::arte {

// Failures name the picture rather than dump its bytes.
void PrintTo(const Dibujo& dibujo, std::ostream* salida) { *salida << dibujo.archivo; }

namespace {

QString ruta(const char* archivo) {
  return QStringLiteral(ZUK_ARTE) + '/' + QString::fromLatin1(archivo);
}

QImage dibuja(const char* archivo, QSize tamano) { return renderiza(ruta(archivo), tamano); }

// The window region keeps pixels at least half opaque, as the alpha mask does.
bool opaco(const QImage& imagen, int x, int y) { return qAlpha(imagen.pixel(x, y)) >= 128; }

std::optional<QRect> cajaOpaca(const QImage& imagen, int desde, int hasta) {
  std::optional<QRect> caja;
  for (int y = desde; y <= hasta; ++y)
    for (int x = 0; x < imagen.width(); ++x)
      if (opaco(imagen, x, y)) caja = caja ? caja->united(QRect(x, y, 1, 1)) : QRect(x, y, 1, 1);
  return caja;
}

int pixelesDistintos(const QImage& a, const QImage& b) {
  int distintos = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) {
      const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
      const int d = std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
                    std::abs(qBlue(p) - qBlue(q)) + std::abs(qAlpha(p) - qAlpha(q));
      if (d > 24) ++distintos;
    }
  return distintos;
}

class CadaDibujo : public testing::TestWithParam<Dibujo> {};

TEST_P(CadaDibujo, DeclaraSuTamanoYSeDibujaEnEl) {
  const Dibujo d = GetParam();
  QSvgRenderer svg(ruta(d.archivo));
  ASSERT_TRUE(svg.isValid()) << d.archivo;
  EXPECT_EQ(svg.defaultSize(), d.tamano) << d.archivo;
  EXPECT_EQ(svg.viewBoxF(), QRectF(QPointF(0, 0), QSizeF(d.tamano))) << d.archivo;
  for (int escala : {1, 2}) {
    const QImage imagen = dibuja(d.archivo, d.tamano * escala);
    ASSERT_EQ(imagen.size(), d.tamano * escala);
    const auto caja = cajaOpaca(imagen, 0, imagen.height() - 1);
    ASSERT_TRUE(caja.has_value()) << d.archivo << " is blank at " << escala << "x";
    EXPECT_GT(caja->width() * caja->height(), imagen.width() * imagen.height() / 4)
        << d.archivo << " draws in a corner only at " << escala << "x";
  }
}

// Qt's renderer does not clip to the picture's own box: whatever lies outside it would
// be painted over the neighbouring pictures when several share one painter.
TEST_P(CadaDibujo, NoPintaFueraDeSuCaja) {
  const Dibujo d = GetParam();
  constexpr int kMargen = 40;
  QImage lienzo(d.tamano + QSize(2 * kMargen, 2 * kMargen), QImage::Format_ARGB32_Premultiplied);
  lienzo.fill(Qt::transparent);
  QPainter pintor(&lienzo);
  QSvgRenderer(ruta(d.archivo))
      .render(&pintor, QRectF(QPointF(kMargen, kMargen), QSizeF(d.tamano)));
  pintor.end();
  const QRect caja(QPoint(kMargen, kMargen), d.tamano);
  int fuera = 0;
  for (int y = 0; y < lienzo.height(); ++y)
    for (int x = 0; x < lienzo.width(); ++x)
      if (!caja.contains(x, y) && qAlpha(lienzo.pixel(x, y)) != 0) ++fuera;
  EXPECT_EQ(fuera, 0) << d.archivo;
}

// Fonts differ between machines, bitmaps blur at 2x, and the SVG renderer of the
// windows skips clip paths and masks.
TEST_P(CadaDibujo, NoDependeDeFuentesNiDeMapasDeBitsNiDeRecortes) {
  QFile archivo(ruta(GetParam().archivo));
  ASSERT_TRUE(archivo.open(QIODevice::ReadOnly));
  const QByteArray texto = archivo.readAll();
  for (const char* prohibido :
       {"<text", "<image", "font-family", "data:", "<tspan", "clip-path", "mask="})
    EXPECT_FALSE(texto.contains(prohibido)) << GetParam().archivo << " holds " << prohibido;
}

INSTANTIATE_TEST_SUITE_P(Arte, CadaDibujo, testing::ValuesIn(catalogo().begin(), catalogo().end()),
                         [](const testing::TestParamInfo<Dibujo>& parametro) {
                           std::string nombre = parametro.param.archivo;
                           nombre.erase(nombre.find('.'));
                           return nombre;
                         });

TEST(Arte, ElDirectorioTieneExactamenteLosDibujosDelCatalogo) {
  QStringList esperados;
  for (const Dibujo& d : catalogo()) esperados << QString::fromLatin1(d.archivo);
  QStringList presentes = QDir(QStringLiteral(ZUK_ARTE)).entryList({"*.svg"}, QDir::Files);
  esperados.sort();
  presentes.sort();
  EXPECT_EQ(presentes, esperados);
}

struct Parte {
  const char* nombre;
  QRect zona;
  int desde, hasta;  // the rows in which it is looked for
};

// Both parts of the region at 1x and 2x: each edge within 2 px (of the 1x picture),
// the inside filled, nothing opaque around it, and a fully transparent gap between.
TEST(Piel, SuRegionEsElCuerpoYLaFranjaSeparados) {
  const QRect cuerpo(QPoint(kCuerpoIzquierda, kCuerpoArriba), QPoint(kCuerpoDerecha, kCuerpoAbajo));
  const QRect franja(QPoint(kFranjaIzquierda, kFranjaArriba), QPoint(kFranjaDerecha, kFranjaAbajo));
  for (int escala : {1, 2}) {
    SCOPED_TRACE(escala);
    const QImage piel = dibuja("piel.svg", kTamanoPiel * escala);
    const int corte = (kCuerpoAbajo + kFranjaArriba) / 2 * escala;
    for (const Parte& parte :
         {Parte{"body", cuerpo, 0, corte}, Parte{"strip", franja, corte + 1, piel.height() - 1}}) {
      SCOPED_TRACE(parte.nombre);
      const QRect esperada(parte.zona.topLeft() * escala,
                           QSize(parte.zona.width(), parte.zona.height()) * escala);
      const auto caja = cajaOpaca(piel, parte.desde, parte.hasta);
      ASSERT_TRUE(caja.has_value());
      const int tolerancia = 2 * escala;
      EXPECT_LE(std::abs(caja->left() - esperada.left()), tolerancia);
      EXPECT_LE(std::abs(caja->top() - esperada.top()), tolerancia);
      EXPECT_LE(std::abs(caja->right() - esperada.right()), tolerancia);
      EXPECT_LE(std::abs(caja->bottom() - esperada.bottom()), tolerancia);
      int huecos = 0;
      const QRect dentro = esperada.adjusted(tolerancia, tolerancia, -tolerancia, -tolerancia);
      for (int y = dentro.top(); y <= dentro.bottom(); ++y)
        for (int x = dentro.left(); x <= dentro.right(); ++x)
          if (!opaco(piel, x, y)) ++huecos;
      // Rounded corners only: well under one percent of the part.
      EXPECT_LT(huecos, dentro.width() * dentro.height() / 200);
    }
    const QRect cuerpoAncho(cuerpo.topLeft() * escala,
                            QSize(cuerpo.width(), cuerpo.height()) * escala);
    const QRect franjaAncha(franja.topLeft() * escala,
                            QSize(franja.width(), franja.height()) * escala);
    int fuera = 0, enHueco = 0;
    for (int y = 0; y < piel.height(); ++y)
      for (int x = 0; x < piel.width(); ++x) {
        if (qAlpha(piel.pixel(x, y)) == 0) continue;
        const QPoint p(x, y);
        if (!cuerpoAncho.adjusted(-2 * escala, -2 * escala, 2 * escala, 2 * escala).contains(p) &&
            !franjaAncha.adjusted(-2 * escala, -2 * escala, 2 * escala, 2 * escala).contains(p))
          ++fuera;
        if (y > cuerpoAncho.bottom() && y < franjaAncha.top()) ++enHueco;
      }
    EXPECT_EQ(fuera, 0) << "pixels drawn outside the window region";
    EXPECT_EQ(enHueco, 0) << "pixels drawn in the gap between body and strip";
  }
}

struct PuntoActivo {
  const char* control;
  QRect lugar;
};

// The main window's clickable labels: each must lie over a drawn button or plate.
constexpr PuntoActivo kPuntosActivos[] = {
    {"Label9 Salir", {384, 144, 20, 20}},
    {"Label10 Estadisticas", {384, 168, 20, 20}},
    {"Label14 Panel de configuracion", {384, 192, 116, 20}},
    {"Label17 Pasar a segundo plano", {384, 216, 108, 16}},
    {"Label15 Como usar", {392, 240, 54, 24}},
    {"Label18 Acerca de", {392, 264, 54, 33}},
    {"Label13 Guardar", {16, 88, 54, 37}},
    {"Label16 Abrir", {80, 40, 54, 37}},
    {"Label1 pagina", {256, 64, 165, 24}},
    {"Label12 pagina", {144, 304, 198, 13}},
};

// The main window as it first shows: the skin, the face in front, the strip's picture.
QImage ventana(const char* cara) {
  QImage imagen = dibuja("piel.svg", kTamanoPiel);
  QPainter pintor(&imagen);
  pintor.drawImage(0, 0, dibuja(cara, kTamanoCara));
  pintor.drawImage(8, 309, dibuja("image1.svg", {473, 68}));
  return imagen;
}

bool tinta(QRgb p) {
  const QColor contorno(0x1e, 0x2a, 0x4a);
  return qAlpha(p) == 255 && std::abs(qRed(p) - contorno.red()) +
                                     std::abs(qGreen(p) - contorno.green()) +
                                     std::abs(qBlue(p) - contorno.blue()) <
                                 40;
}

// Buttons are outlined in the set's ink; plain shell or sky has none of it.
TEST(Piel, CadaPuntoActivoCaeSobreUnBotonDibujado) {
  for (const char* cara : caras()) {
    SCOPED_TRACE(cara);
    const QImage imagen = ventana(cara);
    for (const PuntoActivo& punto : kPuntosActivos) {
      SCOPED_TRACE(punto.control);
      const QRect zona = punto.lugar.intersected(imagen.rect());
      int trazos = 0;
      for (int y = zona.top(); y <= zona.bottom(); ++y)
        for (int x = zona.left(); x <= zona.right(); ++x) trazos += tinta(imagen.pixel(x, y));
      EXPECT_GE(trazos, punto.lugar.width() + punto.lugar.height());
    }
  }
}

// The display and the input box paint their own background over the skin; the skin
// shows the same colour there, so nothing flickers while the windows come up.
TEST(Piel, LaPantallaYLaEntradaTienenElColorDeSusControles) {
  const QRgb fondo = qRgb(1, 155, 214);
  for (int escala : {1, 2}) {
    const QImage piel = dibuja("piel.svg", kTamanoPiel * escala);
    for (const QRect& control : {QRect(16, 184, 361, 73), QRect(16, 272, 361, 17)}) {
      const QRect zona(control.topLeft() * escala, control.size() * escala);
      int otros = 0;
      for (int y = zona.top(); y <= zona.bottom(); ++y)
        for (int x = zona.left(); x <= zona.right(); ++x) otros += piel.pixel(x, y) != fondo;
      EXPECT_EQ(otros, 0) << "at " << escala << "x, control at " << control.y();
    }
  }
}

// A face covers the skin's top left corner: along the face's right and bottom edges,
// where the persona does not reach, it must show what the skin shows, or a seam appears.
TEST(Caras, EmpalmanConLaPielEnSusBordes) {
  for (int escala : {1, 2}) {
    const QImage piel = dibuja("piel.svg", kTamanoPiel * escala);
    for (const char* cara : caras()) {
      SCOPED_TRACE(cara);
      const QImage imagen = dibuja(cara, kTamanoCara * escala);
      QImage bordeCara(imagen.width() + imagen.height(), 1, QImage::Format_ARGB32_Premultiplied);
      QImage bordePiel = bordeCara;
      const int derecha = imagen.width() - 1, abajo = imagen.height() - 1;
      for (int y = 0; y < imagen.height(); ++y) {
        bordeCara.setPixel(y, 0, imagen.pixel(derecha, y));
        bordePiel.setPixel(y, 0, piel.pixel(derecha, y));
      }
      for (int x = 0; x < imagen.width(); ++x) {
        bordeCara.setPixel(imagen.height() + x, 0, imagen.pixel(x, abajo));
        bordePiel.setPixel(imagen.height() + x, 0, piel.pixel(x, abajo));
      }
      EXPECT_LE(pixelesDistintos(bordeCara, bordePiel), 2 * escala);
    }
  }
}

TEST(Caras, SonSieteDibujosDistintos) {
  std::vector<QImage> imagenes;
  for (const char* cara : caras()) imagenes.push_back(dibuja(cara, kTamanoCara));
  for (std::size_t i = 0; i < imagenes.size(); ++i)
    for (std::size_t j = i + 1; j < imagenes.size(); ++j)
      // An expression changes eyes and mouth: hundreds of pixels, not a stray few.
      EXPECT_GT(pixelesDistintos(imagenes[i], imagenes[j]), 300)
          << caras()[i] << " and " << caras()[j] << " look alike";
}

TEST(Icono, SeDibujaEnCadaTamanoDeLaBandeja) {
  for (int lado : kTamanosIcono) {
    SCOPED_TRACE(lado);
    const QImage icono = dibuja("zuk.svg", QSize(lado, lado));
    ASSERT_EQ(icono.size(), QSize(lado, lado));
    int opacos = 0;
    for (int y = 0; y < lado; ++y)
      for (int x = 0; x < lado; ++x) opacos += opaco(icono, x, y);
    // Big enough to read in a tray, yet not a filled square.
    EXPECT_GT(opacos, lado * lado * 2 / 5);
    EXPECT_LT(opacos, lado * lado * 19 / 20);
  }
}

TEST(HojaDeContactos, LlevaCadaDibujoAUnoYDosAumentos) {
  const Hoja hoja = componeHoja(QStringLiteral(ZUK_ARTE));
  ASSERT_EQ(hoja.celdas.size(), catalogo().size() * 2);
  for (const Celda& celda : hoja.celdas) {
    SCOPED_TRACE(celda.archivo.toStdString());
    const Dibujo* d = nullptr;
    for (const Dibujo& c : catalogo())
      if (celda.archivo == QLatin1String(c.archivo)) d = &c;
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(celda.lugar.size(), d->tamano * celda.escala);
    QImage esperada(hoja.imagen.size(), QImage::Format_ARGB32_Premultiplied);
    esperada.fill(Qt::transparent);
    pintaDamero(esperada, celda.lugar);
    QPainter pintor(&esperada);
    pintor.drawImage(celda.lugar.topLeft(),
                     renderiza(QStringLiteral(ZUK_ARTE) + '/' + celda.archivo, celda.lugar.size()));
    pintor.end();
    EXPECT_EQ(pixelesDistintos(hoja.imagen.copy(celda.lugar), esperada.copy(celda.lugar)), 0);
  }
  ASSERT_TRUE(hoja.imagen.save(QStringLiteral(ZUK_HOJA)));
  EXPECT_EQ(QImage(QStringLiteral(ZUK_HOJA)).size(), hoja.imagen.size());
}

}  // namespace
}  // namespace zuk::arte

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
