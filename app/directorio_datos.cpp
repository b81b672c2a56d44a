#include "app/directorio_datos.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <string_view>

#include "data/recursos.h"
#include "engine/lineas.h"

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

}  // namespace

std::optional<std::string> preparaDirectorioDatos(const std::optional<std::string>& datos,
                                                  std::string& error, bool* primerArranque) {
  std::error_code ec;
  fs::path dir;
  if (datos) {
    dir = *datos;
  } else if (fs::exists("bot.qzml", ec)) {
    dir = ".";
  } else {
    dir = directorioPorDefecto();
  }
  fs::create_directories(dir, ec);
  if (!fs::is_directory(dir, ec)) {
    error = "No se puede crear el directorio de datos " + dir.string() + ".";
    return std::nullopt;
  }
  // Resolved like the kernel does for a working directory, so the keyring's entries,
  // keyed by this path, stay the same however the directory was named.
  const fs::path real = fs::canonical(dir, ec);
  if (ec) {
    error = "No se puede entrar en el directorio de datos " + dir.string() + ".";
    return std::nullopt;
  }
  // Copied only where nothing is, a link to nothing included, and through a new file
  // renamed into place, so that a cut copy is never taken for the pattern file.
  const fs::path patrones = real / "bot.qzml";
  const bool nuevo = !fs::exists(fs::symlink_status(patrones, ec));
  if (nuevo && reemplazaFichero(patrones.string(), patronesDeFabrica(), {.aDisco = true}) != 0) {
    error = "No se puede copiar el fichero de patrones bot.qzml en " + real.string() + ".";
    return std::nullopt;
  }
  if (primerArranque) *primerArranque = nuevo;
  return real.string();
}

void limpiaTemporales(const std::string& dir) {
  constexpr std::string_view kPropios[] = {"zuk.ini", "dic.zuk", "bot.qzml", "botnc.qzml",
                                           "servicios.conf"};
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(dir, ec)) {
    const std::string nombre = e.path().filename().string();
    const bool temporal = std::any_of(std::begin(kPropios), std::end(kPropios),
                                      [&](std::string_view p) { return esTemporalDe(nombre, p); });
    // A link is never followed; only a file that is ours by name goes.
    if (temporal && e.is_regular_file(ec) && !e.is_symlink(ec)) fs::remove(e.path(), ec);
  }
}

bool reservaDirectorio(const std::string& dir) {
  // The lock lives as long as the process: the descriptor is never closed.
  const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return true;  // nothing to hold; the files themselves will tell
  return ::flock(fd, LOCK_EX | LOCK_NB) == 0;
}

}  // namespace zuk
