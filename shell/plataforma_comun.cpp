// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/plataforma_comun.h"

#include <iostream>

#include "engine/cp1252.h"

namespace zuk {

// Closes the program through the hook that conecta stored, queues work for the UI thread, and
// converts the password and notices between Windows-1252 and UTF-8 on their way to the keyring or
// standard error.
void PlataformaComun::cierra() {
  if (cierra_) cierra_();
}

void PlataformaComun::entrega(std::function<void()> tarea) {
  // Queued even when called from the UI thread itself, so tarea never runs inside this call.
  QMetaObject::invokeMethod(&contexto_, std::move(tarea), Qt::QueuedConnection);
}

void PlataformaComun::leeClavePop(std::string_view dirdatos,
                                  std::function<void(RespuestaLlavero, std::string)> alLeer) {
  llavero_.lee("pop3:" + aUtf8(dirdatos),
               [alLeer = std::move(alLeer)](RespuestaLlavero r, const std::string& clave) {
                 alLeer(r, desdeUtf8(clave));
               });
}

void PlataformaComun::guardaClavePop(std::string_view dirdatos, std::string_view clave,
                                     std::function<void(RespuestaLlavero)> alGuardar) {
  llavero_.guarda("pop3:" + aUtf8(dirdatos), aUtf8(clave), std::move(alGuardar));
}

void PlataformaComun::avisa(std::string_view mensaje) {
  std::cerr << "zuk: " << aUtf8Visible(mensaje) << std::endl;
}

}  // namespace zuk
