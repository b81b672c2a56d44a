// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The settings kept in zuk.ini: filled by Conocimiento::cargadatos and written back by
// descargadatos. Besides those two, the names are written by the dispatcher's name
// capture (nombreusuario), and the account and background settings by the
// configuration panel; everything else only reads them. Windows-1252 texts.
#include <string>

namespace zuk {

struct Nombres {
  std::string nombrebot;      // the persona's name; typed alone it enters command mode
  std::string nombreusuario;  // the user's name
};

// The POP3 account and the periodic check's switch.
struct CuentaPop {
  std::string servidorpop, usuariopop, clavepop;
  std::string estaratento = "no";  // "si": periodic mail check on
};

// The background switches: kept and shown by the configuration panel.
struct AjustesFondo {
  std::string rotarfondo = "no";
  std::string arrsegundo = "no";
};

struct Ajustes {
  Nombres nombres;
  CuentaPop cuenta;
  AjustesFondo fondo;
};

}  // namespace zuk
