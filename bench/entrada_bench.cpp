// SPDX-License-Identifier: GPL-3.0-or-later
// The console as a whole process: the real zuk binary fed through a pipe, timed from
// start to exit, with the peak memory (maximum resident set) the kernel reports for it.
//
//   linea_sin_fin     100 MB of one line without a line break, then the end of input
//   millon_lineas     1,000,000 lines, the mix of lineas.txt over and over
//   estadisticas      zuk --estadisticas over the log that millon_lineas left
//   palabras_nuevas   10,000 and 40,000 lines of one word the persona does not know
//                     (about one in four becomes a taught concept), and their ratio
//   aprendidos        the cost of one such line with 0, 1,000, 10,000 and 30,000
//                     concepts already taught in zuk.ini: a run of 10,000 lines less a
//                     run without lines, divided by the lines
//
//   zuk_banco_entrada [--zuk=BINARY] [--lineas=FILE] [CASE...]
//
// Every case runs once in a fresh data directory with --semilla 1; its replies go to
// /dev/null. The figures are printed one line per case.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "bench/sin_plataforma.h"
#include "engine/aleatorio.h"
#include "engine/aprendizaje.h"
#include "knowledge/ajustes.h"
#include "knowledge/conocimiento.h"

#ifndef ZUK_BINARIO
#define ZUK_BINARIO "zuk"
#endif
#ifndef ZUK_LINEAS_BANCO
#define ZUK_LINEAS_BANCO "lineas.txt"
#endif

namespace {

namespace fs = std::filesystem;
using Reloj = std::chrono::steady_clock;

struct Medida {
  double segundos = 0;
  long picoKiB = 0;
  int estado = -1;
};

// Feeds the input through a pipe, a block at a time, from escribe(fd).
Medida ejecuta(const std::vector<std::string>& args, const fs::path& dir,
               const std::function<void(int)>& escribe) {
  int tubo[2];
  if (::pipe(tubo) != 0) return {};
  const auto inicio = Reloj::now();
  const pid_t hijo = ::fork();
  if (hijo == 0) {
    ::dup2(tubo[0], STDIN_FILENO);
    ::close(tubo[0]);
    ::close(tubo[1]);
    std::FILE* nulo = std::fopen("/dev/null", "w");
    if (nulo) {
      ::dup2(::fileno(nulo), STDOUT_FILENO);
      ::dup2(::fileno(nulo), STDERR_FILENO);
    }
    ::setenv("HOME", dir.c_str(), 1);
    ::setenv("XDG_DATA_HOME", dir.c_str(), 1);
    ::unsetenv("DISPLAY");
    ::unsetenv("WAYLAND_DISPLAY");
    std::vector<char*> argv;
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    ::execv(argv[0], argv.data());
    ::_exit(127);
  }
  ::close(tubo[0]);
  if (escribe) escribe(tubo[1]);
  ::close(tubo[1]);
  int estado = 0;
  struct rusage uso {};
  if (::wait4(hijo, &estado, 0, &uso) != hijo) return {};
  Medida m;
  m.segundos = std::chrono::duration<double>(Reloj::now() - inicio).count();
  m.picoKiB = uso.ru_maxrss;
  m.estado = WIFEXITED(estado) ? WEXITSTATUS(estado) : -1;
  return m;
}

bool escribeTodo(int fd, const std::string& bytes) {
  std::size_t hecho = 0;
  while (hecho < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + hecho, bytes.size() - hecho);
    if (n <= 0) return false;
    hecho += static_cast<std::size_t>(n);
  }
  return true;
}

std::vector<std::string> leeLineas(const std::string& ruta) {
  std::ifstream f(ruta, std::ios::binary);
  std::vector<std::string> lineas;
  std::string l;
  while (std::getline(f, l)) lineas.push_back(l + "\n");
  return lineas;
}

void informa(const std::string& caso, const Medida& m, const std::string& nota = {}) {
  std::printf("%-16s %8.2f s %9.1f MB pico  estado %d%s%s\n", caso.c_str(), m.segundos,
              static_cast<double>(m.picoKiB) / 1024.0, m.estado, nota.empty() ? "" : "  ",
              nota.c_str());
  std::fflush(stdout);
}

fs::path directorioNuevo(const fs::path& base, const std::string& nombre) {
  const fs::path d = base / nombre;
  fs::create_directories(d);
  return d;
}

// Letters only, none of them a word of the dictionary or the patterns.
std::string palabraNueva(int i) {
  std::string w = "zq";
  for (int k = i; k > 0 || w.size() == 2; k /= 20) w += static_cast<char>('b' + k % 20);
  return w + "x";
}

std::string palabrasNuevas(int n, int desde = 0) {
  std::string bloque;
  for (int i = desde; i < desde + n; ++i) bloque += palabraNueva(i) + "\n";
  return bloque;
}


// A zuk.ini in dir holding n concepts taught as the dispatcher teaches them.
bool ensenaConceptos(const fs::path& dir, int n) {
  zuk::Ajustes ajustes;
  zuk::Aprendizaje aprendizaje;
  zuk::Aleatorio azar(1);
  zuk::banco::Mudo mudo;
  zuk::banco::SinVoces plataforma;
  zuk::Conocimiento c(ajustes, aprendizaje, azar, mudo, plataforma, dir.string());
  if (!c.cargadatos().empty()) return false;
  for (int i = 0; i < n; ++i) {
    aprendizaje.claveaprende = "aprendida" + std::to_string(i);
    c.guardaexplicacion(" es algo que me ensenaron el dia " + std::to_string(i) + " ");
  }
  return c.descargadatos().empty();
}

}  // namespace

int main(int argc, char** argv) {
  std::string zuk = ZUK_BINARIO;
  std::string rutaLineas = ZUK_LINEAS_BANCO;
  std::vector<std::string> casos;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a.starts_with("--zuk=")) {
      zuk = a.substr(6);
    } else if (a.starts_with("--lineas=")) {
      rutaLineas = a.substr(9);
    } else {
      casos.push_back(a);
    }
  }
  if (casos.empty()) {
    casos = {"linea_sin_fin", "millon_lineas", "estadisticas", "palabras_nuevas", "aprendidos"};
  }
  const auto quiere = [&](const std::string& c) {
    for (const auto& x : casos) {
      if (x == c) return true;
    }
    return false;
  };
  std::signal(SIGPIPE, SIG_IGN);
  std::string plantilla = (fs::temp_directory_path() / "zuk-banco-XXXXXX").string();
  if (::mkdtemp(plantilla.data()) == nullptr) return 1;
  const fs::path base = plantilla;
  const auto consola = [&](const fs::path& d) {
    return std::vector<std::string>{zuk, "--consola", "--datos", d.string(), "--semilla", "1"};
  };

  if (quiere("linea_sin_fin")) {
    const fs::path d = directorioNuevo(base, "linea");
    const std::string bloque(1 << 16, 'a');
    const auto m = ejecuta(consola(d), d, [&](int fd) {
      for (std::size_t hecho = 0; hecho < 100'000'000; hecho += bloque.size()) {
        if (!escribeTodo(fd, bloque.substr(0, std::min(bloque.size(), 100'000'000 - hecho)))) {
          return;
        }
      }
    });
    informa("linea_sin_fin", m, "100 MB sin salto de línea");
  }

  const fs::path dMillon = base / "millon";
  if (quiere("millon_lineas") || quiere("estadisticas")) {
    fs::create_directories(dMillon);
    const auto lineas = leeLineas(rutaLineas);
    if (lineas.empty()) {
      std::cerr << "No se pueden leer las líneas de " << rutaLineas << ".\n";
      return 1;
    }
    const auto m = ejecuta(consola(dMillon), dMillon, [&](int fd) {
      std::string bloque;
      for (std::size_t i = 0; i < 1'000'000; ++i) {
        bloque += lineas[i % lineas.size()];
        if (bloque.size() >= (1 << 16)) {
          if (!escribeTodo(fd, bloque)) return;
          bloque.clear();
        }
      }
      escribeTodo(fd, bloque);
    });
    std::error_code ec;
    const auto log = fs::file_size(dMillon / "log.zuk", ec);
    informa("millon_lineas", m, "log.zuk de " + std::to_string(ec ? 0 : log / 1'000'000) + " MB");
  }
  if (quiere("estadisticas")) {
    const auto m = ejecuta({zuk, "--estadisticas", "--datos", dMillon.string()}, dMillon, {});
    informa("estadisticas", m);
  }

  if (quiere("palabras_nuevas")) {
    double segundos[2] = {};
    for (const int n : {10'000, 40'000}) {
      const fs::path d = directorioNuevo(base, "palabras" + std::to_string(n));
      const std::string bloque = palabrasNuevas(n);
      const auto m = ejecuta(consola(d), d, [&](int fd) { escribeTodo(fd, bloque); });
      segundos[n == 40'000] = m.segundos;
      informa("palabras_" + std::to_string(n / 1000) + "k", m,
              std::to_string(n) + " palabras desconocidas, una por línea");
    }
    std::printf("%-16s %8.2f veces\n", "40k / 10k", segundos[1] / segundos[0]);
  }

  if (quiere("aprendidos")) {
    constexpr int kLineas = 10'000;
    const std::string bloque = palabrasNuevas(kLineas, 1'000'000);
    for (const int n : {0, 1000, 10'000, 30'000}) {
      // Two copies of the same zuk.ini: one run with the lines, one without.
      const fs::path con = directorioNuevo(base, "aprendidos" + std::to_string(n));
      const fs::path sin = directorioNuevo(base, "aprendidos_sin" + std::to_string(n));
      if (!ensenaConceptos(con, n) || !ensenaConceptos(sin, n)) {
        std::cerr << "No se puede preparar zuk.ini con " << n << " conceptos.\n";
        return 1;
      }
      const auto m = ejecuta(consola(con), con, [&](int fd) { escribeTodo(fd, bloque); });
      const auto vacio = ejecuta(consola(sin), sin, {});
      const double us = (m.segundos - vacio.segundos) * 1e6 / kLineas;
      char nota[96];
      std::snprintf(nota, sizeof nota, "%.1f µs por línea con %d conceptos enseñados", us, n);
      informa("aprendidos_" + std::to_string(n), m, nota);
    }
  }

  std::error_code ec;
  fs::remove_all(base, ec);
  return 0;
}
