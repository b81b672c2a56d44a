// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The desktop front end: Vexo's own window and the windows around it, the platform
// they give the core, the core with its session and conversation, and the main
// window's timers.
//
//   txtentrada Enter  -> Conversacion::txtentradaKeyPress -> ... -> escribecad -> transcript
//   tmrescribe 30 ms  -> Transcripcion::tmrescribeTimer -> the character -> salidareal
//   timercaras        -> an idle face;  tuno 1 s -> minimised output;  TPorta 500 ms -> clipboard
//   correo 60 s       -> the periodic mail check;  timscrll 200 ms -> the information line
//   hot spots         -> statistics, help, about, save and open, the maker's page, close,
//                        the configuration panel, minimised mode
//   tray              -> the product's page, close
//
//   LematizadorHunspell -> Nucleo::ponLematizador -> the engine and the concept store
//
// Members are built in the order they depend on each other and destroyed the other
// way round: the windows, then the platform that shows into them and the network
// transport, then the core that holds both with its session and conversation, then the
// windows that read the core.
#include <QTimer>
#include <functional>
#include <memory>

#include "services/configuracion_servicios.h"
#include "services/conversacion.h"
#include "services/nucleo.h"
#include "services/sesion.h"
#include "shell/configuracion/panel_configuracion.h"
#include "shell/escritorio/dialogos_conversacion.h"
#include "shell/escritorio/pantalla_escritorio.h"
#include "shell/escritorio/sistema_escritorio.h"
#include "shell/escritorio/ventana_principal.h"
#include "shell/fondo/fondo_escritorio.h"
#include "shell/morfologia/lematizador_hunspell.h"
#include "shell/red/transporte_red.h"
#include "shell/segundo_plano/bandeja.h"
#include "shell/segundo_plano/barra_entrada.h"
#include "shell/segundo_plano/modo_minimizado.h"
#include "shell/segundo_plano/ventana_salida.h"
#include "shell/ventanas/presentacion.h"
#include "shell/ventanas/tira_carga.h"
#include "shell/ventanas/ventana_acerca.h"
#include "shell/ventanas/ventana_ayuda.h"
#include "shell/ventanas/ventana_estadisticas.h"
#include "shell/ventanas/ventana_informacion.h"
#include "shell/ventanas/ventana_motor.h"

namespace zuk {

class Escritorio {
 public:
  // dirdatos: the data directory, which the core works in.
  Escritorio(const std::string& dirdatos, Aleatorio& aleatorio, ConfiguracionServicios servicios);
  Escritorio(const Escritorio&) = delete;
  Escritorio& operator=(const Escritorio&) = delete;

  // Start-up behind the splash (when there is one): the loading strip while the
  // knowledge loads, the greeting, the banner hidden, the wallpaper rotated when
  // "Rotar en el arranque" is on, the timers started, the tray icon and the main
  // window shown; with motor, the engine's test window too, which is built only then;
  // with primeraVez, a note in the transcript says where the data are kept. alCargar runs
  // once the knowledge is in and before any window is shown.
  struct Arranque {
    bool motor = false;
    bool primeraVez = false;
  };
  void arranca(TSplashForm* presentacion, Arranque como,
               const std::function<void()>& alCargar = {});

  TForm1& form1() { return form1_; }
  Nucleo& nucleo() { return nucleo_; }
  Sesion& sesion() { return sesion_; }
  Conversacion& conversacion() { return conversacion_; }
  // The windows no start shows, each built when first asked for.
  Test& estadisticas();
  Tinf& informacion() { return inf_; }
  Tfrmayuda& ayuda();
  Tfrmacerca& acerca();
  // The engine's test window, or nullptr when the start did not ask for it.
  VentanaMotor* formmotor() { return motor_.get(); }
  TForm2& carga() { return tira_; }
  DialogosConversacion& dialogos() { return dialogos_; }
  Tfrmconfig& config();
  Tfrmentrada& entrada() { return entrada_; }
  Tfrmsalida& salida() { return salida_; }
  ModoMinimizado& minimizado() { return minimizado_; }
  Bandeja& bandeja() { return bandeja_; }

  // The main window's timers' handlers, which its timers (tmrescribe, timercaras, tuno,
  // TPorta, children of the main window) call.
  void tmrescribeTimer();
  void timercarasTimer();

 private:
  void refrescaEstadisticas();
  void conectaVentana();
  void conectaZonas();
  // A page or a mail link of the windows, opened as an address; a failure is said.
  void abreEnlace(std::string_view direccion);
  void conectaTemporizadores();
  void conectaSegundoPlano();
  // Builds the engine's test window and shows it.
  void muestraMotor();
  // cambiafondo: one of the five wallpapers, drawn at random, to the desktop.
  void cambiafondo();
  void apartaAyuda();
  // The persona's name on the main window's name plate, as loaded or as the panel left it.
  void muestraNombrebot();
  void Label10Click();
  void Label13Click();
  void Label16Click();

  ConfiguracionServicios servicios_;
  // Loaded once the windows show; a line typed before it is in knows its words only as
  // written, and never waits for it.
  LematizadorHunspell lematizador_;
  TForm1 form1_;
  Tinf inf_;
  Tfrmsalida salida_;
  Tfrmentrada entrada_;
  SistemaEscritorio sistema_;
  PantallaEscritorio pantalla_;
  TransporteRed transporte_;
  Nucleo nucleo_;
  Sesion sesion_;
  Conversacion conversacion_;
  std::unique_ptr<Test> est_;
  std::unique_ptr<VentanaMotor> motor_;
  std::unique_ptr<Tfrmacerca> acerca_;
  TForm2 tira_;
  std::unique_ptr<Tfrmayuda> ayuda_;
  DialogosConversacion dialogos_;
  FondoEscritorio fondo_;
  std::unique_ptr<Tfrmconfig> config_;
  ModoMinimizado minimizado_;
  Bandeja bandeja_;
  QTimer* tmrescribe_;
  QTimer* timercaras_;
  QTimer* tuno_;
  QTimer* TPorta_;
  QTimer* correo_;
  QTimer* timscrll_;
};

}  // namespace zuk
