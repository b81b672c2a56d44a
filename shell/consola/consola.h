// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The console front end: Vexo in the terminal, beside the desktop's Escritorio. It owns
// what a terminal run needs: Spanish morphology, the console's platform and no screen,
// the network transport, the core with its session and conversation, and, while the
// conversation runs, the remote input listener and the loop that reads standard input.
//
//   standard input ──► BucleConsola ──► Conversacion ──► the core ──► escrituras ──► stdout
//   127.0.0.1 ──► EscuchaRemota ──► Conversacion
//   LematizadorHunspell ──► Nucleo::ponLematizador ──► the engine and the concept store
//
// Members are built in the order they depend on each other and destroyed the other way
// round: the morphology, the platform and the transport, then the core that holds
// them, then the session and the conversation over the core.
#include <cstdint>
#include <optional>
#include <string>

#include "dialogue/pantalla.h"
#include "engine/aleatorio.h"
#include "services/configuracion_servicios.h"
#include "services/conversacion.h"
#include "services/nucleo.h"
#include "services/sesion.h"
#include "shell/consola/plataforma_consola.h"
#include "shell/morfologia/lematizador_hunspell.h"
#include "shell/red/transporte_red.h"

namespace zuk {

class Consola {
 public:
  // dirdatos: the data directory, which the core works in. REQUIRES: a
  // QCoreApplication exists.
  Consola(const std::string& dirdatos, Aleatorio& aleatorio, ConfiguracionServicios servicios);

  // How the conversation was asked for.
  struct Arranque {
    bool traza = false;                    // every engine call's trace on standard error
    std::optional<std::uint16_t> escucha;  // the remote input path's port, when asked for
    bool pedida = true;                    // --consola; else there was no display
  };
  // The conversation, from taking the data directory to the shutdown. The exit status:
  // 0; 1 when the directory is another Zuk's, the port cannot be had or what was learned
  // could not be saved.
  int ejecuta(const Arranque& como);
  // --estadisticas: the settings and knowledge loaded, the five counters and the version
  // printed, nothing saved. The exit status, 0.
  int muestraEstadisticas();

 private:
  // Built for a conversation only: the statistics need no morphology. It outlives the
  // core; its dictionary loads once the persona has greeted, and a line that comes
  // before the load has ended waits for it.
  std::optional<LematizadorHunspell> lematizador_;
  PlataformaConsola sistema_;
  SinPantalla pantalla_;
  TransporteRed transporte_;
  Nucleo nucleo_;
  Sesion sesion_;
  Conversacion conversacion_;
};

}  // namespace zuk
