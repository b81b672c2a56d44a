// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/voz/biblioteca_espeak.h"

#include <dlfcn.h>

#include "shell/simbolo.h"

namespace zuk {
namespace {

const BibliotecaEspeak* abre() {
  void* b = ::dlopen("libespeak-ng.so.1", RTLD_NOW | RTLD_LOCAL);
  if (!b) return nullptr;
  static BibliotecaEspeak e{};
  const bool completa = resuelve(b, "espeak_Initialize", e.Initialize) &&
                        resuelve(b, "espeak_SetSynthCallback", e.SetSynthCallback) &&
                        resuelve(b, "espeak_ListVoices", e.ListVoices) &&
                        resuelve(b, "espeak_SetVoiceByName", e.SetVoiceByName) &&
                        resuelve(b, "espeak_Synth", e.Synth);
  return completa ? &e : nullptr;
}

}  // namespace

const BibliotecaEspeak* bibliotecaEspeak() {
  // Never closed: espeak-ng is one per process and its worker may still be speaking.
  static const BibliotecaEspeak* const espeak = abre();
  return espeak;
}

}  // namespace zuk
