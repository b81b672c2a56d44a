// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/directorio_datos.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>

#include "engine/cp1252.h"
#include "engine/lineas.h"
#include "resources/recursos.h"

namespace zuk {
namespace fs = std::filesystem;

namespace {

fs::path directorioPorDefecto() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (xdg && *xdg) return fs::path(xdg) / "zuk";
  const char* home = std::getenv("HOME");
  return fs::path(home && *home ? home : ".") / ".local" / "share" / "zuk";
}

// The pattern file a new data directory starts with: the one installed beside the
// program (PREFIX/share/zuk/bot.qzml for PREFIX/bin/zuk), else the copy built into it.
std::string patronesDeFabrica() {
  std::error_code ec;
  const fs::path programa = fs::read_symlink("/proc/self/exe", ec);
  if (!ec) {
    const fs::path instalado = programa.parent_path().parent_path() / "share" / "zuk" / "bot.qzml";
    if (auto bytes = leeFichero(instalado.string(), kMaxPatrones)) return std::move(*bytes);
  }
  return std::string(recursos::patrones());
}

// Empty when the directory is there or could be made, else why not (UTF-8): a file in
// its place is said to be one, not that it "exists" as mkdir says.
std::string creaDirectorio(const fs::path& dir) {
  std::error_code ec, mira;
  fs::create_directories(dir, ec);
  if (fs::is_directory(dir, mira)) return "";
  if (fs::exists(dir, mira)) return "es un fichero, no un directorio";
  return aUtf8(motivoError(ec ? ec.value() : ENOTDIR));
}

// 0 when a file can be made in the directory, else the errno: a real write, as the
// permission bits do not tell (root passes them; a read-only disc has them set).
// The probe is named like the leftovers of a write cut short, which the next start
// clears should this one be cut short too.
int pruebaEscritura(const fs::path& dir) {
  std::string plantilla = (dir / ".dic.zuk.XXXXXX").string();
  const int fd = ::mkostemp(plantilla.data(), O_CLOEXEC);
  if (fd < 0) return errno;
  ::close(fd);
  ::unlink(plantilla.c_str());
  return 0;
}

}  // namespace

std::optional<DirectorioDatos> preparaDirectorioDatos(const std::optional<std::string>& datos,
                                                      std::string& error) {
  DirectorioDatos d;
  std::error_code ec;
  fs::path dir;
  if (datos) {
    dir = *datos;
  } else if (fs::exists("bot.qzml", ec)) {
    // A portable install on a disc or a folder of someone else's cannot keep what is
    // learned: the usual directory does, and the user is told.
    const int motivo = pruebaEscritura(".");
    dir = motivo == 0 ? fs::path(".") : directorioPorDefecto();
    if (motivo != 0) {
      d.aviso = "no puedo escribir en el directorio actual, que tiene bot.qzml (" +
                aUtf8(motivoError(motivo)) + "): guardo tus datos en " + dir.string() + ".";
    }
  } else {
    dir = directorioPorDefecto();
  }
  if (const std::string motivo = creaDirectorio(dir); !motivo.empty()) {
    error = "No se puede crear el directorio de datos " + dir.string() + ": " + motivo + ".";
    return std::nullopt;
  }
  // A directory asked for that already holds a pattern file is a brain that can be read
  // though not written (a shared or read-only copy): the conversation goes on, and the
  // session says once that nothing learned will be kept. Without one there is nothing
  // to talk from.
  if (const int motivo = pruebaEscritura(dir);
      motivo != 0 && !(datos && fs::is_regular_file(dir / "bot.qzml", ec))) {
    error = "No se puede escribir en el directorio de datos " + dir.string() + ": " +
            aUtf8(motivoError(motivo)) + ".";
    return std::nullopt;
  }
  // Resolved like the kernel does for a working directory, so the keyring's entries,
  // keyed by this path, stay the same however the directory was named.
  const fs::path real = fs::canonical(dir, ec);
  if (ec) {
    error = "No se puede entrar en el directorio de datos " + dir.string() + ": " +
            aUtf8(motivoError(ec.value())) + ".";
    return std::nullopt;
  }
  // Copied only where nothing is, a link to nothing included, and through a new file
  // renamed into place, so that a cut copy is never taken for the pattern file.
  const fs::path patrones = real / "bot.qzml";
  d.primerArranque = !fs::exists(fs::symlink_status(patrones, ec));
  if (d.primerArranque) {
    if (const int motivo =
            reemplazaFichero(patrones.string(), patronesDeFabrica(), {.aDisco = true})) {
      error = "No se puede copiar el fichero de patrones bot.qzml en " + real.string() + ": " +
              aUtf8(motivoError(motivo)) + ".";
      return std::nullopt;
    }
  }
  d.ruta = real.string();
  return d;
}

}  // namespace zuk
