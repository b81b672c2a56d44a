// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/voz/sonido.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace zuk {
namespace {

// Decides whether sound can be played from cheap signs, tried in order: a named server, a server's
// socket, then a playback entry in the PCM list.
std::string variable(const char* nombre) {
  const char* v = std::getenv(nombre);
  return v ? v : "";
}

// A file that cannot be opened yields no lines, hence false.
bool hayPcmDeSalida(const std::string& pcm) {
  std::ifstream f(pcm);
  std::string linea;
  while (std::getline(f, linea)) {
    if (linea.find("playback") != std::string::npos) return true;
  }
  return false;
}

}  // namespace

LugaresSonido lugaresSonido() {
  LugaresSonido l;
  l.dirEjecucion = variable("XDG_RUNTIME_DIR");
  l.servidorPulse = variable("PULSE_SERVER");
  return l;
}

bool haySonido(const LugaresSonido& lugares) {
  if (!lugares.servidorPulse.empty()) return true;
  // An empty directory would make the socket paths relative to the working directory.
  if (!lugares.dirEjecucion.empty()) {
    // With an error code, a failed check counts as absent instead of throwing.
    std::error_code e;
    const std::filesystem::path dir(lugares.dirEjecucion);
    if (std::filesystem::exists(dir / "pulse" / "native", e) ||
        std::filesystem::exists(dir / "pipewire-0", e)) {
      return true;
    }
  }
  return hayPcmDeSalida(lugares.pcm);
}

}  // namespace zuk
