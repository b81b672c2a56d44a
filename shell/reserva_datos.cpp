// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/reserva_datos.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <string_view>

#include "engine/lineas.h"
#include "shell/senales.h"

namespace zuk {
namespace fs = std::filesystem;

namespace {

// Removes what writes cut short left: the temporary files ".zuk.ini.XXXXXX",
// ".dic.zuk.XXXXXX" and the like of the files Zuk writes there. REQUIRES: the directory
// is held, so no write of ours is under way.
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

}  // namespace

bool ocupaDirectorio(const std::string& dir) {
  if (!reservaDirectorio(dir)) return false;
  limpiaTemporales(dir);
  dicDelArranque(dir + "/dic.zuk");
  return true;
}

std::string directorioEnMarcha(const std::string& dir) {
  return "ya hay otro Zuk en marcha con los datos de " + dir + "; ciérralo antes de abrir este.";
}

}  // namespace zuk
