// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One run of the companion, without windows: the dialogue state, the knowledge, the
// engine, the output writer, the dispatcher and the interpreter, wired together, with
// the start-up and shutdown sequence. The desktop and the console each own one Sesion,
// constructed after their platform and destroyed before it.
//
//   front end ── lines, ticks, results, close ──► Sesion ──► Sistema, Pantalla
//             ◄── transcript, statistics, state ──┘  ├──► escrituras, trazas
//   network outcomes (UI thread) ◄── Transporte ◄───┘  └──► PlataformaServicios
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "dialogue/despachador.h"
#include "dialogue/estado_busqueda.h"
#include "dialogue/observadores.h"
#include "dialogue/opciones.h"
#include "dialogue/plataforma.h"
#include "dialogue/registro.h"
#include "dialogue/salida_respuestas.h"
#include "dialogue/transcripcion.h"
#include "engine/aleatorio.h"
#include "engine/aprendizaje.h"
#include "engine/diccionario.h"
#include "engine/motor.h"
#include "engine/vigia_ficheros.h"
#include "knowledge/ajustes.h"
#include "knowledge/conocimiento.h"
#include "knowledge/estadisticas.h"
#include "services/aviso_actualizacion.h"
#include "services/busqueda_web.h"
#include "services/comprobacion_correo.h"
#include "services/configuracion_servicios.h"
#include "services/envio_datos.h"
#include "services/estado_correo.h"
#include "services/interprete.h"
#include "services/plataforma_servicios.h"
#include "services/transporte.h"

namespace zuk {

// The front end's doors to the network: what the services show and how outcomes come
// back to the UI thread, and the transport. Both outlive the session.
struct PuertasRed {
  PlataformaServicios& plataforma;
  Transporte& transporte;
};

class Sesion : private PropietarioMotor {
 public:
  // dirdatos is the data directory, resolved once by the program: it holds bot.qzml,
  // zuk.ini, log.zuk and, while the session runs, dic.zuk.
  Sesion(std::string dirdatos, Plataforma plataforma, Aleatorio& aleatorio,
         ConfiguracionServicios servicios, PuertasRed red);
  Sesion(const Sesion&) = delete;
  Sesion& operator=(const Sesion&) = delete;

  // --- What a front end feeds ------------------------------------------------------
  // Start-up in the data directory: dic.zuk written, settings and knowledge loaded
  // (progress 10..100), the update check started, the generator re-seeded, the
  // transcript's header, the persona's greeting, the modes reset. Problems are reported
  // through the platform and start-up goes on.
  void arranca(const std::function<void(int)>& progreso = {});
  // Only the settings and the knowledge, for a look at the statistics without a
  // conversation; returns the empty text or why they could not be read.
  std::string cargadatos();
  // Shutdown: settings and knowledge saved, dic.zuk removed. Runs once, however many
  // ways out call it. Before start-up has loaded the knowledge whole nothing is saved.
  void cierra();
  bool cerrada() const { return cerrada_; }
  // After the shutdown: the settings and knowledge could not be saved (and the user was
  // told why), so the program must not end as if all went well.
  bool guardadoFallido() const { return guardadoFallido_; }

  // The three input paths: the main box, the minimised bar, and the clipboard's tick.
  // A line its input path cut short (cortada) is answered as too long.
  void txtentradaKeyPress(std::string_view texto, bool cortada = false) {
    despachador_.txtentradaKeyPress(texto, cortada);
  }
  void txtentradaminKeyPress(std::string_view texto) { despachador_.txtentradaminKeyPress(texto); }
  void TPortaTimer() { despachador_.TPortaTimer(); }
  // The display's typing tick: the character it typed, or nothing.
  std::optional<char> tmrescribeTimer() { return transcripcion_.tmrescribeTimer(); }
  // The minimised output's countdown, every second.
  void tunoTimer() { salida_.tunoTimer(); }
  // The idle-face tick; returns the next interval in milliseconds.
  int timercarasTimer() { return salida_.timercarasTimer(aleatorio_); }
  // The periodic mail check's tick, every 60 s.
  void correoTimer() { miracorreo_.correoTimer(); }
  // The information window's scroll, every 200 ms.
  void timscrllTimer() { aviso_.timscrllTimer(); }
  // A click on "Nueva versión!", and on the statistics window's "Enviar datos".
  void lblnuevaClick() { aviso_.lblnuevaClick(); }
  void Label20Click() { envio_.Label20Click(); }
  // A line of the remote input path: echoed and dispatched, never logged; the last reply
  // written meanwhile, empty when none.
  std::string entradaRemota(std::string_view linea);
  // A reply that an outside service composed (a mail check, a search): written through
  // the output writer like any other.
  void escribecad(std::string_view texto) override { salida_.escribecad(texto); }
  // Spanish morphology for the engine and the concept store; nullptr (the default) knows
  // a word only as written. Not owned: it must outlive the session.
  void ponLematizador(const Lematizador* lematizador);
  // The engine's test window: one engine call on its own, traced like the others.
  ResultadoMotor Motor(std::string_view linea, std::string_view usuario);
  // Minimised mode: "segundo" on entering it, "primer" on returning.
  void ponPlano(std::string_view plano) { salida_.ponPlano(plano); }
  // For a front end without a display, which shows every line as it is written (the
  // console): the transcript keeps only its most recent lines.
  void sinPantalla() { transcripcion_.conservaSoloLaCola(); }
  // The watcher of the files, for a front end that hands it to its event loop.
  VigiaFicheros& vigia() { return vigia_; }
  // The main window's voice and clipboard switches.
  Opciones& opciones() { return opciones_; }
  // The settings of zuk.ini, which the configuration panel shows and changes; saved at
  // shutdown.
  Ajustes& ajustes() { return ajustes_; }
  // After the configuration panel stored its fields: a changed POP3 password goes to
  // the keyring now, without waiting for it (Conocimiento::guardaClavePop).
  void guardaClavePop() { conocimiento_.guardaClavePop(); }
  // A note of the program's own in the transcript, which the persona does not say: "#"
  // and the text, typed out like the header line.
  void anota(std::string_view texto) { transcripcion_.anadeLinea("#" + std::string(texto)); }
  // The knowledge grid, whose wallpapers (column 8) and shortcuts (column 9) the
  // configuration panel edits, and the generator the wallpaper rotation draws from.
  Datafrase2& datafrase2() { return conocimiento_.datafrase2(); }
  Aleatorio& aleatorio() { return aleatorio_; }

  // --- What a front end reads ----------------------------------------------------
  const Transcripcion& transcripcion() const { return transcripcion_; }
  Estadisticas estadisticas() const { return conocimiento_.estadisticas(); }
  Estadisticas contadores() const { return conocimiento_.contadores(); }
  int experiencia() const { return conocimiento_.experiencia(); }
  const std::string& dirdatos() const { return dirdatos_; }
  // The persona's and the user's names, as loaded and as the name capture changes them.
  const Nombres& nombres() const { return ajustes_.nombres; }
  // Whether the next line is taken as a command ("Atento...").
  bool modoorden() const { return despachador_.modoorden(); }
  // A mail check, a search or an upload is under way: its outcome is still to be said.
  // Each ends within the services' time limit.
  bool resultadosPendientes() const {
    return miracorreo_.enCurso() || buscador_.enCurso() || envio_.enCurso();
  }
  // Told every persona line added to the transcript, and every engine call's trace.
  Observadores<std::string>& escrituras() { return salida_.escrituras(); }
  Observadores<Traza>& trazas() { return trazas_; }

 protected:
  // The wired parts, for a subclass that drives one directly (the tests do); a front
  // end goes through the operations above.
  struct Partes {
    Ajustes& ajustes;
    Aprendizaje& aprendizaje;
    EstadoBusqueda& busqueda;
    EstadoCorreo& correo;
    SalidaRespuestas& salida;
    Despachador& despachador;
    Conocimiento& conocimiento;
    Interprete& interprete;
    ComprobacionCorreo& miracorreo;
    BusquedaWeb& buscador;
    AvisoActualizacion& aviso;
    EnvioDatos& envio;
  };
  Partes partes() {
    return {ajustes_,      aprendizaje_, busqueda_,   correo_,   salida_, despachador_,
            conocimiento_, interprete_,  miracorreo_, buscador_, aviso_,  envio_};
  }

 private:
  bool buscaconcepto(std::string_view clave) override;
  void aalmacenacad(std::string_view texto) override;
  void asimila(std::string_view texto) override;
  void sacatema() override;
  std::string rutaDic() const;
  void sacadic();
  void revisaPatrones();

  Plataforma plataforma_;
  Aleatorio& aleatorio_;
  ConfiguracionServicios servicios_;
  const std::string dirdatos_;
  // The shared state, each part written where its header says.
  Ajustes ajustes_;
  Aprendizaje aprendizaje_;
  EstadoBusqueda busqueda_;
  EstadoCorreo correo_;
  Opciones opciones_;
  Transcripcion transcripcion_;
  VigiaFicheros vigia_;      // asked once per line what happened to the files
  Diccionario diccionario_;  // one image for the engine and the interpreter
  Registro registro_;
  SalidaRespuestas salida_;
  Conocimiento conocimiento_;
  TFormmotor motor_;
  ComprobacionCorreo miracorreo_;
  BusquedaWeb buscador_;
  AvisoActualizacion aviso_;
  EnvioDatos envio_;
  Interprete interprete_;
  Observadores<Traza> trazas_;
  Despachador despachador_;
  bool cerrada_ = false;
  bool cargada_ = false;  // start-up loaded the settings and knowledge
  bool guardadoFallido_ = false;
};

}  // namespace zuk
