// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/plataforma_consola.h"

#include <iostream>

#include "engine/cp1252.h"
#include "shell/apertura.h"

namespace zuk {

// Carries out a terminal session's requests: opening goes to the functions of apertura.h, the time
// to fechaHora_ and the POP3 password to llavero_, with text turned into UTF-8 on the way out and
// a password read back into Windows-1252. Until conecta has stored the hook, cierra does nothing.
// Tasks given to entrega wait for the event loop, even those from the UI thread.
void PlataformaConsola::conecta(std::function<void()> cierra) { cierra_ = std::move(cierra); }

void PlataformaConsola::cierra() {
  if (cierra_) cierra_();
}

ResultadoApertura PlataformaConsola::abre(std::string_view destino) { return abreDestino(destino); }
ResultadoApertura PlataformaConsola::abreDireccion(std::string_view direccion) {
  return abreDireccionSegura(direccion);
}

void PlataformaConsola::entrega(std::function<void()> tarea) {
  QMetaObject::invokeMethod(&contexto_, std::move(tarea), Qt::QueuedConnection);
}

void PlataformaConsola::confirma(std::string_view, std::function<void(bool)> respuesta) {
  // Through the queue rather than at once, so the caller gets its no only after confirma has
  // returned.
  entrega([respuesta = std::move(respuesta)] { respuesta(false); });
}

std::string PlataformaConsola::horaLarga() { return fechaHora_.horaLarga(); }

std::string PlataformaConsola::fechaCorta() { return fechaHora_.fechaCorta(); }

// The password is keyed by the data directory, so two installs keep their own.
void PlataformaConsola::leeClavePop(std::string_view dirdatos,
                                    std::function<void(RespuestaLlavero, std::string)> alLeer) {
  llavero_.lee("pop3:" + aUtf8(dirdatos),
               [alLeer = std::move(alLeer)](RespuestaLlavero r, const std::string& clave) {
                 alLeer(r, desdeUtf8(clave));
               });
}

void PlataformaConsola::guardaClavePop(std::string_view dirdatos, std::string_view clave,
                                       std::function<void(RespuestaLlavero)> alGuardar) {
  // The key must be built as in leeClavePop, or the password would not be found again.
  llavero_.guarda("pop3:" + aUtf8(dirdatos), aUtf8(clave), std::move(alGuardar));
}

void PlataformaConsola::avisa(std::string_view mensaje) {
  std::cerr << "zuk: " << aUtf8Visible(mensaje) << std::endl;
}

void PlataformaConsola::error(std::string_view mensaje) {
  std::cerr << "Error: " << aUtf8Visible(mensaje) << std::endl;
}

}  // namespace zuk
