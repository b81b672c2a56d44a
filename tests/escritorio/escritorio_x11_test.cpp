// SPDX-License-Identifier: GPL-3.0-or-later
// The real zuk on a private X server, once with openbox and once with no window
// manager: the window's place and shape, a click through a transparent part of the
// skin, a line typed as a person types it, screenshots of every window, and the way
// out through "Salir".
#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <filesystem>

#include "engine/cp1252.h"
#include "engine/lineas.h"
#include "tests/apoyo/directorio_temporal.h"
#include "tests/apoyo/x11.h"

namespace zuk::prueba {
namespace {

namespace fs = std::filesystem;
using std::chrono::seconds;

struct Geometria {
  int x = 0, y = 0, ancho = 0, alto = 0;
};

// The first "WxH+X+Y" that xwininfo prints after the given label.
std::optional<Geometria> geometria(const std::string& texto, const std::string& etiqueta) {
  const auto inicio = texto.find(etiqueta);
  if (inicio == std::string::npos) return std::nullopt;
  for (auto p = texto.find_first_of("0123456789", inicio + etiqueta.size()); p != std::string::npos;
       p = texto.find_first_of("0123456789", p + 1)) {
    Geometria g;
    if (std::sscanf(texto.c_str() + p, "%dx%d+%d+%d", &g.ancho, &g.alto, &g.x, &g.y) == 4) return g;
  }
  return std::nullopt;
}

class EscritorioX11 : public ::testing::TestWithParam<bool> {
 protected:
  std::string x(const std::vector<std::string>& args) {
    return salidaDe(args, pantalla_.display());
  }

  // The visible window with exactly this title, or "".
  std::string ventana(const std::string& titulo) {
    return ventanaVisible(titulo, pantalla_.display());
  }

  // Brings the window forward and gives it the keyboard: through the window manager
  // when there is one, by hand when there is none.
  void activa(const std::string& id) {
    if (GetParam()) {
      x({"xdotool", "windowactivate", "--sync", id});
    } else {
      x({"xdotool", "windowraise", id});
      x({"xdotool", "windowfocus", "--sync", id});
    }
  }

  // Closes a window as its user would: through the window manager's Alt+F4, or, with
  // none, by taking it off the screen.
  void cierra(const std::string& id) {
    if (GetParam()) {
      x({"xdotool", "windowactivate", "--sync", id});
      x({"xdotool", "key", "alt+F4"});
    } else {
      x({"xdotool", "windowunmap", "--sync", id});
    }
  }

  void pulsa(int px, int py) {
    x({"xdotool", "mousemove", "--sync", std::to_string(px), std::to_string(py), "click", "1"});
  }

  std::string captura(const std::string& nombre) {
    const fs::path dir = ZUK_CAPTURAS;
    fs::create_directories(dir);
    return (dir / ((GetParam() ? "openbox-" : "sin-gestor-") + nombre + ".png")).string();
  }

  std::string log() { return aUtf8(leeFichero(datos_.fichero("log.zuk")).value_or("")); }

  // For a failure message: what zuk said on standard error.
  static std::string errores(const Programa& zuk) {
    return "\nzuk's standard error:\n" + zuk.errores();
  }

  // Waits until the conversation display shows the same picture twice, 300 ms apart:
  // the reply is typed out (a character every 30 ms while it types).
  bool pantallaQuieta() {
    const auto imagen = [&] {
      return x({"import", "-window", "root", "-crop", "361x73+193+298", "ppm:-"});
    };
    std::string antes = imagen();
    return esperaQue(
        [&] {
          esperaQue([] { return false; }, std::chrono::milliseconds(300));
          std::string ahora = imagen();
          const bool quieta = !ahora.empty() && ahora == antes;
          antes = std::move(ahora);
          return quieta;
        },
        seconds(10));
  }

  PantallaVirtual pantalla_;
  DirectorioTemporal datos_;
};

TEST_P(EscritorioX11, UnaCharlaEnLaVentanaDeVerdad) {
  ASSERT_TRUE(pantalla_.lista()) << "no X server";
  // A window behind the transparent lower part of ours.
  const std::string eventos = datos_.fichero("xev.txt");
  Programa detras({"xev", "-geometry", "300x200+300+520", "-event", "button"}, pantalla_, eventos);
  const std::string ventanaDetras = ventana("Event Tester");
  ASSERT_FALSE(ventanaDetras.empty());
  if (GetParam()) {
    ASSERT_TRUE(pantalla_.arrancaGestor(ventanaDetras)) << "openbox did not start";
  }

  Programa zuk({ZUK_BINARIO, "--datos", datos_.str(), "--semilla", "3", "--motor"}, pantalla_);
  const std::string id = ventana("Zuk 2001");
  ASSERT_FALSE(id.empty()) << errores(zuk);
  ASSERT_TRUE(esperaQue([&] { return log().rfind("Vexo > ", 0) == 0; }))
      << "no greeting" << errores(zuk);

  const auto g = geometria(x({"xwininfo", "-id", id}), "");
  ASSERT_TRUE(g);
  EXPECT_EQ(g->x, 177);
  EXPECT_EQ(g->y, 114);
  EXPECT_EQ(g->ancho, 503);
  EXPECT_EQ(g->alto, 526);
  const auto forma = geometria(x({"xwininfo", "-shape", "-id", id}), "Window shape extents:");
  ASSERT_TRUE(forma);
  EXPECT_NEAR(forma->x, 1, 3);
  EXPECT_NEAR(forma->y, 10, 3);
  EXPECT_NEAR(forma->x + forma->ancho, 499, 3);
  EXPECT_NEAR(forma->y + forma->alto, 376, 3);
  // --motor opened the engine's test window over ours.
  const std::string motor = ventana("Formmotor");
  EXPECT_FALSE(motor.empty());
  if (!motor.empty()) {
    x({"import", "-window", motor, captura("motor")});
    cierra(motor);
  }
  activa(id);
  x({"import", "-window", "root", "-crop", "503x526+177+114", captura("principal")});

  // Inside our window's rectangle, outside its shape: the click reaches xev.
  pulsa(g->x + 250, g->y + 450);
  EXPECT_TRUE(esperaQue([&] {
    return leeFichero(eventos).value_or("").find("ButtonPress") != std::string::npos;
  })) << "the click did not go through";

  // Typed into the input box as a person types.
  activa(id);
  pulsa(g->x + 100, g->y + 280);
  x({"xdotool", "type", "--delay", "40", "me llamo lucia"});
  x({"xdotool", "key", "Return"});
  EXPECT_TRUE(esperaQue([&] {
    return log().find("me llamo lucia\r\nVexo > lo apunto lucia\r\n") != std::string::npos;
  })) << log();
  EXPECT_TRUE(pantallaQuieta()) << "the display kept typing";
  x({"import", "-window", "root", "-crop", "503x526+177+114", captura("principal-charla")});

  const std::pair<std::pair<int, int>, std::vector<std::pair<const char*, const char*>>> zonas[] = {
      {{394, 178},
       {{"Estadísticas", "estadisticas"}, {"Información desde Ferrovane", "informacion"}}},
      {{419, 258}, {{"F.A.Q.", "ayuda"}}},
      {{419, 282}, {{"Acerca de Zuk", "acerca"}}},
  };
  for (const auto& [lugar, ventanas] : zonas) {
    activa(id);
    pulsa(g->x + lugar.first, g->y + lugar.second);
    for (const auto& [titulo, nombre] : ventanas) {
      const std::string otra = ventana(titulo);
      EXPECT_FALSE(otra.empty()) << titulo;
      if (otra.empty()) continue;
      x({"import", "-window", otra, captura(nombre)});
      // The about window stays over ours, where "Salir" is.
      cierra(otra);
    }
  }
  activa(id);
  pulsa(g->x + 394, g->y + 154);  // "Salir"
  const auto estado = zuk.espera(seconds(10));
  ASSERT_TRUE(estado) << "still running after Salir" << errores(zuk);
  EXPECT_EQ(*estado, 0);
  EXPECT_TRUE(fs::exists(datos_.fichero("zuk.ini")));
  EXPECT_FALSE(fs::exists(datos_.fichero("dic.zuk")));
  for (const char* nombre : {"principal", "principal-charla", "estadisticas", "ayuda"}) {
    EXPECT_TRUE(fs::exists(captura(nombre))) << nombre;
  }
}

// The end of the desktop session (SIGTERM, SIGHUP) ends the program the way "Salir" does.
TEST_P(EscritorioX11, UnaSenalDeFinCierraComoSalir) {
  ASSERT_TRUE(pantalla_.lista()) << "no X server";
  for (int senal : {SIGTERM, SIGHUP}) {
    SCOPED_TRACE(senal);
    Programa zuk({ZUK_BINARIO, "--datos", datos_.str()}, pantalla_);
    ASSERT_FALSE(ventana("Zuk 2001").empty()) << errores(zuk);
    ASSERT_TRUE(esperaQue([&] { return fs::exists(datos_.fichero("dic.zuk")); })) << errores(zuk);
    // Read at start: only the shutdown's save can put the knowledge back.
    escribeFichero(datos_.fichero("zuk.ini"), "borrado");
    zuk.senal(senal);
    const auto estado = zuk.espera(seconds(10));
    ASSERT_TRUE(estado) << "still running" << errores(zuk);
    EXPECT_EQ(*estado, 0) << errores(zuk);
    EXPECT_FALSE(fs::exists(datos_.fichero("dic.zuk")));
    const auto ini = leeFichero(datos_.fichero("zuk.ini"));
    EXPECT_TRUE(ini && ini->size() > 100) << "zuk.ini was not saved";
  }
}

// The window's place on the screen and its size, from xwininfo's description of it
// (its "-geometry" counts from the bottom once the window hangs below the screen).
std::optional<Geometria> lugarDe(const std::string& info) {
  const auto valor = [&](const std::string& etiqueta) -> std::optional<int> {
    const auto p = info.find(etiqueta + ":");
    if (p == std::string::npos) return std::nullopt;
    try {
      return std::stoi(info.substr(p + etiqueta.size() + 1));
    } catch (const std::exception&) {
      return std::nullopt;
    }
  };
  const auto x = valor("Absolute upper-left X"), y = valor("Absolute upper-left Y");
  const auto ancho = valor("Width"), alto = valor("Height");
  if (!x || !y || !ancho || !alto) return std::nullopt;
  return Geometria{*x, *y, *ancho, *alto};
}

// Every secondary window closes with Escape; the help window also has a button for it
// and, with no window manager, keeps off the column of hot spots where "Salir" is. The
// panel's Enter presses "Aceptar": the persona's new name is then on the skin's name
// plate, and still there at the next start. The first start says in the conversation
// where the data are kept, and a conversation saved under a name without ".cnv" is
// saved with it.
TEST_P(EscritorioX11, EscapeYEnterEnLasVentanasYElNombreEnLaPlaca) {
  ASSERT_TRUE(pantalla_.lista()) << "no X server";
  if (GetParam()) {
    Programa xev({"xev", "-geometry", "100x100+800+600"}, pantalla_);
    const std::string otra = ventana("Event Tester");
    ASSERT_FALSE(otra.empty());
    ASSERT_TRUE(pantalla_.arrancaGestor(otra)) << "openbox did not start";
  }
  auto zuk = std::make_unique<Programa>(
      std::vector<std::string>{ZUK_BINARIO, "--datos", datos_.str() + "/nuevo", "--semilla", "3"},
      pantalla_);
  std::string id = ventana("Zuk 2001");
  ASSERT_FALSE(id.empty()) << errores(*zuk);
  auto g = lugarDe(x({"xwininfo", "-id", id}));
  ASSERT_TRUE(g);
  const auto cerrada = [&](const std::string& titulo) {
    return esperaQue([&] {
      return x({"xdotool", "search", "--onlyvisible", "--name", "^" + titulo + "$"}).empty();
    });
  };
  const auto escape = [&](const std::string& titulo) {
    const std::string otra = ventana(titulo);
    EXPECT_FALSE(otra.empty()) << titulo << errores(*zuk);
    if (otra.empty()) return;
    activa(otra);
    x({"xdotool", "key", "Escape"});
    EXPECT_TRUE(cerrada(titulo)) << titulo << " stayed after Escape";
  };

  // The help window: Escape, then its "Cerrar".
  activa(id);
  pulsa(g->x + 419, g->y + 258);
  const std::string ayuda = ventana("F.A.Q.");
  ASSERT_FALSE(ayuda.empty()) << errores(*zuk);
  const auto lugarAyuda = lugarDe(x({"xwininfo", "-id", ayuda}));
  ASSERT_TRUE(lugarAyuda);
  if (!GetParam()) {
    EXPECT_LE(lugarAyuda->x + lugarAyuda->ancho, g->x + 384) << "the help window covers Salir";
  }
  x({"import", "-window", "root", captura("ayuda-pantalla")});
  escape("F.A.Q.");
  activa(id);
  pulsa(g->x + 415, g->y + 262);  // elsewhere on the hot spot: the pointer moves to it
  const auto cerrar = lugarDe(x({"xwininfo", "-id", ventana("F.A.Q.")}));
  ASSERT_TRUE(cerrar) << errores(*zuk);
  pulsa(cerrar->x + 377, cerrar->y + 380);  // "Cerrar", at the bottom right
  EXPECT_TRUE(cerrada("F.A.Q.")) << "Cerrar left the help window open";

  activa(id);
  pulsa(g->x + 419, g->y + 282);
  escape("Acerca de Zuk");
  activa(id);
  pulsa(g->x + 394, g->y + 178);
  escape("Estadísticas");
  escape("Información desde Ferrovane");

  // The panel opens with its first field, the persona's name, ready to type in.
  const auto placa = [&] {
    return x({"import", "-window", "root", "-crop",
              "146x22+" + std::to_string(g->x + 244) + "+" + std::to_string(g->y + 25), "ppm:-"});
  };
  activa(id);
  const std::string placaAntes = placa();
  pulsa(g->x + 394, g->y + 202);
  const std::string panel = ventana("Panel de configuración de Zuk");
  ASSERT_FALSE(panel.empty()) << errores(*zuk);
  activa(panel);
  x({"xdotool", "key", "ctrl+a"});
  x({"xdotool", "type", "--delay", "20", "Kira Montoya"});
  x({"xdotool", "key", "Return"});
  ASSERT_TRUE(cerrada("Panel de configuración de Zuk")) << "Enter did not press Aceptar";
  ASSERT_FALSE(ventana("Zuk 2001").empty());
  std::string placaNueva;
  EXPECT_TRUE(esperaQue([&] { return (placaNueva = placa()) != placaAntes; }))
      << "the name plate did not change";
  x({"import", "-window", "root", "-crop", "503x526+177+114", captura("placa-nombre")});

  // Saved under a name typed without ".cnv".
  activa(id);
  pulsa(g->x + 43, g->y + 106);
  const std::string guardar = ventana("Salvar conversación con Zuk");
  ASSERT_FALSE(guardar.empty()) << errores(*zuk);
  activa(guardar);
  x({"xdotool", "key", "ctrl+a"});
  x({"xdotool", "type", "--delay", "20", "primera charla"});
  x({"xdotool", "key", "Return"});
  const std::string charla = datos_.str() + "/nuevo/primera charla.cnv";
  ASSERT_TRUE(esperaQue([&] { return fs::exists(charla); })) << errores(*zuk);
  EXPECT_FALSE(fs::exists(datos_.str() + "/nuevo/primera charla"));
  const std::string transcripcion = aUtf8(leeFichero(charla).value_or(""));
  const std::string nota =
      "#Es la primera vez: guardo tus datos y lo que aprenda en " + datos_.str() + "/nuevo.";
  const auto donde = transcripcion.find(nota);
  EXPECT_NE(donde, std::string::npos) << transcripcion;
  EXPECT_EQ(transcripcion.find(nota, donde + 1), std::string::npos) << "said twice";

  activa(id);
  pulsa(g->x + 394, g->y + 154);  // "Salir"
  ASSERT_TRUE(zuk->espera(seconds(10))) << errores(*zuk);

  // The next start reads the name back onto the plate, and says nothing of a first time.
  zuk = std::make_unique<Programa>(
      std::vector<std::string>{ZUK_BINARIO, "--datos", datos_.str() + "/nuevo", "--semilla", "3"},
      pantalla_);
  id = ventana("Zuk 2001");
  ASSERT_FALSE(id.empty()) << errores(*zuk);
  g = lugarDe(x({"xwininfo", "-id", id}));
  ASSERT_TRUE(g);
  activa(id);
  EXPECT_TRUE(esperaQue([&] { return placa() == placaNueva; })) << "the plate lost the name";
}

// A click on the skin that is no drag leaves the window where it is, with a window
// manager (the bug: the window then followed the pointer until the next click) and
// without; a press held and moved past the drag distance moves it.
TEST_P(EscritorioX11, UnClicEnLaPielNoMueveLaVentanaYArrastrarLaMueve) {
  ASSERT_TRUE(pantalla_.lista()) << "no X server";
  Programa xev({"xev", "-geometry", "100x100+800+600"}, pantalla_);
  const std::string otra = ventana("Event Tester");
  ASSERT_FALSE(otra.empty());
  if (GetParam()) {
    ASSERT_TRUE(pantalla_.arrancaGestor(otra)) << "openbox did not start";
  }
  Programa zuk({ZUK_BINARIO, "--datos", datos_.str(), "--semilla", "3"}, pantalla_);
  const std::string id = ventana("Zuk 2001");
  ASSERT_FALSE(id.empty()) << errores(zuk);
  const auto g = lugarDe(x({"xwininfo", "-id", id}));
  ASSERT_TRUE(g);
  const auto dondeEsta = [&] { return lugarDe(x({"xwininfo", "-id", id})); };

  // The loudspeaker: skin, no hot spot.
  activa(id);
  pulsa(g->x + 300, g->y + 127);
  x({"xdotool", "mousemove", "--sync", std::to_string(g->x + 420), std::to_string(g->y + 260)});
  x({"xdotool", "mousemove", "--sync", "700", "600"});
  EXPECT_FALSE(esperaQue(
      [&] {
        const auto ahora = dondeEsta();
        return ahora && (ahora->x != g->x || ahora->y != g->y);
      },
      std::chrono::seconds(1)))
      << "a click glued the window to the pointer" << errores(zuk);

  x({"xdotool", "mousemove", "--sync", std::to_string(g->x + 300), std::to_string(g->y + 127)});
  x({"xdotool", "mousedown", "1"});
  for (int paso = 1; paso <= 10; ++paso) {
    x({"xdotool", "mousemove", "--sync", std::to_string(g->x + 300 + 6 * paso),
       std::to_string(g->y + 127 + 4 * paso)});
  }
  x({"xdotool", "mouseup", "1"});
  EXPECT_TRUE(esperaQue([&] {
    const auto ahora = dondeEsta();
    return ahora && ahora->x > g->x + 30 && ahora->y > g->y + 20;
  })) << "the drag did not move the window"
      << errores(zuk);
}

// A DISPLAY where no X server answers is no screen: the conversation goes to the
// terminal instead of the program ending.
TEST(EscritorioSinServidorX, LaCharlaSigueEnElTerminal) {
  int n = 500;
  while (fs::exists("/tmp/.X11-unix/X" + std::to_string(n))) ++n;
  DirectorioTemporal datos;
  const std::string salida =
      salidaDe({ZUK_BINARIO, "--datos", datos.str()}, ":" + std::to_string(n));
  EXPECT_EQ(salida.rfind("Vexo > ", 0), 0u) << salida;
}

INSTANTIATE_TEST_SUITE_P(Gestores, EscritorioX11, ::testing::Bool(),
                         [](const auto& caso) { return caso.param ? "openbox" : "sinGestor"; });

}  // namespace
}  // namespace zuk::prueba
