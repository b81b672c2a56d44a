// SPDX-License-Identifier: GPL-3.0-or-later
// The conversation log kept open: every line in the file at once, and a log removed,
// moved away or replaced between two lines found again, with the watcher and without.
#include "dialogue/registro.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "engine/lineas.h"
#include "tests/apoyo/directorio_temporal.h"
#include "tests/apoyo/plataforma_grabadora.h"

namespace zuk {
namespace {

namespace fs = std::filesystem;

std::string lee(const fs::path& ruta) { return leeFichero(ruta.string()).value_or("<nada>"); }

TEST(Registro, ALogRemovedMovedOrReplacedIsFoundAgainAtTheNextLine) {
  using Accion = std::function<void(const fs::path& dir)>;
  const struct {
    const char* que;
    Accion haz;
    const char* despues;  // log.zuk after the next line
    bool creado;          // made by the log, so owner-only
  } casos[] = {
      {"nada", [](const fs::path&) {}, "uno\r\ndos\r\n", true},
      {"borrado", [](const fs::path& d) { fs::remove(d / "log.zuk"); }, "dos\r\n", true},
      {"renombrado", [](const fs::path& d) { fs::rename(d / "log.zuk", d / "log.viejo"); },
       "dos\r\n", true},
      {"sustituido",
       [](const fs::path& d) {
         ASSERT_TRUE(escribeFichero((d / "otro").string(), "ajeno\r\n"));
         fs::rename(d / "otro", d / "log.zuk");
       },
       "ajeno\r\ndos\r\n", false},
  };
  for (const bool conVigia : {false, true}) {
    for (const auto& c : casos) {
      const std::string que = std::string(c.que) + (conVigia ? ", con vigía" : ", sin vigía");
      prueba::DirectorioTemporal dir;
      prueba::PlataformaGrabadora plataforma;
      VigiaFicheros vigia;
      Registro registro(dir.str(), plataforma, conVigia ? &vigia : nullptr);
      vigia.revisa();
      registro.alog("uno");
      EXPECT_EQ(lee(dir.ruta() / "log.zuk"), "uno\r\n") << que << ": written at once";
      c.haz(dir.ruta());
      vigia.revisa();
      registro.alog("dos");
      EXPECT_EQ(lee(dir.ruta() / "log.zuk"), c.despues) << que;
      if (c.creado) {
        EXPECT_EQ(fs::status(dir.ruta() / "log.zuk").permissions() & fs::perms::all,
                  fs::perms::owner_read | fs::perms::owner_write)
            << que;
      }
      if (fs::exists(dir.ruta() / "log.viejo")) {
        EXPECT_EQ(lee(dir.ruta() / "log.viejo"), "uno\r\n") << que << ": the old log keeps its own";
      }
      EXPECT_TRUE(plataforma.errores.empty()) << que;
    }
  }
}

TEST(Registro, ALogThatCannotBeWrittenIsReportedOnceAndTriedAgainAtEveryLine) {
  prueba::DirectorioTemporal dir;
  const fs::path datos = dir.ruta() / "datos";
  prueba::PlataformaGrabadora plataforma;
  VigiaFicheros vigia;
  Registro registro(datos.string(), plataforma, &vigia);
  vigia.revisa();
  registro.alog("uno");
  vigia.revisa();
  registro.alog("dos");
  EXPECT_EQ(plataforma.errores.size(), 1u);
  fs::create_directory(datos);
  vigia.revisa();
  registro.alog("tres");
  EXPECT_EQ(lee(datos / "log.zuk"), "tres\r\n");
  EXPECT_EQ(plataforma.errores.size(), 1u);
}

}  // namespace
}  // namespace zuk
