// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/vigia_ficheros.h"

#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <filesystem>

namespace zuk {
namespace {

constexpr unsigned kContenido =
    IN_MODIFY | IN_ATTRIB | IN_CLOSE_WRITE | IN_MOVE_SELF | IN_DELETE_SELF;
// The log's own writes must not count: only a change of link count, a move or the end
// of the file do.
constexpr unsigned kIdentidad = IN_ATTRIB | IN_MOVE_SELF | IN_DELETE_SELF;
constexpr unsigned kDirectorio = IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO |
                                 IN_MOVE_SELF | IN_DELETE_SELF | IN_ONLYDIR;

// Filesystems whose every change passes through this machine's kernel, where inotify
// hears it. A network or user-space filesystem can change without a word.
bool esLocal(const std::string& ruta) {
  struct statfs fs {};
  if (::statfs(ruta.c_str(), &fs) != 0) return false;
  switch (static_cast<unsigned long>(fs.f_type)) {
    case 0xEF53:      // ext2, ext3, ext4
    case 0x58465342:  // xfs
    case 0x9123683E:  // btrfs
    case 0x01021994:  // tmpfs
    case 0x858458F6:  // ramfs
    case 0x794C7630:  // overlayfs
    case 0xF2F52010:  // f2fs
    case 0x2FC12FC1:  // zfs
      return true;
    default:
      return false;
  }
}

}  // namespace

VigiaFicheros::VigiaFicheros() : fd_(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {}

VigiaFicheros::~VigiaFicheros() {
  if (fd_ >= 0) ::close(fd_);
}

void VigiaFicheros::revisa() {
  if (!porEventos_) leeAhora();
}

void VigiaFicheros::leeAhora() {
  if (fd_ < 0) return;
  alignas(inotify_event) char bloque[16384];
  for (;;) {
    const ssize_t n = ::read(fd_, bloque, sizeof bloque);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;  // nothing (more) happened
    const auto leidos = static_cast<std::size_t>(n);
    for (std::size_t i = 0; i + sizeof(inotify_event) <= leidos;) {
      inotify_event ev;
      std::memcpy(&ev, bloque + i, sizeof ev);
      const char* nombre = ev.len > 0 ? bloque + i + sizeof ev : nullptr;
      atiende(ev.wd, ev.mask, nombre);
      i += sizeof ev + ev.len;
    }
    // Room left for one more event of any name means the queue was emptied.
    if (leidos + sizeof(inotify_event) + NAME_MAX + 1 <= sizeof bloque) return;
  }
}

void VigiaFicheros::atiende(int wd, unsigned mascara, const char* nombre) {
  if (mascara & IN_Q_OVERFLOW) {
    for (auto& [ruta, e] : ficheros_) e.sucio = true;
    return;
  }
  const auto it = interesados_.find(wd);
  if (it == interesados_.end()) return;
  // An event without a name is about the watched file or directory itself.
  for (const auto& i : it->second) {
    if (!nombre || i.nombre == nombre) marca(i.ruta);
  }
  if (mascara & IN_IGNORED) interesados_.erase(it);
}

void VigiaFicheros::marca(const std::string& ruta) {
  const auto it = ficheros_.find(ruta);
  if (it != ficheros_.end()) it->second.sucio = true;
}

bool VigiaFicheros::puedeHaberCambiado(const std::string& ruta) const {
  const auto it = ficheros_.find(ruta);
  return fd_ < 0 || it == ficheros_.end() || !it->second.rastreable || it->second.sucio;
}

void VigiaFicheros::olvida(const std::string& ruta, Estado& e) {
  for (const int wd : e.watches) {
    const auto it = interesados_.find(wd);
    if (it == interesados_.end()) continue;
    std::erase_if(it->second, [&](const Interes& i) { return i.ruta == ruta; });
    if (it->second.empty()) {
      ::inotify_rm_watch(fd_, wd);
      interesados_.erase(it);
    }
  }
  e.watches.clear();
}

bool VigiaFicheros::anade(const std::string& camino, unsigned mascara, Interes interes, Estado& e) {
  const int wd = ::inotify_add_watch(fd_, camino.c_str(), mascara | IN_MASK_ADD);
  if (wd < 0) return false;
  interesados_[wd].push_back(std::move(interes));
  if (std::find(e.watches.begin(), e.watches.end(), wd) == e.watches.end()) e.watches.push_back(wd);
  return true;
}

void VigiaFicheros::vigila(const std::string& ruta, bool contenido) {
  if (fd_ < 0) return;
  Estado& e = ficheros_[ruta];
  if (!e.rastreable) return;
  olvida(ruta, e);
  e.sucio = true;
  // A symbolic link's target can change where no watch of ours sees it.
  struct stat st {};
  const bool existe = ::lstat(ruta.c_str(), &st) == 0;
  std::error_code ec;
  const std::filesystem::path absoluta = std::filesystem::absolute(ruta, ec).lexically_normal();
  if ((existe && S_ISLNK(st.st_mode)) || ec || !esLocal(absoluta.parent_path().string())) {
    e.rastreable = false;
    return;
  }
  // Every directory on the path, for the name of the next step below it.
  for (std::filesystem::path hijo = absoluta; hijo.has_relative_path();) {
    const std::filesystem::path padre = hijo.parent_path();
    if (!anade(padre.string(), kDirectorio, {ruta, hijo.filename().string()}, e)) {
      olvida(ruta, e);
      e.rastreable = false;
      return;
    }
    hijo = padre;
  }
  if (!existe) return;
  if (!anade(ruta, contenido ? kContenido : kIdentidad, {ruta, ""}, e)) {
    // Gone in between is only a file to look at again; anything else is for good.
    if (errno != ENOENT) {
      olvida(ruta, e);
      e.rastreable = false;
    }
    return;
  }
  e.sucio = false;
}

}  // namespace zuk
