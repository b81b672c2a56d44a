// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Spanish morphology from Hunspell (libhunspell) and Debian's hunspell-es dictionaries:
// the Lematizador the front ends hand the engine and the concept store.
//
//   word (Windows-1252, normalised) -> accented variants -> Hunspell spell / stem (UTF-8)
//                                   -> stems (Windows-1252, normalised), cached per word
//
// Loading a dictionary takes tens of milliseconds and competes with start-up for the
// memory system, so the front end starts it on a worker thread once the persona has
// greeted (empiezaCarga); until it is done a word is known only as written, or, for a
// front end that can wait, the first question waits for it. Not copyable; the questions
// come from one thread.
#include <atomic>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/lematizador.h"

class Hunspell;

namespace zuk {

// Where Debian installs the spelling dictionaries.
inline constexpr std::string_view kDirectorioHunspell = "/usr/share/hunspell";

// The user's locale for messages, as the C library reads it: LC_ALL, else LC_MESSAGES,
// else LANG; empty when none is set.
std::string localeDelUsuario();

// The dictionary of directorio to use for the locale (for instance "es_AR.UTF-8"):
// its path without ".aff" or ".dic", the locale's own when the locale is a Spanish one
// and its two files are there, else es_ES's; empty when neither is there.
std::string eligeDiccionario(const std::string& directorio, std::string_view locale);

class LematizadorHunspell final : public Lematizador {
 public:
  // What a question asked before the load has ended does: answer as if no dictionary
  // were there (a window, which must never block), or wait for the load, starting it
  // when it was not yet (the console).
  enum class Espera { nunca, hastaCargar };

  // Finds the dictionary of the locale in directorio.
  LematizadorHunspell(const std::string& directorio, std::string_view locale, Espera espera);
  // Waits for a load still running.
  ~LematizadorHunspell() override;
  LematizadorHunspell(const LematizadorHunspell&) = delete;
  LematizadorHunspell& operator=(const LematizadorHunspell&) = delete;

  // Starts loading the dictionary on a worker thread; once only, and only when found.
  void empiezaCarga() const;
  // False when the dictionary's files were not found: every word is then known only as
  // written, and the front end says so once (Frase::sinMorfologia).
  bool disponible() const { return !base_.empty(); }
  // The chosen dictionary, without extension; empty when none was found.
  const std::string& diccionario() const { return base_; }

  std::vector<std::string> raices(std::string_view palabra) const override;
  bool esPalabra(std::string_view palabra) const override;
  // Before the load starts: the loading thread analyses these words once the dictionary
  // is in, so that their first question finds them ready. Ignored once it has started.
  void anticipa(std::vector<std::string> palabras) const override;
  bool esEntrada(std::string_view palabra) const override;
  bool pareceErrata(std::string_view palabra) const override;

 private:
  struct Analisis {
    bool palabra = false;
    bool entrada = false;  // the dictionary gives the word itself as a stem
    std::vector<std::string> raices;
    // Whether the word, no word itself, is one slip away from one: worked out at its
    // first question, which costs some hundred spelling checks.
    std::optional<bool> errata;
  };
  using Cache = std::unordered_map<std::string, Analisis>;
  // What the loading thread hands over: the dictionary and the words it analysed.
  struct Carga {
    std::unique_ptr<Hunspell> hunspell;
    bool utf8 = true;
    Cache cache;
  };
  // The loaded dictionary, or nullptr while it is loading (when not waiting) or when it
  // could not be loaded.
  Hunspell* hunspell() const;
  // The analysis of the word, from the cache; nullptr when the dictionary is not there.
  const Analisis* analiza(std::string_view palabra) const;
  static Analisis analizaConHunspell(Hunspell& h, bool utf8, const std::string& palabra);

  std::string base_;
  Espera espera_;
  mutable bool utf8_ = true;  // the dictionary's encoding (its SET line): UTF-8 or Latin-1
  mutable bool empezada_ = false;
  mutable std::vector<std::string> anticipadas_;
  mutable std::future<Carga> carga_;
  mutable std::unique_ptr<Hunspell> hunspell_;
  mutable Cache cache_;
};

}  // namespace zuk
