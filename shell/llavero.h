// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The desktop's keyring, through QtKeychain: where the POP3 password lives when a
// keyring service answers. Nothing here waits: each request runs as a QtKeychain job
// and its answer comes back through the event loop, once; a job that has not ended
// after a few seconds counts as "no keyring" (it is left to end on its own). Without
// a D-Bus session bus there is no keyring to ask, and none is started.
#include <QObject>
#include <functional>
#include <string>
#include <string_view>

#include "knowledge/plataforma_conocimiento.h"

namespace zuk {

class Llavero {
 public:
  Llavero() = default;
  Llavero(const Llavero&) = delete;
  Llavero& operator=(const Llavero&) = delete;

  // The secret stored under the key (UTF-8) goes to alLeer with hecho.
  void lee(std::string_view clave, std::function<void(RespuestaLlavero, std::string)> alLeer);
  // Stores the secret under the key; an empty secret removes the entry.
  void guarda(std::string_view clave, std::string_view secreto,
              std::function<void(RespuestaLlavero)> alGuardar);

 private:
  QObject contexto_;  // answers are delivered while it lives
};

}  // namespace zuk
