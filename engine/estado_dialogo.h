#pragma once
// The dialogue state: the process-wide values that the engine and the front end share.
// The application owns one instance and hands it to both; everything runs on the one
// user-interface thread, so nothing here locks.
#include <string>

namespace zuk {

struct EstadoDialogo {
  std::string nombrebot;      // the persona's name; typed alone it enters command mode
  std::string nombreusuario;  // the user's name; changed by the name capture
  bool modoorden = false;     // the next line is a command
  std::string palabrasbusca;  // "google" while search words are awaited, then the words
  bool modoaprende = false;   // the next line explains claveaprende
  std::string claveaprende;   // the keyword or question whose explanation is awaited
  std::string usuariomotor;   // the user's name for the current engine call
  std::string dirtrabajo;     // directory of the pattern files, re-read at every engine call
  std::string dirdatos;       // directory of zuk.ini, dic.zuk and log.zuk
  std::string salidaanterior;     // the previous reply, for the repeat guard
  std::string textoportapapeles;  // the last reply put on the clipboard
  std::string plano;              // "segundo" while minimised, "primer" after returning
  int esperasalida = 0;           // seconds before the minimised output hides; -1 idle
  std::string servidorpop, usuariopop, clavepop;  // the POP3 account
  std::string estaratento = "no";                 // "si": periodic mail check on
  std::string rotarfondo = "no", arrsegundo = "no";
  bool estadocorreo = false;  // a mail check started by the mail command is running
  int correosesperando = 0;   // the mail count last announced
  std::string respuestabusca;  // the search response gathered so far
};

}  // namespace zuk
