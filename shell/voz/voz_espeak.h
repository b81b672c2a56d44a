// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The speech component over libespeak-ng: the installed Spanish voices by name, one
// selected by name, and texts spoken without keeping the caller waiting.
//
//   habla(texto) ─► queue ─► worker thread ─► espeak_Synth ─► sound device
//                                                        └──► Receptor (samples in memory)
//
// The voices are listed once, at construction: those espeak-ng offers for Spanish,
// leaving out the mbrola ones (they need a program of their own, which is not part of
// espeak-ng). Selecting and speaking are carried out by one worker thread in the order
// they were asked, one text at a time. Without a sound device the voices are still
// listed and selected, and speaking does nothing; without voices, the same. espeak-ng is one per
// process: so is this component.
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <span>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace zuk {

struct BibliotecaEspeak;

class VozEspeak {
 public:
  // Told, on the worker thread, every buffer of 16-bit mono samples at frecuencia() Hz
  // as it is synthesised, and an empty span once a text is finished.
  using Receptor = std::function<void(std::span<const std::int16_t> muestras)>;

  struct Destino {
    Receptor receptor;   // empty: play on the sound device
    bool sonido = true;  // with no receptor: whether there is a sound device to play on
    std::string datos;   // the folder holding espeak-ng-data; empty for the installed one
  };

  explicit VozEspeak(Destino destino);
  ~VozEspeak();
  VozEspeak(const VozEspeak&) = delete;
  VozEspeak& operator=(const VozEspeak&) = delete;

  // Names of the Spanish voices that can speak, in espeak-ng's order of preference.
  const std::vector<std::string>& voces() const { return nombres_; }
  // Makes the named voice the one that speaks from the next text on; false (and
  // nothing changes) for a name not among voces().
  bool seleccionaVoz(std::string_view nombre);
  // Queues a UTF-8 text and returns at once.
  void habla(std::string_view textoUtf8);
  // Whether habla produces sound or samples at all.
  bool puedeHablar() const { return activa_ && !muda_ && !nombres_.empty(); }
  int frecuencia() const { return frecuencia_; }

 private:
  struct Orden {
    bool esVoz;         // select the voice named by texto, else speak texto
    std::string texto;  // UTF-8
  };

  void listaVoces();
  void trabaja();
  void sintetiza(const std::string& texto);

  Receptor receptor_;
  const BibliotecaEspeak* espeak_ = nullptr;
  bool activa_ = false;  // espeak-ng is initialised
  bool muda_ = false;    // voices listed, nowhere to play them
  int frecuencia_ = 0;
  std::vector<std::string> nombres_;
  std::vector<std::string> identificadores_;  // espeak-ng's file name of each voice

  std::mutex mutex_;
  std::condition_variable hayOrden_;
  std::deque<Orden> ordenes_;
  std::atomic<bool> parar_ = false;  // also read by the synthesis callback
  std::thread trabajador_;
};

}  // namespace zuk
