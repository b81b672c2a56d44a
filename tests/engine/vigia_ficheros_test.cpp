// SPDX-License-Identifier: GPL-3.0-or-later
// The watcher against real files in a temporary directory: what it must notice, what it
// must let pass, and where it must give up and say "may have changed".
#include "engine/vigia_ficheros.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "engine/lineas.h"
#include "tests/apoyo/directorio_temporal.h"

namespace zuk {
namespace {

namespace fs = std::filesystem;
using prueba::DirectorioTemporal;

// Appends in place, to the same file (escribeFichero would put a new one there).
void anade(const fs::path& ruta, std::string_view bytes) {
  std::ofstream f(ruta, std::ios::binary | std::ios::app);
  f << bytes;
  ASSERT_TRUE(f.flush());
}

// The watched file is sub/f, one directory down, so that renaming sub can be tried.
TEST(VigiaFicheros, NoticesWhatTouchesTheFileAndNothingElse) {
  using Accion = std::function<void(const fs::path& sub)>;
  const struct {
    const char* que;
    bool contenido;
    Accion haz;
    bool cambia;
  } casos[] = {
      {"nada", true, [](const fs::path&) {}, false},
      {"otro fichero escrito", true, [](const fs::path& s) { anade(s / "otro", "x"); }, false},
      {"escrito", true, [](const fs::path& s) { anade(s / "f", "x"); }, true},
      {"escrito, vigilado solo como fichero", false, [](const fs::path& s) { anade(s / "f", "x"); },
       false},
      {"permisos cambiados", true,
       [](const fs::path& s) { fs::permissions(s / "f", fs::perms::owner_read); }, true},
      {"borrado", false, [](const fs::path& s) { fs::remove(s / "f"); }, true},
      {"renombrado", false, [](const fs::path& s) { fs::rename(s / "f", s / "g"); }, true},
      {"sustituido por otro", false,
       [](const fs::path& s) {
         anade(s / "nuevo", "y");
         fs::rename(s / "nuevo", s / "f");
       },
       true},
      {"su directorio renombrado", false,
       [](const fs::path& s) { fs::rename(s, s.parent_path() / "sub2"); }, true},
  };
  for (const auto& c : casos) {
    DirectorioTemporal dir;
    const fs::path sub = dir.ruta() / "sub";
    fs::create_directory(sub);
    const std::string ruta = (sub / "f").string();
    anade(ruta, "inicio");
    VigiaFicheros vigia;
    EXPECT_TRUE(vigia.puedeHaberCambiado(ruta)) << c.que << ": never looked at";
    vigia.vigila(ruta, c.contenido);
    vigia.revisa();
    ASSERT_FALSE(vigia.puedeHaberCambiado(ruta)) << c.que;
    c.haz(sub);
    vigia.revisa();
    EXPECT_EQ(vigia.puedeHaberCambiado(ruta), c.cambia) << c.que;
  }
}

TEST(VigiaFicheros, AFileThatIsNotThereOrIsALinkIsAlwaysLookedAt) {
  DirectorioTemporal dir;
  VigiaFicheros vigia;
  const std::string falta = dir.fichero("falta");
  vigia.vigila(falta, true);
  vigia.revisa();
  EXPECT_TRUE(vigia.puedeHaberCambiado(falta));
  anade(falta, "ya");
  vigia.vigila(falta, true);
  vigia.revisa();
  EXPECT_FALSE(vigia.puedeHaberCambiado(falta)) << "watched once it exists";

  // A link's target may change where no watch sees it.
  anade(dir.fichero("destino"), "x");
  fs::create_symlink(dir.fichero("destino"), dir.fichero("enlace"));
  vigia.vigila(dir.fichero("enlace"), true);
  vigia.revisa();
  EXPECT_TRUE(vigia.puedeHaberCambiado(dir.fichero("enlace")));
}

}  // namespace
}  // namespace zuk
