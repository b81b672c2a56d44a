// SPDX-License-Identifier: GPL-3.0-or-later
// TForm1 on its own: the controls where they belong, the start state, the faces, the
// input box and the skin's shape.
#include "shell/escritorio/ventana_principal.h"

#include <gtest/gtest.h>

#include <QFontInfo>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>

namespace zuk {
namespace {

// One expected placement. nombre must match the widget's objectName exactly, because the lookup
// goes by it, and the rectangle is x, y, width, height relative to the widget's parent.
struct Lugar {
  const char* nombre;
  QRect geometria;
};

// Read without show(), so these are the values the constructor leaves. The X server tests crop
// their screenshots at the same 503x526+177+114, so a change here has to be made there too.
TEST(VentanaPrincipal, EsUnaVentanaSinBordeDe503Por526En177_114) {
  TForm1 f;
  EXPECT_TRUE(f.windowFlags().testFlag(Qt::FramelessWindowHint));
  EXPECT_EQ(f.geometry(), QRect(177, 114, 503, 526));
  EXPECT_EQ(f.windowTitle(), "Zuk 2001");
}

TEST(VentanaPrincipal, CadaControlEstaEnSuSitio) {
  // The seven faces share one rectangle, so only their stacking order decides which one is in
  // front. Hidden controls belong in the table as well: findChild does not look at visibility.
  const Lugar lugares[] = {
      {"cara1", {0, 0, 217, 185}},        {"cara2", {0, 0, 217, 185}},
      {"cara3", {0, 0, 217, 185}},        {"cara4", {0, 0, 217, 185}},
      {"carapalmeo", {0, 0, 217, 185}},   {"caraenfado", {0, 0, 217, 185}},
      {"xd", {0, 0, 217, 185}},           {"CoolForm1", {0, 0, 503, 526}},
      {"salidareal", {16, 184, 361, 73}}, {"txtentrada", {16, 272, 361, 17}},
      {"Image1", {8, 309, 473, 68}},      {"banner", {8, 304, 473, 65}},
      {"lblnueva", {240, 160, 105, 16}},  {"Label9", {384, 144, 20, 20}},
      {"Label10", {384, 168, 20, 20}},    {"Label14", {384, 192, 116, 20}},
      {"Label17", {384, 216, 108, 16}},   {"Label15", {392, 240, 54, 37}},
      {"Label18", {392, 264, 54, 37}},    {"Label13", {16, 88, 54, 37}},
      {"Label16", {80, 40, 54, 37}},      {"Label1", {256, 64, 165, 24}},
      {"Label12", {144, 304, 198, 13}},
  };
  TForm1 f;
  for (const Lugar& l : lugares) {
    auto* w = f.findChild<QWidget*>(QString::fromLatin1(l.nombre));
    // A missing name ends the test here, since the next line reads through the pointer. A wrong
    // rectangle only marks a failure and the loop goes on to the next control.
    ASSERT_NE(w, nullptr) << l.nombre;
    EXPECT_EQ(w->geometry(), l.geometria) << l.nombre;
  }
  // The status line is checked by its position alone, not its size.
  EXPECT_EQ(f.estado().pos(), QPoint(0, 281));
}

// Each hot spot is a button named by its hint, whose tool tip shows its Alt+letter.
TEST(VentanaPrincipal, LasZonasActivasLlevanSuPistaSuNombreYSuTecla) {
  // An empty tecla stands for a hot spot with no shortcut, and an empty pista for one with no
  // hint.
  struct Caso {
    Zona zona;
    const char* nombre;
    const char* pista;
    const char* tecla;
  };
  const Caso casos[] = {
      {Zona::Label9, "Label9", "Salir", "Alt+S"},
      {Zona::Label10, "Label10", "Estadísticas", "Alt+E"},
      {Zona::Label14, "Label14", "Panel de configuración", "Alt+C"},
      {Zona::Label17, "Label17", "Pasar a segundo plano", "Alt+P"},
      {Zona::Label15, "Label15", "Como usar Zuk 2001", "Alt+U"},
      {Zona::Label18, "Label18", "Acerca de Zuk2001", "Alt+A"},
      {Zona::Label13, "Label13", "Guardar esta conversación", "Alt+G"},
      {Zona::Label16, "Label16", "Abrir conversación", "Alt+B"},
      {Zona::Label1, "Label1", "", ""},
      {Zona::Label12, "Label12", "", ""},
      {Zona::lblnueva, "lblnueva", "Nueva versión disponible (pincha aquí)", "Alt+N"},
  };
  TForm1 f;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    const ZonaActiva& zona = f.zona(c.zona);
    EXPECT_EQ(zona.objectName(), QString::fromLatin1(c.nombre));
    // The hints have accented letters, so they are decoded as UTF-8. The object names and keys are
    // plain ASCII, for which Latin-1 gives the same text.
    const QString pista = QString::fromUtf8(c.pista);
    const QString tecla = QString::fromLatin1(c.tecla);
    EXPECT_EQ(zona.shortcut().toString(), tecla);
    // With a key the tip is the hint plus the key in brackets, as in "Salir (Alt+S)". Without one,
    // as for Label1, it is the bare hint, here empty.
    EXPECT_EQ(zona.toolTip(), tecla.isEmpty() ? pista : pista + " (" + tecla + ")");
    // A hot spot with no hint still needs a name for assistive tools, so Label1 and Label12 share
    // a fixed one.
    EXPECT_EQ(zona.accessibleName(), pista.isEmpty() ? QStringLiteral("Página del autor") : pista);
  }
}

TEST(VentanaPrincipal, PantallaYEntradaEnComicNegritaDe12SobreAzul) {
  TForm1 f;
  // The list's type is spelled out because the two controls are of different classes and are
  // handled here through their common base.
  for (QWidget* w : std::initializer_list<QWidget*>{&f.salidareal(), &f.txtentrada()}) {
    SCOPED_TRACE(w->objectName().toStdString());
    EXPECT_EQ(w->font().family(), "Comic Sans MS");
    EXPECT_EQ(w->font().pixelSize(), 12);
    EXPECT_TRUE(w->font().bold());
    // font() gives back the family that was asked for, while QFontInfo tells which one Qt really
    // found. A substitute passes if its name contains "Comic".
    EXPECT_TRUE(QFontInfo(w->font()).family().contains("Comic"));
    EXPECT_EQ(w->palette().color(QPalette::Base), QColor(1, 155, 214));
    EXPECT_EQ(w->palette().color(QPalette::Text), QColor(Qt::black));
  }
  EXPECT_TRUE(f.salidareal().isReadOnly());
  EXPECT_EQ(f.salidareal().frameShape(), QFrame::NoFrame);
  EXPECT_FALSE(f.txtentrada().hasFrame());
}

TEST(VentanaPrincipal, AlEmpezarLoOcultoEstaOculto) {
  TForm1 f;
  // The window has to be shown first: a child of a hidden window reports itself as not visible
  // whatever its own state, and the checks would prove nothing.
  f.show();
  EXPECT_FALSE(f.banner().isVisible());
  EXPECT_FALSE(f.lblnueva().isVisible());
  EXPECT_FALSE(f.estado().isVisible());
  EXPECT_FALSE(f.Activarsntesisdevoz1().isVisible());
  EXPECT_EQ(f.Activarsntesisdevoz1().text(), "Voz");
  EXPECT_EQ(f.lblnueva().text(), "Nueva versión!");
  EXPECT_TRUE(f.lblnueva().font().bold());
  EXPECT_EQ(f.lblnueva().palette().color(QPalette::WindowText), QColor(Qt::white));
  EXPECT_EQ(f.estado().texto(0), "Preparado");
  EXPECT_EQ(f.estado().texto(1), "");
  EXPECT_EQ(f.estado().texto(2), "Sin correo");
  EXPECT_EQ(f.salidareal().toPlainText(), " \n");
}

TEST(VentanaPrincipal, ElBannerNoSigueEnlacesNiEjecutaNada) {
  TForm1 f;
  // With both settings off, a clicked link neither loads in the banner nor goes to the desktop's
  // browser.
  EXPECT_FALSE(f.banner().openLinks());
  EXPECT_FALSE(f.banner().openExternalLinks());
}

TEST(VentanaPrincipal, CarasEnSuOrdenDeSalidaYLaUltimaTraidaDelante) {
  TForm1 f;
  EXPECT_EQ(f.caraVisible(), Cara::carapalmeo);
  // xd starts beneath the skin: the skin is in front of it.
  const QObjectList& hijos = f.children();
  // Qt keeps sibling widgets in children() from back to front, so a lower index means further
  // behind. hijos is a reference to the live list, so the checks after muestraCara see the new
  // order.
  EXPECT_LT(hijos.indexOf(f.findChild<QWidget*>("xd")),
            hijos.indexOf(f.findChild<QWidget*>("CoolForm1")));
  const char* orden[] = {"caraenfado", "cara1", "cara2", "cara3", "cara4", "carapalmeo"};
  for (std::size_t i = 1; i < std::size(orden); ++i) {
    EXPECT_LT(hijos.indexOf(f.findChild<QWidget*>(orden[i - 1])),
              hijos.indexOf(f.findChild<QWidget*>(orden[i])));
  }
  for (Cara c : {Cara::xd, Cara::cara2, Cara::caraenfado, Cara::cara4, Cara::carapalmeo}) {
    f.muestraCara(c);
    EXPECT_EQ(f.caraVisible(), c);
  }
  // Faces stay beneath the display and the hot spots over them.
  f.muestraCara(Cara::xd);
  // The front face covers 217x185 from the corner. Label13 at (16, 88) and Label16 at (80, 40) lie
  // inside it, and the display, starting at row 184, shares its last row. A face raised above them
  // would cover them.
  for (const char* encima : {"salidareal", "Label13", "Label16"}) {
    EXPECT_LT(hijos.indexOf(f.findChild<QWidget*>("xd")),
              hijos.indexOf(f.findChild<QWidget*>(encima)))
        << encima;
  }
}

TEST(VentanaPrincipal, EnterEntregaLaLineaYVaciaLaCaja) {
  TForm1 f;
  f.show();
  std::vector<QString> lineas;
  f.alEntrar([&](const QString& l) { lineas.push_back(l); });
  QTest::keyClicks(&f.txtentrada(), "Hola, ");
  // Put in directly rather than as key presses. The delivered line must join both pieces.
  f.txtentrada().insert("¿qué tal?");
  QTest::keyClick(&f.txtentrada(), Qt::Key_Return);
  // The keypad's Enter counts like Return. The box is already empty by now, so this also shows
  // that an empty line is delivered and not dropped.
  QTest::keyClick(&f.txtentrada(), Qt::Key_Enter);
  ASSERT_EQ(lineas.size(), 2u);
  EXPECT_EQ(lineas[0], "Hola, ¿qué tal?");
  EXPECT_EQ(lineas[1], "");
  EXPECT_TRUE(f.txtentrada().text().isEmpty());
}

TEST(VentanaPrincipal, PasarElRatonPorLaEntradaLoDiceEnLaLineaDeEstado) {
  TForm1 f;
  f.show();
  QTest::mouseMove(&f.txtentrada(), QPoint(20, 8));
  QMouseEvent mueve(QEvent::MouseMove, QPointF(30, 8), f.txtentrada().mapToGlobal(QPointF(30, 8)),
                    Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  // sendEvent returns only after the event is handled, so the status text can be checked at once.
  QApplication::sendEvent(&f.txtentrada(), &mueve);
  EXPECT_EQ(f.estado().texto(1), "Entrada de texto");
}

TEST(VentanaPrincipal, UnaZonaActivaReaccionaAlClicDentroYNoAlSoltarFuera) {
  TForm1 f;
  f.show();
  int pulsaciones = 0;
  ZonaActiva& salir = f.zona(Zona::Label9);
  salir.alPulsar([&] { ++pulsaciones; });
  QTest::mouseClick(&salir, Qt::LeftButton, {}, QPoint(10, 10));
  EXPECT_EQ(pulsaciones, 1);
  QTest::mousePress(&salir, Qt::LeftButton, {}, QPoint(10, 10));
  // Label9 is 20 pixels wide, so x = 40 is outside it. Neither this release nor the right click
  // below may raise the count from 1.
  QTest::mouseRelease(&salir, Qt::LeftButton, {}, QPoint(40, 10));
  QTest::mouseClick(&salir, Qt::RightButton, {}, QPoint(10, 10));
  EXPECT_EQ(pulsaciones, 1);
}

// From the keyboard: Alt+letter presses a hot spot and leaves the keyboard in the input
// box; Tab goes from the box to the display and on to the hot spots, where Space and
// Enter press them, and a hot spot shows its ring only while it has the keyboard.
TEST(VentanaPrincipal, ElTecladoPulsaLasZonasYElAnilloSoloSeVeConElFoco) {
  TForm1 f;
  f.show();
  f.activateWindow();
  // Keyboard focus is only reported in an active window, so the hasFocus checks below depend on
  // this wait.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
  int pulsaciones = 0;
  ZonaActiva& salir = f.zona(Zona::Label9);
  salir.alPulsar([&] { ++pulsaciones; });
  // Round Salir, short of where the ring of Estadísticas, below it, reaches.
  const QRect alrededor = salir.geometry().adjusted(-6, -6, 6, -2);
  // The area is 32x24 from (378, 138), down to row 161, while Label10 starts at row 168. This
  // picture is the reference for both later grabs.
  const QImage sinFoco = f.grab(alrededor).toImage();

  QTest::keyClick(&f.txtentrada(), Qt::Key_S, Qt::AltModifier);
  EXPECT_EQ(pulsaciones, 1);
  EXPECT_TRUE(f.txtentrada().hasFocus());

  for (char c : std::string_view("Vexo > hola\n")) f.salidareal().escribeCaracter(c);
  QTest::keyClick(&f.txtentrada(), Qt::Key_Tab);
  EXPECT_TRUE(f.salidareal().hasFocus());
  // The display is read from its latest line on, and still shows what it typed.
  EXPECT_EQ(f.salidareal().textCursor().block().text(), "Vexo > hola");
  EXPECT_EQ(f.salidareal().toPlainText(), " \nVexo > hola\n");
  QTest::keyClick(&f.salidareal(), Qt::Key_Tab);
  ASSERT_TRUE(salir.hasFocus());
  EXPECT_NE(f.grab(alrededor).toImage(), sinFoco);
  QTest::keyClick(&salir, Qt::Key_Space);
  QTest::keyClick(&salir, Qt::Key_Return);
  // One press from Alt+S, one from Space and one from Return.
  EXPECT_EQ(pulsaciones, 3);

  QTest::keyClick(&salir, Qt::Key_Tab);
  EXPECT_TRUE(f.zona(Zona::Label10).hasFocus());
  EXPECT_EQ(f.grab(alrededor).toImage(), sinFoco);
  // Shift+Tab retraces the same path: Label10, Salir, the display, the input box.
  QTest::keyClick(&f.zona(Zona::Label10), Qt::Key_Backtab);
  QTest::keyClick(&salir, Qt::Key_Backtab);
  QTest::keyClick(&f.salidareal(), Qt::Key_Backtab);
  EXPECT_TRUE(f.txtentrada().hasFocus());
}

TEST(VentanaPrincipal, CerrarAvisaUnaSolaVez) {
  TForm1 f;
  f.show();
  int avisos = 0;
  f.alCerrar([&] { ++avisos; });
  f.close();
  // Shown again so that the second close is a real one. The handler must still have run just once.
  f.show();
  f.close();
  EXPECT_EQ(avisos, 1);
}

// The skin's shape: a body and, apart from it, the lower strip; the rest is not part
// of the window.
TEST(VentanaPrincipal, LaMascaraEsElCuerpoYLaTiraInferior) {
  TForm1 f;
  const QRegion m = f.mask();
  ASSERT_FALSE(m.isEmpty());
  const QRect todo = m.boundingRect();
  EXPECT_NEAR(todo.left(), 1, 3);
  EXPECT_NEAR(todo.top(), 10, 3);
  // QRect's right() and bottom() are the last pixels inside, hence 498 and 375 where the X server
  // test, adding position and size, expects 499 and 376.
  EXPECT_NEAR(todo.right(), 498, 3);
  EXPECT_NEAR(todo.bottom(), 375, 3);
  // The window is cut at row 299: rows 0 to 298 for the body, 299 to 525 for the strip.
  const QRegion cuerpo = m.intersected(QRect(0, 0, 503, 299));
  const QRegion tira = m.intersected(QRect(0, 299, 503, 227));
  EXPECT_NEAR(cuerpo.boundingRect().bottom(), 296, 3);
  EXPECT_NEAR(tira.boundingRect().top(), 301, 3);
  EXPECT_NEAR(tira.boundingRect().left(), 2, 3);
  EXPECT_NEAR(tira.boundingRect().right(), 488, 3);
  // The 3 pixel tolerances above would let the parts meet, so the gap is checked on a row of its
  // own.
  EXPECT_TRUE(m.intersected(QRect(0, 298, 503, 1)).isEmpty()) << "the two parts touch";
  for (QPoint dentro : {QPoint(250, 150), QPoint(200, 340), QPoint(100, 220)}) {
    EXPECT_TRUE(m.contains(dentro)) << dentro.x() << "," << dentro.y();
  }
  // (495, 340) is beside the strip, which ends near 488 although the body reaches 498. (250, 450)
  // is below the strip, the point where the X server test clicks through to the window behind.
  for (QPoint fuera : {QPoint(0, 0), QPoint(250, 5), QPoint(495, 340), QPoint(250, 450)}) {
    EXPECT_FALSE(m.contains(fuera)) << fuera.x() << "," << fuera.y();
  }
}

}  // namespace
}  // namespace zuk
