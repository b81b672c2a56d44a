#pragma once
// What the desktop's windows show of the conversation besides the display: the face
// and the status line of the main window, the statistics window's counters. The
// minimised output window belongs to minimised mode, which this screen does not have
// yet: replies while minimised only reach the transcript.
#include <functional>

#include "dialogue/pantalla.h"
#include "shell/escritorio/ventana_principal.h"

namespace zuk {

class PantallaEscritorio : public Pantalla {
 public:
  explicit PantallaEscritorio(TForm1& ventana) : ventana_(ventana) {}

  // What refreshes the statistics window, once it exists.
  void alRefrescar(std::function<void()> estadistica) { estadistica_ = std::move(estadistica); }

  void muestraCara(Cara cara) override { ventana_.muestraCara(cara); }
  void muestraSalidaMinimizada(std::string_view) override {}
  void ocultaSalidaMinimizada() override {}
  void estadoModo(std::string_view texto) override;
  void refrescaEstadisticas() override {
    if (estadistica_) estadistica_();
  }

 private:
  TForm1& ventana_;
  std::function<void()> estadistica_;
};

}  // namespace zuk
