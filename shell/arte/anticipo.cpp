// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/arte/anticipo.h"

#include <fontconfig/fontconfig.h>

#include <future>
#include <map>
#include <mutex>
#include <tuple>

#include "shell/arte/arte.h"

namespace zuk::arte {
namespace {

using Clave = std::tuple<QString, int, int, qreal>;

Clave clave(const QString& nombre, QSize tamano, qreal dpr) {
  return {nombre, tamano.width(), tamano.height(), dpr};
}

// Futures of std::async wait for their thread when destroyed: one left untaken is
// finished by the end of the process, never abandoned half drawn.
struct Anticipadas {
  std::mutex mutex;
  std::map<Clave, std::future<QImage>> imagenes;
  std::future<void> fuentes;
};

Anticipadas& anticipadas() {
  static Anticipadas a;
  return a;
}

}  // namespace

void anticipaFuentes() {
  Anticipadas& a = anticipadas();
  std::lock_guard bloqueo(a.mutex);
  // fontconfig reads its configuration and caches once per process, by whichever thread
  // comes first (it is thread-safe); Qt's font database starts from them.
  a.fuentes = std::async(std::launch::async, [] { FcInit(); });
}

void anticipa(const std::vector<Encargo>& encargos) {
  Anticipadas& a = anticipadas();
  std::lock_guard bloqueo(a.mutex);
  for (const Encargo& e : encargos) {
    a.imagenes.emplace(clave(e.nombre, e.tamano, e.dpr), std::async(std::launch::async, [e] {
                         return dibuja(e.nombre, e.tamano, e.dpr);
                       }));
  }
}

QImage recoge(const QString& nombre, QSize tamano, qreal dpr) {
  std::future<QImage> imagen;
  {
    Anticipadas& a = anticipadas();
    std::lock_guard bloqueo(a.mutex);
    const auto i = a.imagenes.find(clave(nombre, tamano, dpr));
    if (i == a.imagenes.end()) return {};
    imagen = std::move(i->second);
    a.imagenes.erase(i);
  }
  return imagen.get();
}

}  // namespace zuk::arte
