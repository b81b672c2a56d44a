// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the console's platform and the desktop's have alike: the close hook, the way
// back to the UI thread, the clock in the persona's words, the desktop's keyring (asked
// without waiting) and notices on standard error. Each front end's platform derives
// from it and adds what it can show: the console a terminal's little, the desktop its
// windows.
#include <QObject>
#include <functional>

#include "dialogue/sistema.h"
#include "services/plataforma_servicios.h"
#include "shell/fecha_hora.h"
#include "shell/llavero.h"

namespace zuk {

class PlataformaComun : public Sistema, public PlataformaServicios {
 public:
  // cierra ends the program. Connected once the core and its session exist, built after
  // this platform and gone before it.
  void conecta(std::function<void()> cierra) { cierra_ = std::move(cierra); }

  void cierra() override;
  std::string horaLarga() override { return fechaHora_.horaLarga(); }
  std::string fechaCorta() override { return fechaHora_.fechaCorta(); }
  // The password is keyed by the data directory, so two installs keep their own.
  void leeClavePop(std::string_view dirdatos,
                   std::function<void(RespuestaLlavero, std::string)> alLeer) override;
  void guardaClavePop(std::string_view dirdatos, std::string_view clave,
                      std::function<void(RespuestaLlavero)> alGuardar) override;
  // "zuk: " and the notice on standard error.
  void avisa(std::string_view mensaje) override;
  // Deliveries through the event loop, in the UI thread.
  void entrega(std::function<void()> tarea) override;

 protected:
  PlataformaComun() = default;

 private:
  std::function<void()> cierra_;
  Llavero llavero_;
  FechaHora fechaHora_;
  QObject contexto_;  // deliveries run in its thread, the UI thread
};

}  // namespace zuk
