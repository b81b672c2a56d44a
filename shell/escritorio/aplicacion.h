// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The desktop program from its start to its end: the X11 platform preferred, the
// splash, the windows, the start-up behind the loading strip, the message loop, the
// shutdown.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/aleatorio.h"
#include "services/configuracion_servicios.h"

namespace zuk {

// Before the application object: whether there is a screen to open windows on, and the
// platform to use (the user's QT_QPA_PLATFORM, when there is a screen). The X11 platform (XWayland
// on a Wayland session) when an X server answers at DISPLAY and the user chose no platform, because
// shaped windows, placement and always-on-top need it; else a Wayland session, where Qt takes what
// there is, without its notes on what that platform cannot do. False when neither is there (a
// DISPLAY nothing answers at included): the conversation goes to the terminal.
bool eligePlataformaGrafica();

// Before the application object too, once the desktop is chosen: fontconfig's set-up
// starts on a worker thread (anticipo.h) while the application connects to the display.
void anticipaEscritorio();

// Runs the desktop conversation on the data directory dirdatos, once it has taken the
// directory (a message box and standard error say so when another Zuk holds it).
// REQUIRES: a QApplication exists. Returns the exit status.
struct ArranqueEscritorio {
  std::string dirdatos;
  bool motor = false;                    // the engine's test window too
  std::optional<std::uint16_t> escucha;  // the remote input path's port, when asked for
  bool primeraVez = false;               // the data directory was made for this start
};
int ejecutaEscritorio(const ArranqueEscritorio& arranque, Aleatorio& aleatorio,
                      ConfiguracionServicios servicios);

// A failure before the windows exist, in a message box that waits for its answer.
void errorDeArranque(const std::string& mensajeUtf8);

}  // namespace zuk
