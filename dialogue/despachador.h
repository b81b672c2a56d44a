// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The input dispatcher: every line that reaches the persona passes through motor.
//
//   main box / minimised bar / clipboard -> echo into the transcript (and the log)
//     -> motor: command mode, search words, explanation, name, time and date
//     -> otherwise TFormmotor::Motor
//
// The three input paths are operations here, so the windows only forward lines.
#include <string>
#include <string_view>

#include "dialogue/estado_busqueda.h"
#include "dialogue/observadores.h"
#include "dialogue/opciones.h"
#include "dialogue/ordenes.h"
#include "dialogue/plataforma.h"
#include "dialogue/registro.h"
#include "dialogue/salida_respuestas.h"
#include "dialogue/transcripcion.h"
#include "engine/motor.h"
#include "engine/vigia_ficheros.h"
#include "knowledge/conocimiento.h"

namespace zuk {

// A line longer than this is not dispatched: the persona asks for a shorter one.
inline constexpr std::size_t kMaxLinea = 4096;

class Despachador {
 public:
  struct Partes {
    Nombres& nombres;  // nombreusuario is changed by the name capture
    Aprendizaje& aprendizaje;
    EstadoBusqueda& busqueda;
    const Opciones& opciones;
    Plataforma plataforma;
    Transcripcion& transcripcion;
    Registro& registro;
    SalidaRespuestas& salida;
    Conocimiento& conocimiento;
    TFormmotor& motor;
    Ordenes& ordenes;
    // Told the trace of every engine call the dispatcher makes.
    const Observadores<Traza>& trazas;
    VigiaFicheros& vigia;  // asked once per line what happened to the files
  };
  explicit Despachador(Partes partes) : p_(partes) {}

  // The Enter key in the main input box txtentrada. A line the input cut short
  // (cortada) is answered as too long, whatever is left of it.
  void txtentradaKeyPress(std::string_view texto, bool cortada = false);
  // The Enter key in the minimised input bar txtentradamin.
  void txtentradaminKeyPress(std::string_view texto);
  // A tick of TPorta (500 ms): a new clipboard text is taken as a line.
  void TPortaTimer();
  // A line from the remote input path: echoed like a typed one, never logged.
  void entradaRemota(std::string_view texto);

  // Dispatches one line already echoed by its input path.
  void motor(std::string_view linea);

  // Command mode: the persona's name alone makes the next line a command.
  bool modoorden() const { return modoorden_; }
  // Start-up: out of command mode.
  void reinicia() { modoorden_ = false; }

 private:
  // Echoes the line of the user, then dispatches it.
  void entrada(std::string_view texto, bool estadistica, bool log, bool cortada = false);
  void despacha(std::string_view linea);
  // The branches after the modes: the name, the user's name, the time and date, else
  // the engine. prueba is t without its inverted signs.
  // A line said to the persona: the awaited explanation, or a line to answer.
  void conversa(const std::string& t, const std::string& prueba);
  void contesta(const std::string& t, const std::string& prueba);
  std::string nombreDicho(const std::string& t) const;
  void demasiadoLarga();
  void guardaExplicacion(const std::string& t);

  Partes p_;
  bool modoorden_ = false;
};

// The line with every control byte turned into a blank: keeps the stored files' lines
// whole whatever arrives.
std::string limpiaControl(std::string_view texto);

}  // namespace zuk
