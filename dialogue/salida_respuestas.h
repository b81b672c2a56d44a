// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The output writer: every reply of the persona, whoever composed it, leaves through
// escribecad. Repeat guard, faces, clipboard, speech, transcript line, minimised output
// window, log. The three timers that finish the picture on screen (typing, idle faces,
// hiding the minimised output) are ticks the front end delivers.
#include <functional>
#include <string>
#include <string_view>

#include "dialogue/observadores.h"
#include "dialogue/opciones.h"
#include "dialogue/plataforma.h"
#include "dialogue/registro.h"
#include "dialogue/salida_minimizada.h"
#include "dialogue/transcripcion.h"
#include "engine/aleatorio.h"
#include "knowledge/ajustes.h"
#include "knowledge/escritor.h"

namespace zuk {

class SalidaRespuestas : public Escritor {
 public:
  // saca picks a reply of a built-in set and writes it back through escribecad; the
  // repeat guard asks it for "[cambia.dat]".
  SalidaRespuestas(const Nombres& nombres, const Opciones& opciones, Plataforma plataforma,
                   Transcripcion& transcripcion, Registro& registro,
                   std::function<void(std::string_view)> saca);

  void escribecad(std::string_view texto) override;

  // Told every persona line added to the transcript ("Vexo > ...").
  Observadores<std::string>& escrituras() { return escrituras_; }

  // tuno, every second: counts esperasalida down and hides the minimised output at 0.
  void tunoTimer();
  // timercaras: brings an idle face forward; returns the next interval in milliseconds.
  int timercarasTimer(Aleatorio& aleatorio);

  // The previous reply, for the repeat guard.
  const std::string& salidaanterior() const { return salidaanterior_; }
  // The last reply put on the clipboard, which the clipboard input must not take back.
  const std::string& textoportapapeles() const { return textoportapapeles_; }
  const SalidaMinimizada& minimizada() const { return minimizada_; }
  // "segundo" on entering minimised mode, "primer" on leaving it.
  void ponPlano(std::string_view plano) { minimizada_.plano = plano; }

  // Seconds the minimised output stays up for a line of the given length.
  static int esperaPara(std::size_t longitud);

 private:
  const Nombres& nombres_;
  const Opciones& opciones_;
  Plataforma plataforma_;
  Transcripcion& transcripcion_;
  Registro& registro_;
  std::function<void(std::string_view)> saca_;
  Observadores<std::string> escrituras_;
  std::string salidaanterior_;
  std::string textoportapapeles_;
  SalidaMinimizada minimizada_;
  int reemplazos_ = 0;  // depth of the repeat guard's re-entry
};

}  // namespace zuk
