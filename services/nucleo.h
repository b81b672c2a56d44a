// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The core of one run, wired: the dialogue state, the knowledge, the engine, the output
// writer, the network services, the interpreter and the dispatcher, built in the order
// they depend on each other and destroyed the other way round. Nothing runs here: the
// session (sesion.h) brings the core up and down, a front end's conversation
// (conversacion.h) and its own windows drive the parts they need, and a test builds one
// and drives the part it tests. The parts are public for that; each is written where
// its header says. Constructed after the front end's platform and destroyed before it.
//
//   front end ── lines, ticks, clicks ──► despachador, salida, miracorreo, aviso, envio
//                                            │
//                               motor ◄──────┤──► interprete ──► buscador, miracorreo
//                                 │          ▼
//            (this, as the engine's owner) ──► salida ──► transcripcion, registro, Pantalla
//   network outcomes (UI thread) ◄── Transporte ◄── miracorreo, buscador, aviso, envio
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
// back to the UI thread, and the transport. Both outlive the core.
struct PuertasRed {
  PlataformaServicios& plataforma;
  Transporte& transporte;
};

class Nucleo : private PropietarioMotor {
 public:
  // dirdatos is the data directory, resolved once by the program: it holds bot.qzml,
  // zuk.ini, log.zuk and, while the session runs, dic.zuk.
  Nucleo(std::string dirdatos, Plataforma plataforma, Aleatorio& aleatorio,
         ConfiguracionServicios servicios, PuertasRed red);
  Nucleo(const Nucleo&) = delete;
  Nucleo& operator=(const Nucleo&) = delete;

  // One engine call on its own (the greeting, the engine's test window), traced like
  // the dispatcher's.
  ResultadoMotor Motor(std::string_view linea, std::string_view usuario);
  // Spanish morphology for the engine and the concept store; nullptr (the default) knows
  // a word only as written. Not owned: it must outlive the core.
  void ponLematizador(const Lematizador* lematizador);
  Plataforma plataforma;
  Aleatorio& aleatorio;
  const ConfiguracionServicios servicios;
  const std::string dirdatos;
  Ajustes ajustes;  // zuk.ini's settings, which the configuration panel changes
  Aprendizaje aprendizaje;
  EstadoBusqueda busqueda;
  EstadoCorreo correo;
  Opciones opciones;  // the voice and clipboard switches, the remote path's flag
  Transcripcion transcripcion;
  VigiaFicheros vigia;      // asked once per line what happened to the files
  Diccionario diccionario;  // one image for the engine and the interpreter
  Registro registro;
  SalidaRespuestas salida;
  Conocimiento conocimiento;
  TFormmotor motor;
  ComprobacionCorreo miracorreo;
  BusquedaWeb buscador;
  AvisoActualizacion aviso;
  EnvioDatos envio;
  Interprete interprete;
  Observadores<Traza> trazas;  // told every engine call's trace
  Despachador despachador;

 private:
  bool buscaconcepto(std::string_view clave) override;
  void aalmacenacad(std::string_view texto) override;
  void asimila(std::string_view texto) override;
  void sacatema() override;
  void escribecad(std::string_view texto) override { salida.escribecad(texto); }
};

}  // namespace zuk
