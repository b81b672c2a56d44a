#pragma once
// The one door from the core to the outside: everything the conversation needs that is
// not text in memory. The desktop implements it with windows, the console with the
// terminal, tests with a recorder.
//
//   a line typed -> Despachador::motor -> TFormmotor::Motor -> Imprime
//                -> SalidaRespuestas::escribecad -> transcript, log, speech, clipboard
#include <optional>
#include <string>
#include <string_view>

#include "knowledge/plataforma_conocimiento.h"

namespace zuk {

enum class Cara { cara1, cara2, cara3, cara4, carapalmeo, caraenfado, xd };

class Plataforma : public PlataformaConocimiento {
 public:
  // Opens a program, a document or an address with its default handler; programs are
  // started directly, never through a shell. Windows-1252 text.
  virtual void abre(std::string_view destino) = 0;
  // Speaks a reply without waiting for the speech to end.
  virtual void habla(std::string_view texto) = 0;
  virtual void ponPortapapeles(std::string_view texto) = 0;
  // The clipboard's text, or nothing when it holds none.
  virtual std::optional<std::string> leePortapapeles() = 0;
  virtual void muestraCara(Cara cara) = 0;
  // The minimised output window: shown with a text, or hidden.
  virtual void muestraSalidaMinimizada(std::string_view texto) = 0;
  virtual void ocultaSalidaMinimizada() = 0;
  // The first field of the status line: "Atento..." or "Preparado".
  virtual void estadoModo(std::string_view texto) = 0;
  // Refreshes the statistics window's counters, when there is one.
  virtual void refrescaEstadisticas() = 0;
  // Ends the program through the normal shutdown.
  virtual void cierra() = 0;
  // The current time in the user's long time format and date in the short date format.
  virtual std::string horaLarga() = 0;
  virtual std::string fechaCorta() = 0;
  // The top-level error report: a message box, or "Error: ..." on standard error.
  virtual void error(std::string_view mensaje) = 0;
};

}  // namespace zuk
