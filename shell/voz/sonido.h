// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Whether this session has somewhere to play sound: a PulseAudio or PipeWire server,
// or an ALSA card with a playback device. Asked before the speech engine opens the
// sound device, because ALSA with no card fills standard error with complaints and
// plays nothing.
#include <string>

namespace zuk {

struct LugaresSonido {
  std::string pcm = "/proc/asound/pcm";  // ALSA's list of PCM devices
  std::string dirEjecucion;              // $XDG_RUNTIME_DIR: the sound servers' sockets
  std::string servidorPulse;             // $PULSE_SERVER
};

// The places of this process's environment.
LugaresSonido lugaresSonido();

bool haySonido(const LugaresSonido& lugares = lugaresSonido());

}  // namespace zuk
