// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the network services ask of the front end besides the dialogue's platform: the
// mail indicators, the new-version label, the banner, the information window's line, the
// upload's confirmation, and the one way back to the UI thread. The desktop shows them;
// the console has no windows and keeps only what a terminal can do.
#include <functional>
#include <string_view>

namespace zuk {

class PlataformaServicios {
 public:
  virtual ~PlataformaServicios() = default;
  // Runs the task on the UI thread, later, as one event; callable from any thread.
  virtual void entrega(std::function<void()> tarea) = 0;
  // The third field of the status line and the minimised bar's sicorr / nocorr.
  virtual void indicadorCorreo(bool conCorreo) = 0;
  // lblnueva, "Nueva versión!": shown or hidden.
  virtual void muestraNuevaVersion(bool visible) = 0;
  // Shows the banner and lets it navigate to the address.
  virtual void muestraAnuncio(std::string_view direccion) = 0;
  // The caption of Tinf's lblinf, the scrolling information line.
  virtual void textoInformacion(std::string_view texto) = 0;
  // A Yes/No question; the answer reaches the callback later, on the UI thread.
  virtual void confirma(std::string_view pregunta, std::function<void(bool)> respuesta) = 0;
};

}  // namespace zuk
