#pragma once
// One run of the companion, without windows: the dialogue state, the knowledge, the
// engine, the output writer, the dispatcher and the interpreter, wired together, with
// the start-up and shutdown sequence. The desktop and the console each own one Sesion
// and deliver to it lines, timer ticks and the close.
#include <functional>
#include <string>
#include <string_view>

#include "dialogue/despachador.h"
#include "dialogue/opciones.h"
#include "dialogue/plataforma.h"
#include "dialogue/registro.h"
#include "dialogue/salida_respuestas.h"
#include "dialogue/transcripcion.h"
#include "engine/aleatorio.h"
#include "engine/estado_dialogo.h"
#include "engine/motor.h"
#include "knowledge/conocimiento.h"
#include "services/configuracion_servicios.h"
#include "services/interprete.h"

namespace zuk {

class Sesion : private PropietarioMotor {
 public:
  Sesion(Plataforma& plataforma, Aleatorio& aleatorio, ConfiguracionServicios servicios);
  Sesion(const Sesion&) = delete;
  Sesion& operator=(const Sesion&) = delete;

  // Start-up in the current directory: dic.zuk written, settings and knowledge loaded
  // (progress 10..100), the update check started, the generator re-seeded, the
  // transcript's header, the persona's greeting, the modes reset. Problems are reported
  // through the platform and start-up goes on.
  void arranca(const std::function<void(int)>& progreso = {});
  // Shutdown: settings and knowledge saved, dic.zuk removed. Runs once, however many
  // ways out call it.
  void cierra();
  bool cerrada() const { return cerrada_; }

  // Called with the trace of every engine call, the greeting's included.
  void alTrazar(std::function<void(const Traza&)> observador);

  EstadoDialogo& estado() { return estado_; }
  Opciones& opciones() { return opciones_; }
  Transcripcion& transcripcion() { return transcripcion_; }
  SalidaRespuestas& salida() { return salida_; }
  Despachador& despachador() { return despachador_; }
  Conocimiento& conocimiento() { return conocimiento_; }
  TFormmotor& formmotor() { return motor_; }
  Interprete& interprete() { return interprete_; }
  Aleatorio& aleatorio() { return aleatorio_; }
  const ConfiguracionServicios& servicios() const { return servicios_; }

 private:
  bool buscaconcepto(std::string_view clave) override;
  void aalmacenacad(std::string_view texto) override;
  void asimila(std::string_view texto) override;
  void sacatema() override;
  void escribecad(std::string_view texto) override;
  void sacadic();

  Plataforma& plataforma_;
  Aleatorio& aleatorio_;
  ConfiguracionServicios servicios_;
  EstadoDialogo estado_;
  Opciones opciones_;
  Transcripcion transcripcion_;
  VigiaFicheros vigia_;
  Registro registro_;
  SalidaRespuestas salida_;
  Conocimiento conocimiento_;
  TFormmotor motor_;
  Interprete interprete_;
  Despachador despachador_;
  std::function<void(const Traza&)> traza_;
  bool cerrada_ = false;
};

}  // namespace zuk
