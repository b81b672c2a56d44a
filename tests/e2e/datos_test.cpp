// SPDX-License-Identifier: GPL-3.0-or-later
// End to end: what the real binary does with the files of its data directory when they
// are not what it expects: links, leftovers of writes cut short, a signal while it
// loads, a save that cannot be done.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "engine/codificador.h"
#include "engine/cp1252.h"
#include "engine/lineas.h"
#include "tests/apoyo/directorio_temporal.h"
#include "tests/apoyo/proceso.h"

namespace zuk {
namespace {

namespace fs = std::filesystem;
using prueba::DirectorioTemporal;
using prueba::ejecutaZuk;
using prueba::Proceso;

ino_t inodo(const std::string& ruta) {
  struct stat st {};
  return ::stat(ruta.c_str(), &st) == 0 ? st.st_ino : 0;
}

class Datos : public ::testing::Test {
 protected:
  std::vector<std::string> consola() {
    return {"--consola", "--datos", dir_.str(), "--semilla", "5"};
  }
  DirectorioTemporal dir_;
};

// Leftovers of cut writes go at the next start, once the directory is held; what only
// looks like one, or is a link, stays. A second program that is refused clears nothing.
TEST_F(Datos, LeftoversOfCutWritesGoAtTheNextStart) {
  ASSERT_EQ(ejecutaZuk(consola()).estado, 0);
  for (const char* resto : {".zuk.ini.aB3xY9", ".dic.zuk.Qw12Er", ".bot.qzml.zzzzzz"}) {
    ASSERT_TRUE(escribeFichero(dir_.fichero(resto), "a medias"));
  }
  ASSERT_TRUE(escribeFichero(dir_.fichero(".zuk.ini.notas"), "del usuario"));
  ASSERT_TRUE(escribeFichero(dir_.fichero("ajeno"), "del usuario"));
  fs::create_symlink("ajeno", dir_.ruta() / ".zuk.ini.Enlace");

  Proceso primero(consola());
  ASSERT_TRUE(primero.esperaLineas(1, std::chrono::seconds(10)));
  EXPECT_FALSE(fs::exists(dir_.ruta() / ".zuk.ini.aB3xY9"));
  EXPECT_FALSE(fs::exists(dir_.ruta() / ".dic.zuk.Qw12Er"));
  EXPECT_FALSE(fs::exists(dir_.ruta() / ".bot.qzml.zzzzzz"));
  EXPECT_TRUE(fs::exists(dir_.ruta() / ".zuk.ini.notas"));
  EXPECT_TRUE(fs::is_symlink(dir_.ruta() / ".zuk.ini.Enlace"));
  EXPECT_EQ(leeFichero(dir_.fichero("ajeno")), "del usuario");

  ASSERT_TRUE(escribeFichero(dir_.fichero(".zuk.ini.Otro12"), "del que corre"));
  EXPECT_EQ(ejecutaZuk(consola()).estado, 1) << "refused: the directory is held";
  EXPECT_TRUE(fs::exists(dir_.ruta() / ".zuk.ini.Otro12"));
  primero.cierraEntrada();
  EXPECT_EQ(primero.espera(), 0);
}

// Links to nothing at the pattern file and at servicios.conf are left alone: nothing is
// created where they point.
TEST_F(Datos, LinksToNothingMakeNoFilesElsewhere) {
  const fs::path lejos = dir_.ruta() / "lejos";
  fs::create_directory(lejos);
  const fs::path datos = dir_.ruta() / "datos";
  fs::create_directory(datos);
  fs::create_symlink(lejos / "bot.qzml", datos / "bot.qzml");
  fs::create_symlink(lejos / "servicios.conf", datos / "servicios.conf");
  const auto r = ejecutaZuk({"--consola", "--datos", datos.string()}, "hola\n");
  EXPECT_TRUE(fs::is_empty(lejos)) << r.errores;
  EXPECT_TRUE(fs::is_symlink(datos / "bot.qzml"));
  EXPECT_TRUE(fs::is_symlink(datos / "servicios.conf"));
  EXPECT_NE(r.errores.find("servicios.conf"), std::string::npos) << r.errores;
}

// A signal while a large zuk.ini loads ends the program at once: no greeting, nothing
// saved over what was loaded (the same file, not a new one), no dictionary left behind.
TEST_F(Datos, ASignalWhileLoadingEndsItAtOnceAndSavesNothing) {
  ASSERT_EQ(ejecutaZuk(consola()).estado, 0);
  auto lineas = partirLineas(leeFichero(dir_.fichero("zuk.ini")).value_or(""));
  ASSERT_EQ(lineas.size(), 26u);
  const std::string relleno(60, 'x');
  std::vector<std::string> grande(lineas.begin(), lineas.begin() + 19);
  for (int i = 0; i < 700000; ++i) {
    grande.push_back(codifica("concepto " + std::to_string(i) + relleno + "[clave"));
  }
  grande.insert(grande.end(), lineas.begin() + 19, lineas.end());
  ASSERT_TRUE(escribeFichero(dir_.fichero("zuk.ini"), unirLineas(grande)));
  const ino_t antes = inodo(dir_.fichero("zuk.ini"));

  for (int senal : {SIGTERM, SIGINT}) {
    Proceso p(consola());
    // dic.zuk is written just before zuk.ini is read, after the start-up's handlers are
    // in place: a signal sent earlier would find the process without them.
    const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!fs::exists(dir_.ruta() / "dic.zuk") && std::chrono::steady_clock::now() < limite) {
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ASSERT_TRUE(fs::exists(dir_.ruta() / "dic.zuk")) << senal << ": start-up never began";
    p.senal(senal);
    EXPECT_EQ(p.espera(std::chrono::seconds(10)), 0) << senal;
    EXPECT_EQ(p.salida(), "") << senal << ": stopped before the greeting";
    EXPECT_EQ(inodo(dir_.fichero("zuk.ini")), antes) << senal << ": not saved";
    EXPECT_FALSE(fs::exists(dir_.ruta() / "dic.zuk")) << senal;
  }
}

// When zuk.ini cannot be saved at exit the user is told, and the exit status says so.
TEST_F(Datos, ASaveThatFailsAtExitGivesAFailingStatus) {
  Proceso p(consola());
  ASSERT_TRUE(p.esperaLineas(1, std::chrono::seconds(10)));
  p.escribe("me llamo ines\n");
  ASSERT_TRUE(p.esperaLineas(2, std::chrono::seconds(10)));
  fs::remove(dir_.ruta() / "zuk.ini");
  fs::create_symlink("no-existe/zuk.ini", dir_.ruta() / "zuk.ini");
  p.cierraEntrada();
  EXPECT_EQ(p.espera(), 1);
  EXPECT_NE(p.errores().find("No se pudo guardar"), std::string::npos) << p.errores();
  EXPECT_FALSE(fs::exists(dir_.ruta() / "no-existe"));
}

// A data directory its user cannot write (here: root's folder, zuk run as nobody): the
// dictionary still answers, and the user is told once that nothing learned will be kept.
TEST(DatosAjenos, ADirectoryThatCannotBeWrittenStillDefinesAndSaysNothingWillBeKept) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to run zuk as another user";
  DirectorioTemporal fuera;  // root's: where the output goes
  const fs::path datos = fs::path(fuera.str()) / "datos";
  fs::create_directory(datos);
  {
    const auto r = ejecutaZuk({"--consola", "--datos", datos.string()});
    ASSERT_EQ(r.estado, 0) << r.errores;
  }
  fs::remove(datos / "zuk.ini");  // root's own, unreadable to the other user
  fs::permissions(fuera.str(), fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
  fs::permissions(datos, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                             fs::perms::others_read | fs::perms::others_exec);
  for (const auto& e : fs::directory_iterator(datos)) {
    fs::permissions(e.path(), fs::perms::others_read | fs::perms::group_read, fs::perm_options::add);
  }
  const std::string salida = fuera.fichero("salida"), errores = fuera.fichero("errores");
  const std::string orden = "printf 'vexo\\ndefine casa\\ndalmata\\n' | setpriv --reuid=65534 "
                            "--regid=65534 --clear-groups " ZUK_BINARIO " --consola --datos '" +
                            datos.string() + "' --semilla 5 > '" + salida + "' 2> '" + errores + "'";
  ASSERT_NE(std::system(orden.c_str()), -1);
  const std::string out = leeFichero(salida).value_or(""), err = leeFichero(errores).value_or("");
  EXPECT_NE(out.find("edificio o parte de el donde vive"), std::string::npos) << out << err;
  EXPECT_NE(out.find("perro de pelo corto y blanco con manchas negras"), std::string::npos) << out;
  const std::string aviso = "nada de lo que aprenda en esta sesi\xC3\xB3n se podr\xC3\xA1 guardar";
  ASSERT_NE(err.find(aviso), std::string::npos) << err;
  EXPECT_EQ(err.find(aviso), err.rfind(aviso)) << "said once: " << err;
  EXPECT_FALSE(fs::exists(datos / "dic.zuk"));
}

}  // namespace
}  // namespace zuk
