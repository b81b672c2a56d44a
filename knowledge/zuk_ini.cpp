// SPDX-License-Identifier: GPL-3.0-or-later
#include "knowledge/zuk_ini.h"

#include "engine/codificador.h"
#include "engine/usuario.h"
#include "knowledge/datafrase2.h"

namespace zuk {

// Passes one line's text to the engine's codifica; Decrypt takes the opposite way through
// decodifica.
std::string Encrypt(std::string_view texto) { return codifica(texto); }

std::string Decrypt(std::string_view texto) { return decodifica(texto); }

std::vector<std::string> lineasIniciales() {
  const std::string fin(kFinArchiv);
  return {
      std::string(kCabeceraConfiguracion),
      std::string(kUsuarioSinNombre),
      "Vexo",
      "no",
      std::string(kServidorPopInicial),
      "nombreusuario",
      std::string(kClavePopInicial),
      "no",
      "no",
      "nohabla",
      "-",
      "-",
      "-",
      "-",
      "-",
      "c:\\windows\\notepad.exe [libreta",
      std::string(kWebInicial) + " [tu web",
      fin,
      std::string(kCabeceraConceptos),
      "Un cielo[cielo",
      fin,
      std::string(kCabeceraPreguntas),
      "\xBFQuien eres tu?",
      fin,
      std::string(kCabeceraPalabras),
      fin,
  };
}

}  // namespace zuk
