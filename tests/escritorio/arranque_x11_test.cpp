// SPDX-License-Identifier: GPL-3.0-or-later
// The real zuk started on a bare X display, as from a session that set up nothing (no
// XDG_RUNTIME_DIR, no D-Bus): its window shows and it says nothing it need not.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <string>

#include "engine/lineas.h"
#include "tests/apoyo/directorio_temporal.h"
#include "tests/apoyo/x11.h"

namespace zuk::prueba {
namespace {

TEST(ArranqueX11, ABareDisplayStartsQuietly) {
  PantallaVirtual pantalla;
  ASSERT_TRUE(pantalla.lista()) << "no X server";
  DirectorioTemporal datos;
  const char* antes = std::getenv("XDG_RUNTIME_DIR");
  const std::string guardado = antes ? antes : "";
  ::unsetenv("XDG_RUNTIME_DIR");
  // Under LeakSanitizer the list of the leaks it was told to pass over is no message of
  // the program's.
  const char* fugas = std::getenv("LSAN_OPTIONS");
  const std::string fugasAntes = fugas ? fugas : "";
  ::setenv("LSAN_OPTIONS", (fugasAntes + ":print_suppressions=0").c_str(), 1);
  const std::string salida = datos.fichero("zuk.out");
  Programa zuk({ZUK_BINARIO, "--datos", datos.fichero("d"), "--semilla", "1"}, pantalla, salida);
  if (antes) ::setenv("XDG_RUNTIME_DIR", guardado.c_str(), 1);
  fugas ? ::setenv("LSAN_OPTIONS", fugasAntes.c_str(), 1) : ::unsetenv("LSAN_OPTIONS");

  EXPECT_FALSE(ventanaVisible("Zuk 2001", pantalla.display()).empty());
  EXPECT_TRUE(esperaQue([&] { return leeFichero(datos.fichero("d/log.zuk")).has_value(); }));
  zuk.senal(SIGTERM);
  EXPECT_EQ(zuk.espera(std::chrono::seconds(30)), 0);
  EXPECT_EQ(zuk.errores(), "zuk: es la primera vez: guardo tus datos y lo que aprenda en " +
                               datos.fichero("d") + ".\n");
}

}  // namespace
}  // namespace zuk::prueba
