// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reuse of what a lookup read before, checked at every lookup: a file is read again
// unless it is the same file (device and inode), of the same size, modified at the same
// nanosecond. So every lookup sees the file as it is now, at the cost of one stat, or
// of nothing when a watcher knows the file untouched since it was last looked at.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>

#include "engine/lineas.h"
#include "engine/vigia_ficheros.h"

namespace zuk {

template <class Imagen>
class CacheFichero {
 public:
  // A file larger than limite bytes is not read: no real file of the kind comes near it.
  // vigia, when given, must outlive the cache.
  explicit CacheFichero(std::size_t limite, VigiaFicheros* vigia = nullptr)
      : limite_(limite), vigia_(vigia) {}

  // The file's image, built by construye(bytes) when the file is new or changed;
  // nullptr when the file is not a regular file, is too large, or cannot be read.
  template <class Construye>
  std::shared_ptr<const Imagen> obtiene(const std::string& ruta, Construye&& construye) {
    auto& entrada = entradas_[ruta];
    if (entrada.imagen && vigia_ && !vigia_->puedeHaberCambiado(ruta)) return entrada.imagen;
    if (vigia_) vigia_->vigila(ruta, true);
    // A stat of the path is all an unchanged file costs; only a new or changed file is
    // opened, and checked again through its descriptor against a swap in between. A file
    // that fails is forgotten, so the watcher's word never brings it back.
    struct stat st {};
    if (entrada.imagen && ::stat(ruta.c_str(), &st) == 0 && S_ISREG(st.st_mode) &&
        mismo(entrada.st, st)) {
      return entrada.imagen;
    }
    int error = 0;
    const int fd = abreFicheroNormal(ruta, error);
    if (fd < 0) return falla(entrada);
    if (::fstat(fd, &st) != 0) {
      ::close(fd);
      return falla(entrada);
    }
    if (entrada.imagen && mismo(entrada.st, st)) {
      ::close(fd);
      return entrada.imagen;
    }
    std::string bytes;
    // Read into room of the file's size: no copying as it grows.
    if (st.st_size > 0) bytes.reserve(std::min(static_cast<std::size_t>(st.st_size), limite_));
    const bool leido = leeDescriptor(fd, bytes, limite_) == 0;
    ::close(fd);
    if (!leido) return falla(entrada);
    entrada.st = st;
    entrada.imagen = std::make_shared<const Imagen>(construye(std::move(bytes)));
    return entrada.imagen;
  }

 private:
  struct Entrada {
    struct stat st {};
    std::shared_ptr<const Imagen> imagen;
  };

  static std::shared_ptr<const Imagen> falla(Entrada& entrada) {
    entrada.imagen.reset();
    return nullptr;
  }

  static bool mismo(const struct stat& a, const struct stat& b) {
    // The mode too: a file made unreadable must fail the next lookup.
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino && a.st_size == b.st_size &&
           a.st_mode == b.st_mode && a.st_mtim.tv_sec == b.st_mtim.tv_sec &&
           a.st_mtim.tv_nsec == b.st_mtim.tv_nsec;
  }

  std::size_t limite_;
  VigiaFicheros* vigia_;
  std::map<std::string, Entrada> entradas_;
};

}  // namespace zuk
