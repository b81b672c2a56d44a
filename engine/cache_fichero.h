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
    Leido leido = lee(ruta, limite_, construye, entrada.imagen ? &entrada.st : nullptr);
    if (!leido.imagen && !leido.igual) return falla(entrada);
    if (leido.igual) return entrada.imagen;
    entrada = std::move(leido);
    return entrada.imagen;
  }

  // A file read and built ahead, with the state it was read in: what lee gives.
  struct Leido {
    struct stat st {};
    std::shared_ptr<const Imagen> imagen;
    bool igual = false;  // the file is the one already held: nothing was read
  };

  // Reads and builds the file's image, touching nothing of any cache, so that it can run
  // on another thread; actual, when given, is the state of the image already held. An
  // empty image when the file cannot be had.
  template <class Construye>
  static Leido lee(const std::string& ruta, std::size_t limite, Construye&& construye,
                   const struct stat* actual = nullptr) {
    Leido leido;
    int error = 0;
    const int fd = abreFicheroNormal(ruta, error);
    if (fd < 0) return leido;
    if (::fstat(fd, &leido.st) != 0) {
      ::close(fd);
      return leido;
    }
    if (actual && mismo(*actual, leido.st)) {
      ::close(fd);
      leido.igual = true;
      return leido;
    }
    std::string bytes;
    // Read into room of the file's size: no copying as it grows.
    if (leido.st.st_size > 0) {
      bytes.reserve(std::min(static_cast<std::size_t>(leido.st.st_size), limite));
    }
    const bool bien = leeDescriptor(fd, bytes, limite) == 0;
    ::close(fd);
    if (bien) leido.imagen = std::make_shared<const Imagen>(construye(std::move(bytes)));
    return leido;
  }

  // Takes an image read ahead by lee for the path not looked up yet; the next lookup
  // checks it against the file as any held image is.
  void acepta(const std::string& ruta, Leido leido) {
    auto& entrada = entradas_[ruta];
    if (!entrada.imagen && leido.imagen) entrada = std::move(leido);
  }

 private:
  using Entrada = Leido;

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
