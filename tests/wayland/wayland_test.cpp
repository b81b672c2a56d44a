// SPDX-License-Identifier: GPL-3.0-or-later
// The real zuk in a headless sway with the rules Zuk ships for it, natively (only
// WAYLAND_DISPLAY set) and through XWayland (DISPLAY set too, which Zuk prefers): the
// main window floats at its place, transparent outside the skin and clicked through
// there, a drag on the skin moves it, a typed line is answered, the minimised bar sits
// at the top left corner on every workspace and answers, "Restaurar" and "Salir" work;
// natively the configuration panel says the clipboard switch cannot work.
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>

#include "engine/cp1252.h"
#include "engine/lineas.h"
#include "tests/apoyo/directorio_temporal.h"
#include "tests/wayland/sesion_wayland.h"

namespace zuk::prueba {
namespace {

namespace fs = std::filesystem;
using std::chrono::seconds;

constexpr unsigned kPantalla = 0x019bd6;  // the display's and the input box's blue
constexpr unsigned kBarra = 0x2c3e6b;

class ZukEnSway : public ::testing::TestWithParam<bool> {
 protected:
  bool conX() const { return GetParam(); }
  std::string modo() const { return conX() ? "xwayland" : "nativo"; }
  std::string fichero(const std::string& nombre) const { return datos_ + "/" + nombre; }
  std::string log() const { return aUtf8(leeFichero(fichero("log.zuk")).value_or("")); }
  // What zuk said on standard error and the windows up, for every failure message.
  std::string contexto() const {
    return "\nwindows: " + sesion_.titulos() + "\nstandard error of zuk:\n" +
           leeFichero(fichero("zuk.out.err")).value_or("");
  }
  QImage captura(const std::string& nombre) const {
    return sesion_.captura(std::string(ZUK_CAPTURAS) + "/" + modo() + "-" + nombre + ".png");
  }
  std::optional<VentanaSway> principal() const { return sesion_.ventana("Zuk 2001"); }
  // The window with this title once it is where it should be: the compositor applies
  // the rules after mapping it. The last one seen when it never is.
  std::optional<VentanaSway> colocada(const std::string& titulo, int x, int y, int ancho,
                                      int alto) const {
    std::optional<VentanaSway> v;
    esperaQue([&] {
      v = sesion_.ventana(titulo);
      return v && v->x == x && v->y == y && v->ancho == ancho && v->alto == alto;
    });
    return v;
  }

  // The screen once the window's pixel at (x, y) is drawn as it should be (the
  // compositor lists a window before its first picture); a null image if it never is.
  template <typename F>
  QImage dibujada(const VentanaSway& v, int x, int y, F bueno, const std::string& nombre) const {
    QImage pantalla;
    const bool vista = esperaQue([&] {
      pantalla = captura(nombre);
      return bueno(color(pantalla, v.x + x, v.y + y));
    });
    return vista ? pantalla : QImage();
  }

  // Presses at the point, then moves by (dx, dy) and lets go. The compositor takes the
  // move over when the program asks, a moment after the press: the pointer creeps a
  // pixel at a time until the window follows (or 40 pixels pass), then goes the rest of
  // the way. How far it crept is returned.
  int arrastra(int x, int y, int dx, int dy, const VentanaSway& antes) {
    EXPECT_TRUE(puntero_.mueve(x, y) && puntero_.pulsa());
    int paso = 0;
    while (paso < 40) {
      ++paso;
      puntero_.mueve(x + paso, y + paso);
      const auto v = principal();
      if (v && (v->x != antes.x || v->y != antes.y)) break;
    }
    for (int i = 1; i <= 4; ++i) puntero_.mueve(x + dx * i / 4, y + dy * i / 4);
    EXPECT_TRUE(puntero_.suelta());
    return paso;
  }

  SesionSway sesion_;
  std::string datos_ = sesion_.directorio("datos");
  // Made before any window: the seat has its pointer from the start.
  Puntero puntero_{sesion_};
};

TEST_P(ZukEnSway, LaVentanaFlotaTransparenteSeArrastraYContestaComoLaBarra) {
  if (!SesionSway::posible()) GTEST_SKIP() << SesionSway::kSinRoot;
  ASSERT_TRUE(sesion_.lista()) << sesion_.error();
  Proceso zuk(sesion_.orden({ZUK_BINARIO, "--datos", datos_, "--semilla", "3"}, conX()),
              fichero("zuk.out"));
  // A fixed size floats it, unstretched; the shipped rules put it at its place.
  auto v = colocada("Zuk 2001", 177, 114, 503, 526);
  ASSERT_TRUE(v) << "no main window" << contexto();
  EXPECT_EQ(v->shell, conX() ? "xwayland" : "xdg_shell");
  EXPECT_TRUE(v->flotante);
  EXPECT_EQ(v->x, 177);
  EXPECT_EQ(v->y, 114);
  EXPECT_EQ(v->ancho, 503);
  EXPECT_EQ(v->alto, 526);
  ASSERT_TRUE(esperaQue([&] { return log().find("Vexo > ") != std::string::npos; }))
      << "no greeting" << contexto();

  // Once the splash has gone and the window is drawn (its input box blue), the desktop
  // shows through above the body, between it and the lower strip and below the strip.
  ASSERT_TRUE(esperaQue([&] { return sesion_.titulos() == "Zuk 2001"; })) << contexto();
  const QImage pantalla = dibujada(
      *v, 300, 280, [](unsigned c) { return parecido(c, kPantalla); }, "principal");
  EXPECT_FALSE(pantalla.isNull()) << "the window was never drawn" << contexto();
  for (const auto& [px, py] : {std::pair{250, 450}, {250, 298}, {2, 2}, {500, 520}}) {
    EXPECT_TRUE(parecido(color(pantalla, v->x + px, v->y + py), SesionSway::kFondo))
        << px << "," << py << ": " << std::hex << color(pantalla, v->x + px, v->y + py);
  }

  // Through XWayland a press outside the skin is no one's: nothing moves. Natively sway
  // takes a press on a floating window where its surface takes no input as one on its
  // title bar, and moves the window itself: nothing to check of Zuk's there.
  if (conX()) {
    arrastra(v->x + 250, v->y + 450, 120, 80, *v);
    const auto quieta = principal();
    ASSERT_TRUE(quieta);
    EXPECT_EQ(quieta->x, v->x);
    EXPECT_EQ(quieta->y, v->y);
  }
  // On the skin the press drags the window along.
  const int trecho = arrastra(v->x + 200, v->y + 150, 150, 100, *v);
  EXPECT_LT(trecho, 40) << "the window never followed the pointer" << contexto();
  const auto movida = principal();
  ASSERT_TRUE(movida);
  EXPECT_LE(movida->x, v->x + 150);
  EXPECT_GE(movida->x, v->x + 150 - trecho);
  EXPECT_LE(movida->y, v->y + 100);
  EXPECT_GE(movida->y, v->y + 100 - trecho);
  v = movida;

  // Typed into the input box.
  ASSERT_TRUE(puntero_.pulsaEn(v->x + 100, v->y + 280));
  sesion_.teclea("me llamo lucia");
  EXPECT_TRUE(esperaQue([&] {
    return log().find("me llamo lucia\r\nVexo > lo apunto lucia\r\n") != std::string::npos;
  })) << log()
      << contexto();

  // "Pasar a segundo plano": the bar at the top left corner, on every workspace.
  ASSERT_TRUE(puntero_.pulsaEn(v->x + 430, v->y + 224));
  const auto barra = colocada("Entrada de Zuk", 0, 0, 591, 17);
  ASSERT_TRUE(barra) << "no input bar" << contexto();
  EXPECT_EQ(barra->x, 0);
  EXPECT_EQ(barra->y, 0);
  EXPECT_EQ(barra->ancho, 591);
  EXPECT_EQ(barra->alto, 17);
  EXPECT_TRUE(barra->flotante);
  EXPECT_TRUE(barra->fija);
  EXPECT_TRUE(esperaQue([&] { return sesion_.ventanas("Zuk 2001").empty(); })) << contexto();
  EXPECT_TRUE(esperaQue([&] { return parecido(color(captura("barra"), 1, 8), kBarra); }));

  // A line typed in the bar is answered in the output window.
  ASSERT_TRUE(puntero_.pulsaEn(200, 8));
  sesion_.teclea("cuentame algo");
  EXPECT_TRUE(esperaQue([&] {
    const std::string l = log();
    const auto linea = l.find("cuentame algo\r\n");
    return linea != std::string::npos && l.find("Vexo > ", linea) != std::string::npos;
  })) << log()
      << contexto();
  const auto respuesta = sesion_.ventana("Salida de Zuk");
  EXPECT_TRUE(respuesta && respuesta->fija) << "no output window" << contexto();
  captura("barra-respuesta");

  // "Restaurar", then "Salir".
  ASSERT_TRUE(puntero_.pulsaEn(570, 8));
  // Wherever it comes back: through XWayland sway takes the place the program asks for.
  v = principal();
  ASSERT_TRUE(v) << "the main window did not come back" << contexto();
  // The output window may still be up over the middle: "Salir" is clear of it.
  EXPECT_FALSE(
      dibujada(
          *v, 394, 154, [](unsigned c) { return !parecido(c, SesionSway::kFondo); }, "restaurada")
          .isNull())
      << contexto();
  EXPECT_TRUE(esperaQue([&] { return sesion_.ventanas("Entrada de Zuk").empty(); }));
  ASSERT_TRUE(puntero_.pulsaEn(v->x + 394, v->y + 154));
  const auto estado = zuk.espera(seconds(10));
  ASSERT_TRUE(estado) << "still running after Salir" << contexto();
  EXPECT_EQ(*estado, 0) << contexto();
  EXPECT_TRUE(fs::exists(fichero("zuk.ini")));
}

INSTANTIATE_TEST_SUITE_P(Plataformas, ZukEnSway, ::testing::Bool(),
                         [](const auto& caso) { return caso.param ? "xwayland" : "nativo"; });

// Without any rules of the user's, a tiling compositor floats the main window as it is,
// rather than stretching it over the screen: its size is fixed.
TEST(ZukEnSwaySinReglas, LaVentanaPrincipalFlotaConSuTamano) {
  if (!SesionSway::posible()) GTEST_SKIP() << SesionSway::kSinRoot;
  SesionSway sesion(false);
  ASSERT_TRUE(sesion.lista()) << sesion.error();
  const std::string datos = sesion.directorio("datos");
  for (bool conX : {false, true}) {
    SCOPED_TRACE(conX ? "xwayland" : "nativo");
    Proceso zuk(sesion.orden({ZUK_BINARIO, "--datos", datos}, conX), datos + "/zuk.out");
    const auto v = sesion.ventana("Zuk 2001");
    ASSERT_TRUE(v) << sesion.titulos() << leeFichero(datos + "/zuk.out.err").value_or("");
    EXPECT_TRUE(v->flotante);
    EXPECT_EQ(v->ancho, 503);
    EXPECT_EQ(v->alto, 526);
    zuk.senal(SIGTERM);
    EXPECT_EQ(zuk.espera(seconds(10)), 0);
    EXPECT_TRUE(esperaQue([&] { return sesion.ventanas("Zuk 2001").empty(); }));
  }
}

// Natively the clipboard cannot be watched from behind: the panel's own test, run on
// sway's Wayland, finds the note beside the switch.
TEST(PanelEnSway, ElPortapapelesDiceQueNoPuedeFuncionar) {
  if (!SesionSway::posible()) GTEST_SKIP() << SesionSway::kSinRoot;
  SesionSway sesion;
  ASSERT_TRUE(sesion.lista()) << sesion.error();
  const std::string salida =
      sesion.salida({"sh", "-c",
                     "QT_QPA_PLATFORM=wayland " + std::string(ZUK_PANEL) +
                         " --gtest_filter=Panel.ConWayland* 2>&1; echo estado=$?"});
  EXPECT_NE(salida.find("[  PASSED  ] 1 test"), std::string::npos) << salida;
  EXPECT_NE(salida.find("estado=0"), std::string::npos) << salida;
}

}  // namespace
}  // namespace zuk::prueba
