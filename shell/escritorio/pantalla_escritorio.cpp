// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/escritorio/pantalla_escritorio.h"

#include "shell/ventanas/texto_qt.h"

namespace zuk {

void PantallaEscritorio::estadoModo(std::string_view texto) {
  ventana_.estado().ponTexto(0, aQString(texto));
}

void PantallaEscritorio::muestraSalidaMinimizada(std::string_view texto) {
  salida_.muestra(aQString(texto));
}

}  // namespace zuk
