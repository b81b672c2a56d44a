// SPDX-License-Identifier: GPL-3.0-or-later
// The about and information windows, the splash and the loading strip, and the colours
// of the windows that no picture covers on a high-contrast desktop.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QSignalSpy>
#include <QTest>

#include "knowledge/estadisticas.h"
#include "shell/ventanas/presentacion.h"
#include "shell/ventanas/tira_carga.h"
#include "shell/ventanas/ventana_acerca.h"
#include "shell/ventanas/ventana_estadisticas.h"
#include "shell/ventanas/ventana_informacion.h"
#include "tests/apoyo/sesion_prueba.h"
#include "tests/ventanas/impresion_qt.h"

namespace zuk {
namespace {

// Builds the small windows directly and compares their captions, flags, places and colours with
// fixed values, finding the labels by object name. The contrast test changes the palette of the
// whole application before it creates its windows, and puts the old one back at the end. The
// loading test joins the pieces: the session's start reports percentages, the strip shows them and
// emits terminada at the end, and that signal closes the splash, which then destroys itself.
TEST(Acerca, StaysOnTopWithTheVersionAndTheContactLink) {
  Tfrmacerca ventana(QStringLiteral("contacto@zuk.example"));
  EXPECT_EQ(ventana.windowTitle(), "Acerca de Zuk");
  EXPECT_TRUE(ventana.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
  EXPECT_EQ(ventana.size(), QSize(257, 119));
  EXPECT_EQ(ventana.pos(), QPoint(322, 157));

  auto* nombre = ventana.findChild<QLabel*>("Label1");
  ASSERT_NE(nombre, nullptr);
  EXPECT_EQ(nombre->text(), "Vexo");
  EXPECT_EQ(nombre->pos(), QPoint(56, 0));
  // The size is set in pixels, so the fixed positions around it hold whatever the resolution of
  // the screen.
  EXPECT_EQ(nombre->font().pixelSize(), 32);
  EXPECT_TRUE(nombre->font().bold() && nombre->font().underline());
  auto* version = ventana.findChild<QLabel*>("version");
  ASSERT_NE(version, nullptr);
  EXPECT_EQ(version->text().toStdString(), std::string(kTextoVersion));
  // The padding is part of the text: 5 characters of version and 28 spaces make 33, and the label
  // shows them untrimmed.
  EXPECT_EQ(version->text(), "1.1b6" + QString(28, u' '));

  QSignalSpy abre(&ventana, &Tfrmacerca::abre);
  ventana.Label18Click();
  EXPECT_TRUE(ventana.isVisible());
  auto* contacto = ventana.findChild<QLabel*>("Label4");
  ASSERT_NE(contacto, nullptr);
  EXPECT_EQ(contacto->pos(), QPoint(48, 96));
  EXPECT_EQ(contacto->palette().color(QPalette::WindowText), QColor(0, 0, 128));
  QTest::mouseClick(contacto, Qt::LeftButton);
  ASSERT_EQ(abre.count(), 1);
  EXPECT_EQ(abre.at(0).at(0).toString(), "mailto:contacto@zuk.example");
}

TEST(Informacion, TheNewsLineKeepsItsSizeWhateverItShows) {
  Tinf ventana;
  EXPECT_EQ(ventana.windowTitle(), "Información desde Ferrovane");
  EXPECT_TRUE(ventana.windowFlags().testFlag(Qt::Tool));
  EXPECT_EQ(ventana.size(), QSize(485, 45));
  EXPECT_EQ(ventana.pos(), QPoint(151, 491));
  auto* lblinf = ventana.findChild<QLabel*>("lblinf");
  ASSERT_NE(lblinf, nullptr);
  EXPECT_EQ(lblinf->text(), "Información del servidor...");
  EXPECT_EQ(lblinf->font().pixelSize(), 13);
  EXPECT_TRUE(lblinf->font().bold());
  EXPECT_EQ(lblinf->palette().color(QPalette::WindowText), QColor(0, 0, 128));

  // At 13 bold pixels, 301 characters are far wider than the label's 385, so a label that fitted
  // itself to its text would change the geometry checked below.
  const QString larga = QString(300, u'x') + "ñ";
  ventana.ponTexto(larga);
  EXPECT_EQ(lblinf->text(), larga);
  EXPECT_EQ(lblinf->geometry(), QRect(16, 13, 385, 16));
}

// A dark high-contrast desktop: the statistics and information windows take its
// background and letters, and the navy texts and links its link colour; the usual light
// desktop keeps white, black and navy.
TEST(AltoContraste, LasVentanasSinDibujoSiguenLosColoresDelEscritorio) {
  const QPalette antes = QApplication::palette();
  QPalette oscura = antes;
  // Base is black and Window a dark grey on purpose: a window that took its background from the
  // Window role would come out as 40, 40, 40 and fail.
  oscura.setColor(QPalette::Base, Qt::black);
  oscura.setColor(QPalette::Text, Qt::white);
  oscura.setColor(QPalette::Window, QColor(40, 40, 40));
  oscura.setColor(QPalette::WindowText, Qt::white);
  oscura.setColor(QPalette::Link, Qt::yellow);
  prueba::SesionPrueba s;
  for (bool alto : {true, false}) {
    SCOPED_TRACE(alto ? "alto contraste" : "claro");
    // The palette is set before the windows of each round are built, so they are created under the
    // colours they are checked against.
    QApplication::setPalette(alto ? oscura : antes);
    const QColor fondo = alto ? QColor(Qt::black) : QColor(Qt::white);
    const QColor letra = alto ? QColor(Qt::white) : QColor(Qt::black);
    const QColor marino = alto ? QColor(Qt::yellow) : QColor(0, 0, 128);
    zuk::Test estadisticas(s.nucleo->conocimiento, QStringLiteral("http://www.zuk.example/"));
    Tinf informacion;
    Tfrmacerca acerca(QStringLiteral("contacto@zuk.example"));
    // The list type is written out because the two pointers have different classes and no common
    // type would be deduced from them.
    for (QWidget* w : std::initializer_list<QWidget*>{&estadisticas, &informacion}) {
      EXPECT_EQ(w->palette().color(QPalette::Window), fondo) << w->objectName().toStdString();
      EXPECT_EQ(w->palette().color(QPalette::WindowText), letra) << w->objectName().toStdString();
    }
    EXPECT_EQ(estadisticas.findChild<QLabel*>("lblexp")->palette().color(QPalette::WindowText),
              letra);
    EXPECT_EQ(informacion.findChild<QLabel*>("lblinf")->palette().color(QPalette::WindowText),
              marino);
    EXPECT_EQ(acerca.findChild<QLabel*>("Label4")->palette().color(QPalette::WindowText), marino);
    EXPECT_EQ(estadisticas.findChild<QLabel*>("Label20")->palette().color(QPalette::WindowText),
              marino);
  }
  // The palette belongs to the whole process, so later tests would inherit the last one set here.
  QApplication::setPalette(antes);
}

TEST(Carga, TheStripFollowsTheLoadingAndClosesTheSplashAtItsEnd) {
  prueba::DirectorioTemporal dir;
  // The splash deletes itself after closing, so it must come from new and have no other owner. The
  // QPointer turns null at that moment, which is how the end of the test notices it.
  QPointer<TSplashForm> presentacion = new TSplashForm;
  EXPECT_EQ(presentacion->size(), QSize(329, 193));
  EXPECT_TRUE(presentacion->windowFlags().testFlag(Qt::FramelessWindowHint));
  presentacion->muestra();
  EXPECT_TRUE(presentacion->isVisible());

  TForm2 tira;
  EXPECT_EQ(tira.size(), QSize(327, 16));
  EXPECT_TRUE(tira.windowFlags().testFlag(Qt::FramelessWindowHint));
  auto* pcarga = tira.findChild<QProgressBar*>("pcarga");
  ASSERT_NE(pcarga, nullptr);
  EXPECT_EQ(pcarga->minimum(), 0);
  EXPECT_EQ(pcarga->maximum(), 100);
  QObject::connect(&tira, &TForm2::terminada, presentacion.data(), &QWidget::close);
  QSignalSpy terminada(&tira, &TForm2::terminada);
  tira.muestraSobre(*presentacion);
  EXPECT_TRUE(tira.isVisible());
  // QRect's bottom is top + height - 1, so the extra 1 puts the strip right against the splash:
  // with its top at 0 and a height of 193, bottom is 192 and the strip starts at 193.
  EXPECT_EQ(tira.frameGeometry().top(), presentacion->frameGeometry().bottom() + 1);
  // The strip is two pixels narrower, 327 against 329, so it starts one pixel further in: 0 to 328
  // and 1 to 327 both have their centre at 164.
  EXPECT_EQ(tira.frameGeometry().center().x(), presentacion->frameGeometry().center().x());

  std::vector<int> vistos;
  bool visibleMientras = true;
  QObject::connect(pcarga, &QProgressBar::valueChanged, &tira, [&](int v) {
    vistos.push_back(v);
    // The value 100 is left out because the strip hides itself on reaching it, and may already be
    // hidden when this runs.
    if (v < 100) visibleMientras = visibleMientras && tira.isVisible();
  });
  prueba::PlataformaGrabadora plataforma;
  prueba::TransporteFalso transporte;
  Aleatorio aleatorio(5);
  // The patterns are written before the engine is built, so that the loading finds them in the
  // directory.
  escribeFichero(dir.fichero("bot.qzml"), recursos::patrones());
  Nucleo nucleo(dir.str(), plataforma.plataforma(), aleatorio, ConfiguracionServicios{},
                {plataforma, transporte});
  Sesion(nucleo).arranca([&tira](int v) { tira.avanza(v); });

  // valueChanged fires only when the value really changes, so this is the sequence of distinct
  // steps. No event loop runs here: all six must arrive during the call to arranca.
  EXPECT_EQ(vistos, (std::vector<int>{10, 30, 50, 70, 90, 100}));
  EXPECT_TRUE(visibleMientras);
  EXPECT_FALSE(tira.isVisible());
  EXPECT_EQ(terminada.count(), 1);
  // A deferred deletion waits for an event loop, and none runs in this test, so the pending ones
  // are delivered by hand; the null receiver stands for every object.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(presentacion.isNull()) << "the splash is destroyed once closed";
}

}  // namespace
}  // namespace zuk
