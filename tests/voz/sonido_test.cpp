// SPDX-License-Identifier: GPL-3.0-or-later
// Where a sound device is looked for: sound servers' sockets and ALSA's PCM list.
#include "shell/voz/sonido.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "tests/apoyo/directorio_temporal.h"

namespace zuk {
namespace {

// Makes the missing parents first, since ofstream creates no directories. An empty text still
// leaves an empty file, which is all that the pulse/native and pipewire-0 entries below are.
void escribe(const std::filesystem::path& ruta, const std::string& texto) {
  std::filesystem::create_directories(ruta.parent_path());
  std::ofstream(ruta) << texto;
}

TEST(Sonido, SeBuscaEnLosServidoresYEnLasTarjetas) {
  prueba::DirectorioTemporal d;
  const auto pcmSalida = d.ruta() / "pcm-salida";
  const auto pcmEntrada = d.ruta() / "pcm-entrada";
  escribe(pcmSalida, "00-00: ALC892 Analog : ALC892 Analog : playback 1 : capture 1\n");
  // Capture only: the list exists and names a device, yet the case that uses it expects false,
  // while the one whose list has a playback entry expects true.
  escribe(pcmEntrada, "00-00: USB Mic : USB Mic : capture 1\n");
  const auto conPulse = d.ruta() / "pulse-run";
  escribe(conPulse / "pulse" / "native", "");
  const auto conPipewire = d.ruta() / "pw-run";
  escribe(conPipewire / "pipewire-0", "");
  const auto sinNada = d.ruta() / "vacio-run";
  std::filesystem::create_directories(sinNada);
  // A path that is never created, so the cases that pass it have no PCM list and their result
  // rests on the other two fields.
  const std::string noHay = (d.ruta() / "no-existe").string();

  struct Caso {
    LugaresSonido lugares;
    bool esperado;
  } casos[] = {
      {{noHay, "", ""}, false},
      {{noHay, sinNada.string(), ""}, false},
      {{pcmEntrada.string(), sinNada.string(), ""}, false},
      {{pcmSalida.string(), "", ""}, true},
      {{noHay, conPulse.string(), ""}, true},
      {{noHay, conPipewire.string(), ""}, true},
      {{noHay, "", "tcp:127.0.0.1:4713"}, true},
  };
  for (const auto& c : casos) {
    EXPECT_EQ(haySonido(c.lugares), c.esperado)
        << c.lugares.pcm << " | " << c.lugares.dirEjecucion << " | " << c.lugares.servidorPulse;
  }
}

}  // namespace
}  // namespace zuk
