// SPDX-License-Identifier: GPL-3.0-or-later
// Files as the system reads and writes them: only regular files of a sane size are
// read, and a write replaces what stands at the path instead of going through it.
#include "engine/lineas.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/apoyo/directorio_temporal.h"

namespace zuk {
namespace {

namespace fs = std::filesystem;
using prueba::DirectorioTemporal;

// Exercises the file functions on real links, pipes, devices and directories made in a temporary
// directory. The tests compare error codes first and then what is left on disk. Two helpers look
// at the disk independently of the code under test: modoDe gives the mode of the path itself
// without following a link, or 0 if it cannot be examined, and nombresEn lists the whole directory
// so that a stray file shows up.
unsigned modoDe(const std::string& ruta) {
  struct stat st {};
  if (::lstat(ruta.c_str(), &st) != 0) return 0;
  return static_cast<unsigned>(st.st_mode & 07777);
}

std::vector<std::string> nombresEn(const DirectorioTemporal& dir) {
  std::vector<std::string> n;
  for (const auto& e : fs::directory_iterator(dir.ruta())) n.push_back(e.path().filename());
  // Directory order is unspecified; sorted names can be compared with a fixed list. Hidden names
  // are listed too, so a leftover temporary file would be seen.
  std::sort(n.begin(), n.end());
  return n;
}

TEST(LeeFicheroEntero, TakesOnlyRegularFilesWithinTheBound) {
  DirectorioTemporal dir;
  ASSERT_TRUE(escribeFichero(dir.fichero("diez"), "0123456789"));
  // A relative target is resolved from the link's own directory, so this one reaches the file made
  // above.
  ASSERT_EQ(::symlink("diez", dir.fichero("enlace").c_str()), 0);
  ASSERT_EQ(::symlink("nada", dir.fichero("roto").c_str()), 0);
  ASSERT_EQ(::symlink("/dev/zero", dir.fichero("cero").c_str()), 0);
  ASSERT_EQ(::mkfifo(dir.fichero("fifo").c_str(), 0600), 0);  // opening it must not block
  struct Caso {
    std::string ruta;
    std::size_t limite;
    int error;
  };
  // The limit is inclusive: ten bytes pass with 10 and give EFBIG with 9. Links are judged by what
  // they lead to, hence ENOENT for the broken one.
  const std::vector<Caso> casos = {
      {dir.fichero("diez"), 10, 0},
      {dir.fichero("enlace"), 10, 0},
      {dir.fichero("diez"), 9, EFBIG},
      {dir.fichero("nada"), 10, ENOENT},
      {dir.fichero("roto"), 10, ENOENT},
      {dir.fichero("cero"), 10, kNoEsFicheroNormal},
      {dir.fichero("fifo"), 10, kNoEsFicheroNormal},
      {dir.str(), 10, kNoEsFicheroNormal},
  };
  for (const auto& c : casos) {
    const auto r = leeFicheroEntero(c.ruta, c.limite);
    EXPECT_EQ(r.error, c.error) << c.ruta << " " << c.limite;
    EXPECT_EQ(r.datos.has_value(), c.error == 0) << c.ruta;
    if (r.datos) {
      EXPECT_EQ(*r.datos, "0123456789");
    }
  }
}

TEST(RutaAjena, TellsALinkToNothingFromAnythingButAFile) {
  DirectorioTemporal dir;
  ASSERT_TRUE(escribeFichero(dir.fichero("f"), "x"));
  ASSERT_EQ(::symlink("f", dir.fichero("a-f").c_str()), 0);
  ASSERT_EQ(::symlink("nada", dir.fichero("roto").c_str()), 0);
  ASSERT_EQ(::symlink("/dev/null", dir.fichero("nulo").c_str()), 0);
  EXPECT_EQ(rutaAjena(dir.fichero("f")), 0);
  EXPECT_EQ(rutaAjena(dir.fichero("a-f")), 0);
  // A path with nothing at it is not foreign: a new file may be made there.
  EXPECT_EQ(rutaAjena(dir.fichero("nada")), 0);
  EXPECT_EQ(rutaAjena(dir.fichero("roto")), kEnlaceRoto);
  EXPECT_EQ(rutaAjena(dir.fichero("nulo")), kNoEsFicheroNormal);
  EXPECT_EQ(rutaAjena(dir.str()), kNoEsFicheroNormal);
}

TEST(ReemplazaFichero, ALinkIsReplacedAndItsTargetLeftAlone) {
  DirectorioTemporal dir;
  ASSERT_TRUE(escribeFichero(dir.fichero("ajeno"), "del usuario"));
  // One target exists and the other does not. Writing through the link would change the first or
  // create the second, and the checks after the loop would show either.
  for (const char* destino : {"ajeno", "no-existe"}) {
    ASSERT_EQ(::symlink(destino, dir.fichero("dic.zuk").c_str()), 0);
    ASSERT_EQ(reemplazaFichero(dir.fichero("dic.zuk"), "nuevo"), 0);
    EXPECT_FALSE(fs::is_symlink(dir.fichero("dic.zuk"))) << destino;
    EXPECT_EQ(leeFichero(dir.fichero("dic.zuk")), "nuevo");
    // The name must be free again, or the next symlink fails because it exists.
    ASSERT_EQ(::unlink(dir.fichero("dic.zuk").c_str()), 0);
  }
  EXPECT_EQ(leeFichero(dir.fichero("ajeno")), "del usuario");
  EXPECT_EQ(nombresEn(dir), std::vector<std::string>{"ajeno"}) << "nothing made elsewhere";
}

TEST(ReemplazaFichero, TheModeIsTheOneAskedWhateverTheUmask) {
  DirectorioTemporal dir;
  // This umask would cut both 0644 and 0600 down to 0400 at creation, so the modes come out right
  // only if set explicitly. It applies to the whole process, so the checks before its restoration
  // are EXPECT, which do not leave the test early.
  const mode_t vieja = ::umask(0277);
  EXPECT_EQ(reemplazaFichero(dir.fichero("a"), "x", {.permisos = 0644}), 0);
  EXPECT_EQ(reemplazaFichero(dir.fichero("b"), "x", {.permisos = 0600, .aDisco = true}), 0);
  ::umask(vieja);
  EXPECT_EQ(modoDe(dir.fichero("a")), 0644u);
  EXPECT_EQ(modoDe(dir.fichero("b")), 0600u);
}

TEST(ReemplazaFichero, AFailureLeavesWhatWasThereAndNoTemporaryFile) {
  DirectorioTemporal dir;
  // The directory has something inside, so replacing it would lose content.
  fs::create_directories(dir.ruta() / "ocupado" / "dentro");
  EXPECT_NE(reemplazaFichero(dir.fichero("ocupado"), "x"), 0);  // a directory stands there
  EXPECT_TRUE(fs::is_directory(dir.ruta() / "ocupado" / "dentro"));
  EXPECT_EQ(reemplazaFichero(dir.fichero("no/existe"), "x"), ENOENT);
  // The full listing also proves that the failed write did not create the missing parent "no".
  EXPECT_EQ(nombresEn(dir), std::vector<std::string>{"ocupado"});
}

TEST(CuentaLineas, CountsWhatPartirLineasFinds) {
  DirectorioTemporal dir;
  // Covers both line endings, a last line without its end, empty lines, and a line of 200000
  // characters that must still count as one.
  const std::vector<std::string> casos = {
      "", "a", "a\r\n", "a\r\nb", "\r\n\r\n", "a\nb\n", std::string(200000, 'x') + "\n"};
  for (const auto& contenido : casos) {
    ASSERT_TRUE(escribeFichero(dir.fichero("log.zuk"), contenido));
    EXPECT_EQ(cuentaLineas(dir.fichero("log.zuk")), partirLineas(contenido).size())
        << contenido.size();
  }
  EXPECT_EQ(cuentaLineas(dir.fichero("no-existe")), std::nullopt);
  // /dev/zero has no end, so a count that read it would not finish.
  EXPECT_EQ(cuentaLineas("/dev/zero"), std::nullopt) << "a device is never read";
}

TEST(EsTemporalDe, KnowsTheNamesItsOwnWritesLeave) {
  // The accepted form is a dot, the file's name, another dot and six letters or digits. Each
  // refusal below breaks one part: no leading dot, five characters, seven, a hyphen, another
  // file's name, and no second dot.
  EXPECT_TRUE(esTemporalDe(".zuk.ini.aB3xY9", "zuk.ini"));
  EXPECT_FALSE(esTemporalDe("zuk.ini.aB3xY9", "zuk.ini"));
  EXPECT_FALSE(esTemporalDe(".zuk.ini.aB3xY", "zuk.ini"));
  EXPECT_FALSE(esTemporalDe(".zuk.ini.aB3xY9z", "zuk.ini"));
  EXPECT_FALSE(esTemporalDe(".zuk.ini.aB3-Y9", "zuk.ini"));
  EXPECT_FALSE(esTemporalDe(".dic.zuk.aB3xY9", "zuk.ini"));
  EXPECT_FALSE(esTemporalDe(".zuk.inixaB3xY9", "zuk.ini"));
}

}  // namespace
}  // namespace zuk
