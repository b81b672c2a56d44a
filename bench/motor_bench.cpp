// SPDX-License-Identifier: GPL-3.0-or-later
// Engine speed: Motor over a fixed mix of typical user lines at three brain sizes (the
// shipped bot.qzml, and with 10,000 and 50,000 synthetic entries added), and the
// dictionary step alone, against the shipped dic.zuk.
//
// The files are written into fresh temporary directories, so every lookup goes through
// the engine's real path. The engine is given the files' watcher as the program gives it
// one, read through its descriptor only when it has something to say (nothing touches
// the files during the run), so an unchanged file costs no system call; BM_MotorMezcla
// without the watcher (/sinvigia) pays the stat of every lookup instead.
//
//   zuk_banco_motor [--lineas=FILE] [Google Benchmark options]
//
// The mix benchmark times every Motor call on its own (steady_clock) and reports the
// median, the 99th percentile and the mean per line, in microseconds, as counters.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <numeric>
#include <string>
#include <string_view>
#include <vector>

#include "bench/patrones_sinteticos.h"
#include "engine/aleatorio.h"
#include "engine/aprendizaje.h"
#include "engine/cp1252.h"
#include "engine/diccionario.h"
#include "engine/motor.h"
#include "engine/propietario_motor.h"
#include "engine/vigia_ficheros.h"
#include "resources/recursos.h"

#ifndef ZUK_LINEAS_BANCO
#define ZUK_LINEAS_BANCO "lineas.txt"
#endif

namespace {

using Reloj = std::chrono::steady_clock;

// The owner the engine calls upward: a handful of keywords have a concept, everything
// else does not; replies and filings are only counted.
class PropietarioBanco final : public zuk::PropietarioMotor {
 public:
  bool buscaconcepto(std::string_view clave) override {
    ++consultas;
    return clave == "musica" || clave == "futbol" || clave == "cine";
  }
  void aalmacenacad(std::string_view texto) override { bytesAlmacenados += texto.size(); }
  void asimila(std::string_view texto) override { bytesAlmacenados += texto.size(); }
  void sacatema() override { ++temas; }
  void escribecad(std::string_view texto) override {
    ++respuestas;
    bytesRespuesta += texto.size();
  }

  std::uint64_t consultas = 0, temas = 0, respuestas = 0;
  std::uint64_t bytesAlmacenados = 0, bytesRespuesta = 0;
};

std::string g_rutaLineas = ZUK_LINEAS_BANCO;
std::vector<std::string> g_lineas;   // Windows-1252, in file order
std::filesystem::path g_dirTrabajo;  // one folder per brain size below it

constexpr int kTamanos[] = {0, 10000, 50000};

std::string dirDe(int extra) { return (g_dirTrabajo / std::to_string(extra)).string(); }

// One engine with everything it needs, seeded with 1, on the brain with extra synthetic
// entries. The pattern file and the dictionary are read once up front (no draw
// involved), so the timed calls see the cache as a running program does.
struct Banco {
  explicit Banco(int extra = 0, bool conVigia = true)
      : diccionario{conVigia ? &vigia : nullptr}, motor{aprendizaje,  propietario,
                                                        aleatorio,    diccionario,
                                                        dirDe(extra), conVigia ? &vigia : nullptr} {
    vigia.porEventos();
    motor.sacaclaves(" hola ");
    motor.sacadedic("zzzqqxx");
  }

  zuk::VigiaFicheros vigia;
  zuk::Aprendizaje aprendizaje;
  PropietarioBanco propietario;
  zuk::Aleatorio aleatorio{1};
  zuk::Diccionario diccionario;
  zuk::TFormmotor motor;
};

std::vector<std::string> leeLineas(const std::string& ruta) {
  std::ifstream f(ruta, std::ios::binary);
  if (!f) return {};
  std::vector<std::string> lineas;
  std::string l;
  while (std::getline(f, l)) {
    if (!l.empty() && l.back() == '\r') l.pop_back();
    lineas.push_back(zuk::desdeUtf8(l));
  }
  return lineas;
}

bool escribe(const std::filesystem::path& ruta, std::string_view bytes) {
  std::ofstream f(ruta, std::ios::binary | std::ios::trunc);
  f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(f.flush());
}

// A fresh directory holding a folder per brain size, each with its pattern file and the
// shipped dictionary.
bool preparaDirectorio() {
  std::string plantilla = (std::filesystem::temp_directory_path() / "zuk-banco-XXXXXX").string();
  if (::mkdtemp(plantilla.data()) == nullptr) return false;
  g_dirTrabajo = plantilla;
  for (const int extra : kTamanos) {
    const std::filesystem::path d = dirDe(extra);
    std::filesystem::create_directory(d);
    if (!escribe(d / "bot.qzml", zuk::banco::patronesConEntradas(extra)) ||
        !escribe(d / "dic.zuk", zuk::recursos::diccionario())) {
      return false;
    }
  }
  return true;
}

double percentil(std::vector<std::int64_t>& ns, double p) {
  // Nearest rank: the smallest value with at least p of all calls at or below it.
  const auto n = ns.size();
  auto rango = static_cast<std::size_t>(std::ceil(p * static_cast<double>(n)));
  rango = std::clamp<std::size_t>(rango, 1, n);
  std::nth_element(ns.begin(), ns.begin() + static_cast<std::ptrdiff_t>(rango - 1), ns.end());
  return static_cast<double>(ns[rango - 1]) / 1000.0;
}

// The whole mix, in file order, once per iteration; every call timed on its own. The
// argument is the number of synthetic entries; the second, 0 for an engine without the
// files' watcher.
void BM_MotorMezcla(benchmark::State& state) {
  Banco b(static_cast<int>(state.range(0)), state.range(1) != 0);
  std::vector<std::int64_t> ns;
  ns.reserve(g_lineas.size() * 64);
  for (auto _ : state) {
    for (const auto& linea : g_lineas) {
      const auto t0 = Reloj::now();
      auto r = b.motor.Motor(linea, "Ana");
      const auto t1 = Reloj::now();
      benchmark::DoNotOptimize(r);
      if (!r.ok()) {
        state.SkipWithError(("el motor fall\xC3\xB3: " + zuk::aUtf8(r.error)).c_str());
        return;
      }
      ns.push_back(std::chrono::duration_cast<std::chrono::nanoseconds>(t1 - t0).count());
    }
  }
  if (ns.empty()) return;
  const double media = static_cast<double>(std::accumulate(ns.begin(), ns.end(), std::int64_t{0})) /
                       static_cast<double>(ns.size()) / 1000.0;
  const double maximo = static_cast<double>(*std::max_element(ns.begin(), ns.end())) / 1000.0;
  state.counters["lineas"] = static_cast<double>(g_lineas.size());
  state.counters["mediana_us"] = percentil(ns, 0.50);
  state.counters["p99_us"] = percentil(ns, 0.99);
  state.counters["media_us"] = media;
  state.counters["max_us"] = maximo;
  state.counters["respuestas_por_linea"] =
      static_cast<double>(b.propietario.respuestas) / static_cast<double>(ns.size());
  state.SetItemsProcessed(static_cast<std::int64_t>(ns.size()));
}
BENCHMARK(BM_MotorMezcla)
    ->ArgNames({"entradas", "vigia"})
    ->Args({0, 1})
    ->Args({10000, 1})
    ->Args({50000, 1})
    ->Args({0, 0})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The dictionary step alone. A keyword that no headword holds answers nothing; one
// that is a headword composes and hands over the reply. "*...*" is a keyword of the
// containing kind, which has to be compared with every headword.
void BM_Sacadedic(benchmark::State& state, const char* claveUtf8) {
  Banco b;
  const std::string clave = zuk::desdeUtf8(claveUtf8);
  bool hallada = false;
  for (auto _ : state) {
    hallada = b.motor.sacadedic(clave);
    benchmark::DoNotOptimize(hallada);
  }
  state.counters["hallada"] = hallada ? 1 : 0;
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK_CAPTURE(BM_Sacadedic, ausente, "zzzqqxx");
BENCHMARK_CAPTURE(BM_Sacadedic, ausente_contiene, "*zzzqqxx*");
BENCHMARK_CAPTURE(BM_Sacadedic, presente_inicio, "abanico");
BENCHMARK_CAPTURE(BM_Sacadedic, presente_final, "zumo");
BENCHMARK_CAPTURE(BM_Sacadedic, presente_acento, "migraña");

// Which step answered how many lines of one pass, so a change of the pattern file or
// the dictionary that shifts the mix shows up next to the figures.
void muestraReparto() {
  Banco b;
  std::map<std::string, int> pasos;
  for (const auto& linea : g_lineas) ++pasos[b.motor.Motor(linea, "Ana").traza.paso];
  std::cerr << "Reparto de las " << g_lineas.size() << " l\xC3\xADneas por paso:";
  for (const auto& [paso, n] : pasos) std::cerr << ' ' << paso << '=' << n;
  std::cerr << '\n';
}

}  // namespace

int main(int argc, char** argv) {
  // Our own option first; the rest belongs to Google Benchmark.
  std::vector<char*> args;
  for (int i = 0; i < argc; ++i) {
    const std::string_view a = argv[i];
    if (i > 0 && a.starts_with("--lineas=")) {
      g_rutaLineas = std::string(a.substr(9));
    } else {
      args.push_back(argv[i]);
    }
  }
  int n = static_cast<int>(args.size());
  benchmark::Initialize(&n, args.data());
  if (benchmark::ReportUnrecognizedArguments(n, args.data())) return 2;

  g_lineas = leeLineas(g_rutaLineas);
  if (g_lineas.empty()) {
    std::cerr << "No se pueden leer las l\xC3\xADneas de " << g_rutaLineas << ".\n";
    return 1;
  }
  if (!preparaDirectorio()) {
    std::cerr << "No se puede preparar el directorio temporal.\n";
    return 1;
  }
  muestraReparto();
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();

  std::error_code ec;
  std::filesystem::remove_all(g_dirTrabajo, ec);
  return 0;
}
