// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The two switches the output writer and the clipboard input read where they are used:
// the main window's hidden "Voz" check box and the configuration panel's "Activar E/S";
// and whether the remote input path listens.
namespace zuk {

struct Opciones {
  bool Activarsntesisdevoz1 = false;     // speak every reply
  bool Entradaporportapapeles1 = false;  // clipboard input and output
  // The remote input path is listening: no command mode, no name capture, no log.
  bool escuchaRemota = false;
};

}  // namespace zuk
