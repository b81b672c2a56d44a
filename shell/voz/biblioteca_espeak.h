// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// libespeak-ng, opened when the voices are first asked for rather than at start: it
// brings the sound libraries (PulseAudio, ALSA and their codecs) with it, which a
// session with the voice off would load for nothing. The functions the speech component
// calls, typed as speak_lib.h declares them.
#include <espeak-ng/speak_lib.h>

namespace zuk {

struct BibliotecaEspeak {
  decltype(&::espeak_Initialize) Initialize;
  decltype(&::espeak_SetSynthCallback) SetSynthCallback;
  decltype(&::espeak_ListVoices) ListVoices;
  decltype(&::espeak_SetVoiceByName) SetVoiceByName;
  decltype(&::espeak_Synth) Synth;
};

// Opened once and kept to the end of the process; nullptr when libespeak-ng cannot be
// opened or lacks one of the functions.
const BibliotecaEspeak* bibliotecaEspeak();

}  // namespace zuk
