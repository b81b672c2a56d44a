// SPDX-License-Identifier: GPL-3.0-or-later
// Filing what the persona did not understand: N unknown words appended, one by one, to
// column 7 of the knowledge grid through Conocimiento::asimila, after the start-up
// fill and a fresh zuk.ini, as a long run files them. The cost of one filing must not
// grow with the rows already filed.
//
// Learning at 0, 1,000, 10,000 and 30,000 taught concepts: the concept lookup of a
// word no concept holds (what every unknown word costs before it is filed), and one
// concept taught followed by a lookup (what a learning exchange costs). Neither may grow
// with the concepts already taught.
//
//   zuk_banco_archivo [Google Benchmark options]
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "engine/aleatorio.h"
#include "engine/aprendizaje.h"
#include "knowledge/ajustes.h"
#include "bench/sin_plataforma.h"
#include "knowledge/conocimiento.h"

namespace {


std::filesystem::path g_dir;

// A store after start-up with a fresh zuk.ini and n concepts taught as the dispatcher
// teaches them.
struct Almacen {
  zuk::Ajustes ajustes;
  zuk::Aprendizaje aprendizaje;
  zuk::Aleatorio azar{1};
  zuk::banco::Mudo mudo;
  zuk::banco::SinVoces plataforma;
  zuk::Conocimiento c{ajustes, aprendizaje, azar, mudo, plataforma, g_dir.string()};
  int ensenados = 0;

  bool prepara(int n) {
    std::filesystem::remove(g_dir / "zuk.ini");
    if (!c.cargadatos().empty()) return false;
    for (int i = 0; i < n; ++i) ensena();
    return true;
  }
  void ensena() {
    aprendizaje.claveaprende = "palabra" + std::to_string(ensenados);
    c.guardaexplicacion(" es algo que me ensenaron el dia " + std::to_string(ensenados) + " ");
    ++ensenados;
  }
};

void BM_BuscaConAprendidos(benchmark::State& state) {
  Almacen a;
  if (!a.prepara(static_cast<int>(state.range(0)))) {
    state.SkipWithError("no se pudo preparar zuk.ini");
    return;
  }
  a.c.buscaconcepto("cielo");
  for (auto _ : state) benchmark::DoNotOptimize(a.c.buscaconcepto("zqbcdx"));
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_BuscaConAprendidos)->Arg(0)->Arg(1000)->Arg(10000)->Arg(30000);

void BM_EnsenaConAprendidos(benchmark::State& state) {
  Almacen a;
  if (!a.prepara(static_cast<int>(state.range(0)))) {
    state.SkipWithError("no se pudo preparar zuk.ini");
    return;
  }
  a.c.buscaconcepto("cielo");
  for (auto _ : state) {
    a.ensena();
    benchmark::DoNotOptimize(a.c.buscaconcepto("zqbcdx"));
  }
  state.SetItemsProcessed(state.iterations());
}
// A fixed count, so the grid does not grow by millions of rows where teaching is cheap.
BENCHMARK(BM_EnsenaConAprendidos)->Arg(0)->Arg(1000)->Arg(10000)->Arg(30000)->Iterations(5000);

void BM_ArchivaPalabras(benchmark::State& state) {
  const auto n = static_cast<int>(state.range(0));
  std::vector<std::string> palabras;
  for (int i = 0; i < n; ++i) palabras.push_back("desconocida" + std::to_string(i));
  for (auto _ : state) {
    state.PauseTiming();
    zuk::Ajustes ajustes;
    zuk::Aprendizaje aprendizaje;
    zuk::Aleatorio azar(1);
    zuk::banco::Mudo mudo;
    zuk::banco::SinVoces plataforma;
    zuk::Conocimiento c(ajustes, aprendizaje, azar, mudo, plataforma, g_dir.string());
    std::filesystem::remove(g_dir / "zuk.ini");
    if (!c.cargadatos().empty()) {
      state.SkipWithError("no se pudo preparar zuk.ini");
      return;
    }
    state.ResumeTiming();
    for (const auto& p : palabras) c.asimila(p);
    benchmark::DoNotOptimize(c.datafrase2().fin(7));
  }
  state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_ArchivaPalabras)->Arg(10000)->Arg(40000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
  std::string plantilla = (std::filesystem::temp_directory_path() / "zuk-banco-XXXXXX").string();
  if (::mkdtemp(plantilla.data()) == nullptr) {
    std::cerr << "No se puede preparar el directorio temporal.\n";
    return 1;
  }
  g_dir = plantilla;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::error_code ec;
  std::filesystem::remove_all(g_dir, ec);
  return 0;
}
