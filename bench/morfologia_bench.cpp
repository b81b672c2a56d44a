// SPDX-License-Identifier: GPL-3.0-or-later
// Spanish morphology's cost per word through the real Hunspell and hunspell-es: the
// first question about each word of the everyday lines (lineas.txt), which asks Hunspell,
// and the same questions again, which the cache answers. Microseconds per word, as
// counters.
//
//   zuk_banco_morfologia [--lineas=FILE] [Google Benchmark options]
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <iostream>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/cp1252.h"
#include "engine/lineas.h"
#include "engine/normaliza.h"
#include "engine/preparacion.h"
#include "shell/morfologia/lematizador_hunspell.h"

#ifndef ZUK_LINEAS_BANCO
#define ZUK_LINEAS_BANCO "lineas.txt"
#endif

namespace {

// main may replace this before any benchmark runs; palabras() reads it on its first call only, so
// a later change has no effect.
std::string rutaLineas = ZUK_LINEAS_BANCO;

// Every distinct word of the lines, normalised, as the engine's keywords come.
const std::vector<std::string>& palabras() {
  static const std::vector<std::string> kPalabras = [] {
    const auto texto = zuk::leeFichero(rutaLineas);
    if (!texto) {
      std::cerr << "No se pueden leer las líneas de " << rutaLineas << ".\n";
      std::exit(1);
    }
    std::set<std::string> vistas;
    std::vector<std::string> v;
    const std::string t = zuk::normaliza(zuk::desdeUtf8(*texto));
    std::string actual;
    // The added space closes the last word, which would otherwise be lost when the text ends
    // without a separator. Line ends are tested apart because the file is split whole, not line by
    // line.
    for (const char c : t + " ") {
      if (!zuk::esSeparadorClave(c) && c != '\n' && c != '\r') {
        actual += c;
        continue;
      }
      // insert().second is true only the first time a word is seen, so v keeps the order of
      // appearance: lines "casa", "rio", "casa" give casa, rio. Separators in a row leave actual
      // empty and add nothing.
      if (!actual.empty() && vistas.insert(actual).second) v.push_back(actual);
      actual.clear();
    }
    return v;
  }();
  return kPalabras;
}

std::unique_ptr<zuk::LematizadorHunspell> cargado() {
  auto l = std::make_unique<zuk::LematizadorHunspell>(
      std::string(zuk::kDirectorioHunspell), "es_ES.UTF-8",
      zuk::LematizadorHunspell::Espera::hastaCargar);
  if (!l->disponible()) {
    std::cerr << "hunspell-es no está instalado.\n";
    std::exit(1);
  }
  benchmark::DoNotOptimize(l->esPalabra("casa"));  // waits for the load
  return l;
}

// Puts two questions per word, so us_por_palabra is the cost of the pair, not of one call.
void preguntaTodas(const zuk::LematizadorHunspell& l) {
  for (const auto& p : palabras()) {
    benchmark::DoNotOptimize(l.raices(p));
    benchmark::DoNotOptimize(l.esPalabra(p));
  }
}

void PrimeraVez(benchmark::State& state) {
  // Each round needs a new lemmatiser, since the questions of the round before would have filled
  // the cache. Loading and destroying it stay off the clock.
  for (auto _ : state) {
    state.PauseTiming();
    auto l = cargado();
    state.ResumeTiming();
    preguntaTodas(*l);
    state.PauseTiming();
    l.reset();
    state.ResumeTiming();
  }
  // The rate is words * 1e-6 * iterations / seconds, and kInvert turns it into microseconds per
  // word: 2000 words, 5 iterations and 0.1 s give 0.1, inverted 10.
  state.counters["us_por_palabra"] = benchmark::Counter(
      static_cast<double>(palabras().size()) * 1e-6,
      benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  state.counters["palabras"] = static_cast<double>(palabras().size());
}
BENCHMARK(PrimeraVez)->Unit(benchmark::kMillisecond)->Iterations(5);

void EnLaCache(benchmark::State& state) {
  const auto l = cargado();
  // This pass, outside the timed loop, fills the cache.
  preguntaTodas(*l);
  for (auto _ : state) preguntaTodas(*l);
  state.counters["us_por_palabra"] = benchmark::Counter(
      static_cast<double>(palabras().size()) * 1e-6,
      benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(EnLaCache)->Unit(benchmark::kMillisecond);

void Carga(benchmark::State& state) {
  // The temporary dies within the statement, so its destruction is timed along with the load.
  for (auto _ : state) benchmark::DoNotOptimize(cargado());
}
BENCHMARK(Carga)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char** argv) {
  std::vector<char*> resto;
  // Starts at 0 to keep the program name, which Initialize expects first; 9 is the length of
  // "--lineas=".
  for (int i = 0; i < argc; ++i) {
    if (std::strncmp(argv[i], "--lineas=", 9) == 0) {
      rutaLineas = argv[i] + 9;
    } else {
      resto.push_back(argv[i]);
    }
  }
  int n = static_cast<int>(resto.size());
  benchmark::Initialize(&n, resto.data());
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
