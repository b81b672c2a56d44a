// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the windows show of the conversation besides the transcript: the face, the
// minimised output window, the status line and the statistics window. A front end
// without windows passes SinPantalla. All texts are Windows-1252.
#include <string_view>

namespace zuk {

enum class Cara { cara1, cara2, cara3, cara4, carapalmeo, caraenfado, xd };

class Pantalla {
 public:
  virtual ~Pantalla() = default;

  virtual void muestraCara(Cara cara) = 0;
  // The minimised output window: shown with a text, or hidden.
  virtual void muestraSalidaMinimizada(std::string_view texto) = 0;
  virtual void ocultaSalidaMinimizada() = 0;
  // The first field of the status line: "Atento..." or "Preparado".
  virtual void estadoModo(std::string_view texto) = 0;
  // Refreshes the statistics window's counters, when there is one.
  virtual void refrescaEstadisticas() = 0;
};

// The screen of a front end that has none: shows nothing.
class SinPantalla final : public Pantalla {
 public:
  void muestraCara(Cara) override {}
  void muestraSalidaMinimizada(std::string_view) override {}
  void ocultaSalidaMinimizada() override {}
  void estadoModo(std::string_view) override {}
  void refrescaEstadisticas() override {}
};

}  // namespace zuk
