// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The settings-and-knowledge file zuk.ini: a positional list of lines, each stored
// scrambled on its own, Windows-1252 with CR LF. Lines, in order:
//
//   1        "[configuración inicial]"        (never checked on reading)
//   2 to 9   nombreusuario, nombrebot, arrsegundo, servidorpop, usuariopop, clavepop,
//            estaratento, rotarfondo
//   10       "habla" or "nohabla", the voice switch
//   11..15   the five wallpaper paths (grid column 8, rows 0 to 4)
//   then     the shortcuts (column 9), "FinArchiv"
//   then     "[conceptos aprendidos]", the learned concepts (column 5 after "...."),
//            "FinArchiv"
//   then     "[preguntas no respondidas]", column 6, "FinArchiv"
//   then     "[palabras no conocidas]", column 7, "FinArchiv"
//
// Line 7 stays empty where a keyring holds the password (see Conocimiento).
#include <string>
#include <string_view>
#include <vector>

namespace zuk {

// The file's name inside the data directory, and the conversation log's.
inline constexpr std::string_view kNombreIni = "zuk.ini";
inline constexpr std::string_view kNombreLog = "log.zuk";

// Section headers as written (Windows-1252).
inline constexpr std::string_view kCabeceraConfiguracion = "[configuraci\xF3n inicial]";
inline constexpr std::string_view kCabeceraConceptos = "[conceptos aprendidos]";
inline constexpr std::string_view kCabeceraPreguntas = "[preguntas no respondidas]";
inline constexpr std::string_view kCabeceraPalabras = "[palabras no conocidas]";

// Values of a fresh file that are this system's own choice.
inline constexpr std::string_view kServidorPopInicial = "pop.correo.example";
inline constexpr std::string_view kClavePopInicial = "clave";
inline constexpr std::string_view kWebInicial = "http://www.zuk.example";

// One line's text scrambled for the file, and back (the scrambler of bot.qzml).
std::string Encrypt(std::string_view texto);
std::string Decrypt(std::string_view texto);

// The 26 plain lines of a fresh file, in order.
std::vector<std::string> lineasIniciales();

}  // namespace zuk
