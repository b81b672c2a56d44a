// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/voz/voz_espeak.h"

#include "shell/voz/biblioteca_espeak.h"

namespace zuk {
namespace {

// What the synthesis callback needs, handed to espeak_Synth as its user data.
struct Sintesis {
  const VozEspeak::Receptor* receptor;
  const std::atomic<bool>* parar;
};

// Returning 1 stops the synthesis: the component is going away.
int alSintetizar(short* muestras, int numero, espeak_EVENT* eventos) {
  const auto* s = static_cast<const Sintesis*>(eventos ? eventos->user_data : nullptr);
  if (!s) return 0;
  if (s->parar->load()) return 1;
  if (*s->receptor && muestras && numero > 0) {
    (*s->receptor)(std::span<const std::int16_t>(muestras, static_cast<std::size_t>(numero)));
  }
  return 0;
}

bool esMbrola(const char* identificador) {
  return std::string_view(identificador ? identificador : "").starts_with("mb/");
}

}  // namespace

VozEspeak::VozEspeak(Destino destino) : receptor_(std::move(destino.receptor)) {
  const bool reproduce = !receptor_;
  muda_ = reproduce && !destino.sonido;
  // Synchronous modes: the worker thread is what keeps habla from waiting. Without a
  // sound device espeak-ng never opens one, so ALSA has nothing to complain about.
  const auto modo = reproduce && !muda_ ? AUDIO_OUTPUT_SYNCH_PLAYBACK : AUDIO_OUTPUT_SYNCHRONOUS;
  espeak_ = bibliotecaEspeak();
  if (!espeak_) return;  // no voices, and speaking does nothing
  frecuencia_ = espeak_->Initialize(
      modo, 0, destino.datos.empty() ? nullptr : destino.datos.c_str(), espeakINITIALIZE_DONT_EXIT);
  if (frecuencia_ <= 0) return;
  activa_ = true;
  espeak_->SetSynthCallback(alSintetizar);
  listaVoces();
  if (!nombres_.empty()) espeak_->SetVoiceByName(identificadores_.front().c_str());
  trabajador_ = std::thread([this] { trabaja(); });
}

VozEspeak::~VozEspeak() {
  if (!activa_) return;
  {
    std::lock_guard bloqueo(mutex_);
    parar_ = true;
  }
  hayOrden_.notify_one();
  trabajador_.join();
  // No espeak_Terminate: in espeak-ng 1.51 it waits for ever on a later start, and a
  // fresh espeak_Initialize replaces everything it would free.
}

void VozEspeak::listaVoces() {
  espeak_VOICE espanol{};
  espanol.languages = "es";
  const espeak_VOICE** lista = espeak_->ListVoices(&espanol);
  for (; lista && *lista; ++lista) {
    const espeak_VOICE& v = **lista;
    if (!v.name || !v.identifier || esMbrola(v.identifier)) continue;
    nombres_.emplace_back(v.name);
    identificadores_.emplace_back(v.identifier);
  }
}

bool VozEspeak::seleccionaVoz(std::string_view nombre) {
  for (std::size_t i = 0; i < nombres_.size(); ++i) {
    if (nombres_[i] != nombre) continue;
    {
      std::lock_guard bloqueo(mutex_);
      ordenes_.push_back({true, identificadores_[i]});
    }
    hayOrden_.notify_one();
    return true;
  }
  return false;
}

void VozEspeak::habla(std::string_view textoUtf8) {
  if (!puedeHablar()) return;
  {
    std::lock_guard bloqueo(mutex_);
    ordenes_.push_back({false, std::string(textoUtf8)});
  }
  hayOrden_.notify_one();
}

void VozEspeak::trabaja() {
  for (;;) {
    Orden orden;
    {
      std::unique_lock bloqueo(mutex_);
      hayOrden_.wait(bloqueo, [this] { return parar_.load() || !ordenes_.empty(); });
      if (parar_) return;
      orden = std::move(ordenes_.front());
      ordenes_.pop_front();
    }
    if (orden.esVoz) {
      espeak_->SetVoiceByName(orden.texto.c_str());
    } else {
      sintetiza(orden.texto);
    }
  }
}

void VozEspeak::sintetiza(const std::string& texto) {
  Sintesis s{&receptor_, &parar_};
  espeak_->Synth(texto.c_str(), texto.size() + 1, 0, POS_CHARACTER, 0,
                 espeakCHARS_UTF8 | espeakENDPAUSE, nullptr, &s);
  if (receptor_ && !parar_) receptor_({});
}

}  // namespace zuk
