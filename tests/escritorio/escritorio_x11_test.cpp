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
#include "tests/escritorio/x11.h"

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
  for (auto p = texto.find_first_of("0123456789", inicio + etiqueta.size());
       p != std::string::npos; p = texto.find_first_of("0123456789", p + 1)) {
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

  PantallaVirtual pantalla_;
  DirectorioTemporal datos_;
};

TEST_P(EscritorioX11, UnaCharlaEnLaVentanaDeVerdad) {
  ASSERT_TRUE(pantalla_.lista()) << "no X server";
  // A window behind the transparent lower part of ours.
  const std::string eventos = datos_.fichero("xev.txt");
  Programa detras({"xev", "-geometry", "300x200+300+520", "-event", "button"}, pantalla_.display(),
                  eventos);
  const std::string ventanaDetras = ventana("Event Tester");
  ASSERT_FALSE(ventanaDetras.empty());
  if (GetParam()) {
    ASSERT_TRUE(pantalla_.arrancaGestor(ventanaDetras)) << "openbox did not start";
  }

  Programa zuk({ZUK_BINARIO, "--datos", datos_.str(), "--semilla", "3", "--motor"},
               pantalla_.display(), datos_.fichero("zuk.out"));
  const std::string id = ventana("Zuk 2001");
  ASSERT_FALSE(id.empty()) << leeFichero(datos_.fichero("zuk.out.err")).value_or("");
  ASSERT_TRUE(esperaQue([&] { return log().rfind("Vexo > ", 0) == 0; })) << "no greeting";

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
  // Long enough for the display to type the reply out before the picture is taken.
  esperaQue([] { return false; }, seconds(5));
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
  ASSERT_TRUE(estado) << "still running after Salir";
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
    Programa zuk({ZUK_BINARIO, "--datos", datos_.str()}, pantalla_.display());
    ASSERT_FALSE(ventana("Zuk 2001").empty());
    ASSERT_TRUE(esperaQue([&] { return fs::exists(datos_.fichero("dic.zuk")); }));
    // Read at start: only the shutdown's save can put the knowledge back.
    escribeFichero(datos_.fichero("zuk.ini"), "borrado");
    zuk.senal(senal);
    const auto estado = zuk.espera(seconds(10));
    ASSERT_TRUE(estado) << "still running";
    EXPECT_EQ(*estado, 0);
    EXPECT_FALSE(fs::exists(datos_.fichero("dic.zuk")));
    const auto ini = leeFichero(datos_.fichero("zuk.ini"));
    EXPECT_TRUE(ini && ini->size() > 100) << "zuk.ini was not saved";
  }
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
