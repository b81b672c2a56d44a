// Filing what the persona did not understand: N unknown words appended, one by one, to
// column 7 of the knowledge grid through Conocimiento::asimila, after the start-up
// fill and a fresh zuk.ini, as a long run files them. The cost of one filing must not
// grow with the rows already filed.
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
#include "knowledge/conocimiento.h"

namespace {

class Mudo final : public zuk::Escritor {
 public:
  void escribecad(std::string_view) override {}
};

class SinVoces final : public zuk::PlataformaConocimiento {
 public:
  std::vector<std::string> voces() override { return {}; }
  void seleccionaVoz(std::string_view) override {}
  // A keyring that never answers.
  void leeClavePop(std::string_view,
                   std::function<void(zuk::RespuestaLlavero, std::string)>) override {}
  void guardaClavePop(std::string_view, std::string_view,
                      std::function<void(zuk::RespuestaLlavero)>) override {}
  void avisa(std::string_view) override {}
};

std::filesystem::path g_dir;

void BM_ArchivaPalabras(benchmark::State& state) {
  const auto n = static_cast<int>(state.range(0));
  std::vector<std::string> palabras;
  for (int i = 0; i < n; ++i) palabras.push_back("desconocida" + std::to_string(i));
  for (auto _ : state) {
    state.PauseTiming();
    zuk::Ajustes ajustes;
    zuk::Aprendizaje aprendizaje;
    zuk::Aleatorio azar(1);
    Mudo mudo;
    SinVoces plataforma;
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
