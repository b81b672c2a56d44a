// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the desktop's windows show of the conversation besides the display: the face
// and the status line of the main window, the minimised output window, the statistics
// window's counters.
#include <functional>

#include "dialogue/pantalla.h"
#include "shell/escritorio/ventana_principal.h"
#include "shell/segundo_plano/ventana_salida.h"

namespace zuk {

class PantallaEscritorio : public Pantalla {
 public:
  PantallaEscritorio(TForm1& ventana, Tfrmsalida& salida) : ventana_(ventana), salida_(salida) {}

  // What refreshes the statistics window, once it exists.
  void alRefrescar(std::function<void()> estadistica) { estadistica_ = std::move(estadistica); }

  void muestraCara(Cara cara) override { ventana_.muestraCara(cara); }
  void muestraSalidaMinimizada(std::string_view texto) override;
  void ocultaSalidaMinimizada() override { salida_.hide(); }
  void estadoModo(std::string_view texto) override;
  void refrescaEstadisticas() override {
    if (estadistica_) estadistica_();
  }

 private:
  TForm1& ventana_;
  Tfrmsalida& salida_;
  std::function<void()> estadistica_;
};

}  // namespace zuk
