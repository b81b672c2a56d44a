// SPDX-License-Identifier: GPL-3.0-or-later
// Minimised mode on the offscreen platform, over a real session whose minimised
// output reaches a real Tfrmsalida: entering, typing in the bar, the countdown tick by
// tick, returning with the statistics refreshed.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QTest>

#include "engine/lineas.h"
#include "resources/recursos.h"
#include "services/nucleo.h"
#include "services/sesion.h"
#include "shell/segundo_plano/barra_entrada.h"
#include "shell/segundo_plano/modo_minimizado.h"
#include "shell/segundo_plano/ventana_salida.h"
#include "shell/ventanas/texto_qt.h"
#include "tests/apoyo/directorio_temporal.h"
#include "tests/apoyo/plataforma_grabadora.h"
#include "tests/apoyo/transporte_falso.h"

namespace zuk {
namespace {

// The recording platform, with the minimised output shown in a real window.
class PlataformaSalida : public prueba::PlataformaGrabadora {
 public:
  explicit PlataformaSalida(Tfrmsalida& salida) : salida_(salida) {}
  // The base class runs first so its record of the call is kept, and then the same text is
  // converted to a QString and handed to the window. A test can therefore check the window and
  // still rely on the recorder.
  void muestraSalidaMinimizada(std::string_view t) override {
    PlataformaGrabadora::muestraSalidaMinimizada(t);
    salida_.muestra(aQString(t));
  }
  void ocultaSalidaMinimizada() override {
    PlataformaGrabadora::ocultaSalidaMinimizada();
    salida_.hide();
  }

 private:
  // Borrowed, not owned: the window must outlive this object, which the fixture ensures by
  // declaring salida before plataforma.
  Tfrmsalida& salida_;
};

class Minimizado : public testing::Test {
 protected:
  // The comma expression writes bot.qzml into the temporary directory before the same directory is
  // passed to Nucleo, so the patterns are on disk by the time its constructor runs. The callbacks
  // given to modo capture this and are meant for use once the fixture is built.
  Minimizado()
      : plataforma(salida),
        aleatorio(5),
        nucleo((escribeFichero(dir.fichero("bot.qzml"), recursos::patrones()), dir.str()),
               plataforma.plataforma(), aleatorio, ConfiguracionServicios{},
               PuertasRed{plataforma, transporte}),
        modo({barra, principal, [this](std::string_view p) { nucleo.salida.ponPlano(p); },
              [this] { plataforma.refrescaEstadisticas(); }}) {
    Sesion(nucleo).arranca();
    nucleo.salida.tunoTimer();  // the first tick hides the window that was never shown
    // Text goes from the bar to the dispatcher directly, converted from QString to the engine's
    // std::string on the way.
    barra.alEntrar(
        [this](const QString& t) { nucleo.despachador.txtentradaminKeyPress(desdeQString(t)); });
    // Shown here so that a later hidden state is the work of the minimised mode and not the
    // widget's initial state.
    principal.resize(503, 526);
    principal.show();
  }

  // Returns a copy. The transcript must not be empty, since back() on an empty container is
  // undefined.
  std::string ultimaLinea() const { return nucleo.transcripcion.lineas().back(); }

  // Members are built in this order and destroyed in reverse: dir, salida, plataforma, aleatorio
  // and transporte come before nucleo, which is built from them, and modo comes last because it
  // uses the bar, the main window and nucleo.
  prueba::DirectorioTemporal dir;
  Tfrmsalida salida;
  PlataformaSalida plataforma;
  Aleatorio aleatorio;
  prueba::TransporteFalso transporte;
  Nucleo nucleo;
  Tfrmentrada barra;
  QWidget principal;
  ModoMinimizado modo;
};

TEST_F(Minimizado, EntrarPoneLaBarraArribaDelTodoYEsconeLaVentanaPrincipal) {
  EXPECT_FALSE(barra.isVisible());
  EXPECT_FALSE(barra.Timer1().isActive());
  modo.Label17Click();
  EXPECT_TRUE(modo.activo());
  EXPECT_TRUE(barra.isVisible());
  EXPECT_FALSE(principal.isVisible());
  EXPECT_EQ(barra.geometry(), QRect(0, -1, 591, 17));
  EXPECT_TRUE(barra.windowFlags() & Qt::WindowStaysOnTopHint);
  EXPECT_TRUE(barra.windowFlags() & Qt::FramelessWindowHint);
  EXPECT_TRUE(barra.Timer1().isActive());
  EXPECT_EQ(barra.Timer1().interval(), 2000);
  EXPECT_EQ(barra.txtentradamin().geometry(), QRect(56, 0, 457, 17));
  // The image fills the right end of the bar: 552 + 39 = 591, the bar's full width. The restore
  // button shares its rectangle, so a click on the picture lands on the button.
  EXPECT_EQ(barra.Image2().geometry(), QRect(552, 0, 39, 17));
  EXPECT_EQ(barra.restaurar().geometry(), barra.Image2().geometry());
  EXPECT_EQ(barra.restaurar().toolTip(), QStringLiteral("Restaurar (Alt+R)"));
  EXPECT_TRUE(barra.Image2().tieneDibujo());
}

TEST_F(Minimizado, LoEscritoEnLaBarraSeDespachaYLaRespuestaAsomaElTiempoQueToca) {
  modo.Label17Click();
  QTest::keyClicks(&barra.txtentradamin(), QStringLiteral("Hola Vexo"));
  QTest::keyClick(&barra.txtentradamin(), Qt::Key_Return);
  EXPECT_TRUE(barra.txtentradamin().text().isEmpty());
  const auto& lineas = nucleo.transcripcion.lineas();
  const std::string eco = "Usuario > hola vexo";
  EXPECT_NE(std::find(lineas.begin(), lineas.end(), eco), lineas.end());
  const auto log = leeFichero(dir.fichero("log.zuk"));
  ASSERT_TRUE(log);
  EXPECT_NE(log->find("hola vexo"), std::string::npos);

  ASSERT_TRUE(salida.isVisible());
  // The reply is written after the echo, so the last line is the reply.
  const std::string respuesta = ultimaLinea();
  ASSERT_TRUE(respuesta.starts_with("Vexo > "));
  EXPECT_EQ(salida.txtsalidamin().toPlainText(), aQString(respuesta));
  EXPECT_TRUE(salida.txtsalidamin().isReadOnly());
  EXPECT_EQ(salida.geometry(), QRect(204, 253, 543, 72));

  // The countdown by the length of the line, prefix included.
  const std::size_t l = respuesta.size();
  // For example, a line of 57 bytes gives 2: the window survives two ticks and the third hides it.
  // "Vexo > " already takes 7, so a wait of 1 needs a reply of at most 2 bytes.
  const int espera = l <= 9 ? 1 : l <= 100 ? 2 : l <= 200 ? 3 : l <= 300 ? 4 : 5;
  for (int i = 0; i < espera; ++i) {
    nucleo.salida.tunoTimer();
    EXPECT_TRUE(salida.isVisible()) << "tick " << i + 1 << " of " << espera;
  }
  nucleo.salida.tunoTimer();
  EXPECT_FALSE(salida.isVisible());
  // A tick after the countdown has ended must leave the window hidden.
  nucleo.salida.tunoTimer();
  EXPECT_FALSE(salida.isVisible());
  // The bar kept the keyboard all along.
  EXPECT_TRUE(salida.testAttribute(Qt::WA_ShowWithoutActivating));
}

TEST_F(Minimizado, VolverRefrescaLasEstadisticasYDevuelveLaVentanaPrincipal) {
  // The second pass enters again from the state the first one left, so it also checks that the
  // mode can be re-entered after a return.
  for (bool porMenu : {false, true}) {
    SCOPED_TRACE(porMenu ? "Restaurar" : "Image2");
    modo.Label17Click();
    // Read after entering, so that the difference counts the return alone.
    const int antes = plataforma.estadisticas;
    if (porMenu) {
      barra.popmin().actions().at(0)->trigger();
    } else {
      QTest::mouseClick(&barra.restaurar(), Qt::LeftButton);
    }
    EXPECT_EQ(plataforma.estadisticas, antes + 1);
    EXPECT_FALSE(modo.activo());
    EXPECT_FALSE(barra.Timer1().isActive());
    EXPECT_FALSE(barra.isVisible());
    EXPECT_TRUE(principal.isVisible());
  }
  // Back in normal mode a reply no longer pops up.
  nucleo.despachador.txtentradaKeyPress("hola");
  EXPECT_FALSE(salida.isVisible());
}

TEST_F(Minimizado, ElMenuDeLaBarraYLasImagenesDelCorreo) {
  QStringList entradas;
  for (QAction* a : barra.popmin().actions()) entradas << a->text();
  EXPECT_EQ(entradas, (QStringList{"Restaurar", "Acerca de Zuk"}));
  int acerca = 0;
  barra.alAcerca([&] { ++acerca; });
  barra.popmin().actions().at(1)->trigger();
  EXPECT_EQ(acerca, 1);

  // A child widget reports itself visible only while its parent is shown, so the bar has to be on
  // screen before the mail images are checked.
  modo.Label17Click();
  EXPECT_TRUE(barra.nocorr().isVisible());
  EXPECT_FALSE(barra.sicorr().isVisible());
  barra.muestraCorreo(true);
  EXPECT_TRUE(barra.sicorr().isVisible());
  EXPECT_FALSE(barra.nocorr().isVisible());
  EXPECT_EQ(barra.sicorr().toolTip(), QStringLiteral("Correo esperando"));
  EXPECT_EQ(barra.nocorr().toolTip(), QStringLiteral("Sin correo"));
  // 512 + 40 = 552, so the mail image ends exactly where Image2 begins.
  EXPECT_EQ(barra.sicorr().geometry(), QRect(512, 0, 40, 17));
}

// Kept under the build tree (capturas/) for anyone to look at.
TEST_F(Minimizado, LaBarraYLaSalidaSeDibujan) {
  modo.Label17Click();
  barra.muestraCorreo(true);
  // The text is set without pressing Return, so it stays in the bar for the picture.
  barra.txtentradamin().setText(QStringLiteral("¿qué tal estás?"));
  salida.muestra(QStringLiteral("Vexo > muy bien, gracias por preguntar"));
  QDir().mkpath(QStringLiteral(ZUK_CAPTURAS));
  EXPECT_TRUE(barra.grab().save(QStringLiteral(ZUK_CAPTURAS "/barra_entrada.png")));
  EXPECT_TRUE(salida.grab().save(QStringLiteral(ZUK_CAPTURAS "/ventana_salida.png")));
}

}  // namespace
}  // namespace zuk
