// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one door from the core to the outside, in two halves: what the system does
// (Sistema) and what the windows show (Pantalla). A front end implements the halves it
// has: the desktop both, the console the system only (with SinPantalla), tests record
// both. The core keeps the two references; whoever implements them outlives the core.
//
//   a line typed -> Despachador::motor -> TFormmotor::Motor -> Imprime
//                -> SalidaRespuestas::escribecad -> transcript, log, speech, clipboard
#include "dialogue/pantalla.h"
#include "dialogue/sistema.h"

namespace zuk {

struct Plataforma {
  Sistema& sistema;
  Pantalla& pantalla;
};

}  // namespace zuk
