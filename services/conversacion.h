// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What every front end does with the core while a conversation runs, whatever its
// windows: lines in from the user and from the remote input path, the periodic mail
// check, and what it reads back: the transcript, the names, every persona line and
// every engine call as they come, whether outcomes are still under way. The console,
// the remote input listener and the desktop go through it; what only the desktop's
// windows do (the minimised bar, the clipboard, the typing and face ticks, the panel)
// the desktop asks of the core's parts itself.
//
//   line ──► txtentradaKeyPress / entradaRemota ──► Despachador ──► ... ──► escribecad
//   escrituras ◄── every persona line        trazas ◄── every engine call
#include <string>
#include <string_view>

#include "services/nucleo.h"
#include "services/sesion.h"

namespace zuk {

class Conversacion {
 public:
  // Both must outlive the conversation.
  Conversacion(Nucleo& nucleo, const Sesion& sesion) : n_(nucleo), sesion_(sesion) {}

  // A line of the main box (or the console's input). A line its input path cut short
  // (cortada) is answered as too long.
  void txtentradaKeyPress(std::string_view texto, bool cortada = false) {
    n_.despachador.txtentradaKeyPress(texto, cortada);
  }
  // From now on the remote input path listens: its lines enter no command mode, no
  // name capture and no log.
  void escuchaRemota() { n_.opciones.escuchaRemota = true; }
  // A line of the remote input path: echoed and dispatched, never logged; the last reply
  // written meanwhile, empty when none.
  std::string entradaRemota(std::string_view linea);
  // The periodic mail check's tick, every 60 s.
  void correoTimer() { n_.miracorreo.correoTimer(); }
  // A note of the program's own in the transcript, which the persona does not say: "#"
  // and the text, typed out like the header line.
  void anota(std::string_view texto) { n_.transcripcion.anadeLinea("#" + std::string(texto)); }

  // The session has shut down: nothing more is dispatched.
  bool cerrada() const { return sesion_.cerrada(); }
  // A mail check, a search or an upload is under way: its outcome is still to be said.
  // Each ends within the services' time limit.
  bool resultadosPendientes() const {
    return n_.miracorreo.enCurso() || n_.buscador.enCurso() || n_.envio.enCurso();
  }
  const Transcripcion& transcripcion() const { return n_.transcripcion; }
  // The persona's and the user's names, as loaded and as the name capture changes them.
  const Nombres& nombres() const { return n_.ajustes.nombres; }
  // Told every persona line added to the transcript, and every engine call's trace.
  Observadores<std::string>& escrituras() { return n_.salida.escrituras(); }
  Observadores<Traza>& trazas() { return n_.trazas; }
  // The watcher of the files, for a front end that hands it to its event loop.
  VigiaFicheros& vigia() { return n_.vigia; }

 private:
  Nucleo& n_;
  const Sesion& sesion_;
};

}  // namespace zuk
