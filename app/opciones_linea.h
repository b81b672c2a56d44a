// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The command line of zuk: options, their values, and the Spanish message for a wrong one.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace zuk {

struct OpcionesLinea {
  bool consola = false;
  std::optional<std::string> datos;
  std::optional<std::uint64_t> semilla;
  bool traza = false;
  bool motor = false;                    // the engine's test window at start (desktop only)
  std::optional<std::uint16_t> escucha;  // the remote input path's port; 0: any free one
  bool estadisticas = false;
  bool cod = false;
  bool decod = false;
  std::optional<std::string> revisa;  // the file to check; empty: the data directory's
  bool version = false;
  bool ayuda = false;
};

// The options, or nothing with error set to one Spanish line.
std::optional<OpcionesLinea> analizaOpciones(const std::vector<std::string>& args,
                                             std::string& error);

extern const char* const kAyuda;

}  // namespace zuk
