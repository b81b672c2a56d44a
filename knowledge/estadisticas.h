// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The counters of the statistics window, computed in one go.
#include <string>

#include "knowledge/version.h"

namespace zuk {

struct Estadisticas {
  int experiencia = 0;    // "Experiencia:": lines of log.zuk after its first; 0 without a log
  int conocidos = 0;      // "Conc.  conocidos": length of column 5 (built-in, "....", learned)
  int adquiridos = 0;     // "Adquiridos": learned rows after "...." minus one
  int sinRespuesta = 0;   // "Preg. sin resp.": length of column 6
  int noReconocidas = 0;  // "Palabras no recon.": length of column 7
  std::string version;    // "Versión: " and the first five characters of kTextoVersion
};

}  // namespace zuk
