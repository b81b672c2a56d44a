// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the system does for the conversation: open a program or an address, speak, the
// clipboard, the clock, the close and the error report (the outside services have their
// own door, services/plataforma_servicios.h and services/transporte.h). Every
// front end has a system, so every front end implements all of it (the console with
// what a terminal can do). All texts are Windows-1252.
#include <optional>
#include <string>
#include <string_view>

#include "knowledge/plataforma_conocimiento.h"

namespace zuk {

// Whether something opened, and if not, why in a word or two ("no existe", "no se pudo
// arrancar"), to be said to the user.
struct ResultadoApertura {
  bool abierto = false;
  std::string motivo;
};

class Sistema : public PlataformaConocimiento {
 public:
  // Opens a program, a document or an address with its default handler; programs are
  // started directly, never through a shell. Says whether it opened.
  virtual ResultadoApertura abre(std::string_view destino) = 0;
  // Opens an address that came from outside (a link from the network, a page named by
  // the settings) as an address only: an "http:" or "https:" address with a host, or a
  // "mailto:" link, handed to the desktop's opener; never a file or a program, whatever
  // the text looks like. Says whether it opened.
  virtual ResultadoApertura abreDireccion(std::string_view direccion) = 0;
  // Speaks a reply without waiting for the speech to end.
  virtual void habla(std::string_view texto) = 0;
  virtual void ponPortapapeles(std::string_view texto) = 0;
  // The clipboard's text, or nothing when it holds none.
  virtual std::optional<std::string> leePortapapeles() = 0;
  // Ends the program through the normal shutdown.
  virtual void cierra() = 0;
  // The current time in the user's long time format and date in the short date format.
  virtual std::string horaLarga() = 0;
  virtual std::string fechaCorta() = 0;
  // The top-level error report: a message box, or "Error: ..." on standard error.
  virtual void error(std::string_view mensaje) = 0;
};

}  // namespace zuk
