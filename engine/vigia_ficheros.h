// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Whether a file may have changed, known without a system call per question.
//
// One inotify descriptor watches each file asked about (its content, or only that it is
// still the same file) and every directory on its path (for the name being removed,
// replaced or created again). revisa reads what happened since the last time: one read,
// once per user line, stands for the stat every lookup and every log line would
// otherwise need. Where inotify cannot answer (no descriptor, a watch refused, a
// symbolic link, its queue overflowing) the answer is "may have changed", and the caller
// looks at the file itself as it would without a watcher.
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

namespace zuk {

class VigiaFicheros {
 public:
  VigiaFicheros();
  ~VigiaFicheros();
  VigiaFicheros(const VigiaFicheros&) = delete;
  VigiaFicheros& operator=(const VigiaFicheros&) = delete;

  // Collects what happened to the watched files since the last call; nothing once the
  // owner reads through its event loop.
  void revisa();

  // For an owner with an event loop: from now on revisa() reads nothing, and the owner
  // calls leeAhora() whenever descriptor() is readable, so that a line with nothing to
  // report costs no system call. descriptor() is -1 where inotify is not to be had.
  int descriptor() const { return fd_; }
  void porEventos() { porEventos_ = true; }
  void leeAhora();

  // False only when ruta is watched and nothing has touched it since vigila(ruta).
  bool puedeHaberCambiado(const std::string& ruta) const;

  // Starts, or starts again, watching ruta: its content too when contenido is true,
  // otherwise only its being removed or replaced. Call it before looking at the file,
  // so that whatever happens after is seen. A file that does not exist stays "may have
  // changed" until it does.
  void vigila(const std::string& ruta, bool contenido);

 private:
  // What a watch descriptor stands for: a watched file itself (nombre empty), or a
  // directory on its path, where only events about the name nombre count.
  struct Interes {
    std::string ruta;
    std::string nombre;
  };
  struct Estado {
    bool sucio = true;
    bool rastreable = true;  // false once inotify cannot follow this path
    std::vector<int> watches;
  };

  void marca(const std::string& ruta);
  void olvida(const std::string& ruta, Estado& e);
  bool anade(const std::string& camino, unsigned mascara, Interes interes, Estado& e);
  void atiende(int wd, unsigned mascara, const char* nombre);

  int fd_ = -1;
  bool porEventos_ = false;
  std::map<std::string, Estado> ficheros_;
  std::unordered_map<int, std::vector<Interes>> interesados_;
};

}  // namespace zuk
