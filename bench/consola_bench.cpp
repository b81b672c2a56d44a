// SPDX-License-Identifier: GPL-3.0-or-later
// The real program from outside: start-up with the shipped pattern file and with
// synthetic entries added, the console's cost per line over a file of everyday lines
// with start-up and shutdown left out, and the system calls per line.
//
//   zuk_banco_consola ZUK [--lineas=FILE] [--veces=N]
//
// Start-up is the time from starting `zuk --consola` to its greeting on standard output;
// the peak memory is the process's maximum resident set. A line's cost is a whole run
// over the file (standard input from it, output thrown away) less a run without lines,
// divided by its lines, in wall-clock and in CPU time, with the shipped pattern file and
// with the largest synthetic one. The system calls come from
// `strace -f -c` (when installed), the same difference.
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "bench/patrones_sinteticos.h"
#include "engine/lineas.h"
#include "resources/recursos.h"

#ifndef ZUK_LINEAS_BANCO
#define ZUK_LINEAS_BANCO "lineas.txt"
#endif

extern char** environ;

namespace {

namespace fs = std::filesystem;
using zuk::banco::patronesConEntradas;
using Reloj = std::chrono::steady_clock;

struct Arranque {
  double hastaSaludoMs = 0;
  double picoMiB = 0;
};

// Starts zuk --consola on dir, seeded, with the descriptors the file actions set up
// (which it then destroys); the benchmark ends when it cannot.
pid_t lanza(const std::string& zuk, const fs::path& dir, posix_spawn_file_actions_t& acciones) {
  std::vector<std::string> args = {zuk, "--consola", "--datos", dir.string(), "--semilla", "1"};
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  if (posix_spawn(&pid, zuk.c_str(), &acciones, nullptr, argv.data(), environ) != 0) {
    std::cerr << "No se puede ejecutar " << zuk << "\n";
    std::exit(1);
  }
  posix_spawn_file_actions_destroy(&acciones);
  return pid;
}

// Starts zuk --consola on dir, waits for its greeting, then ends its input.
Arranque arranca(const std::string& zuk, const fs::path& dir) {
  int aHijo[2], deHijo[2];
  if (::pipe(aHijo) != 0 || ::pipe(deHijo) != 0) std::exit(1);
  posix_spawn_file_actions_t acciones;
  posix_spawn_file_actions_init(&acciones);
  posix_spawn_file_actions_adddup2(&acciones, aHijo[0], 0);
  posix_spawn_file_actions_adddup2(&acciones, deHijo[1], 1);
  posix_spawn_file_actions_addopen(&acciones, 2, "/dev/null", O_WRONLY, 0);
  for (int fd : {aHijo[0], aHijo[1], deHijo[0], deHijo[1]}) {
    posix_spawn_file_actions_addclose(&acciones, fd);
  }
  const auto t0 = Reloj::now();
  const pid_t pid = lanza(zuk, dir, acciones);
  ::close(aHijo[0]);
  ::close(deHijo[1]);
  Arranque r;
  char bloque[4096];
  for (bool saludo = false;;) {
    const ssize_t n = ::read(deHijo[0], bloque, sizeof bloque);
    if (n <= 0) break;
    if (!saludo && std::find(bloque, bloque + n, '\n') != bloque + n) {
      saludo = true;
      r.hastaSaludoMs = std::chrono::duration<double, std::milli>(Reloj::now() - t0).count();
      ::close(aHijo[1]);
    }
  }
  ::close(deHijo[0]);
  int estado = 0;
  rusage uso{};
  ::wait4(pid, &estado, 0, &uso);
  r.picoMiB = static_cast<double>(uso.ru_maxrss) / 1024.0;
  return r;
}

struct Tiempo {
  double paredMs = 0;
  double cpuMs = 0;
};

// Runs zuk --consola on dir from start to end with standard input from a file and the
// output thrown away, as a pipe from a script would.
Tiempo ejecutaEntero(const std::string& zuk, const fs::path& dir, const fs::path& entrada) {
  posix_spawn_file_actions_t acciones;
  posix_spawn_file_actions_init(&acciones);
  posix_spawn_file_actions_addopen(&acciones, 0, entrada.c_str(), O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&acciones, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&acciones, 2, "/dev/null", O_WRONLY, 0);
  const auto t0 = Reloj::now();
  const pid_t pid = lanza(zuk, dir, acciones);
  int estado = 0;
  rusage uso{};
  ::wait4(pid, &estado, 0, &uso);
  const auto ms = [](const timeval& t) {
    return static_cast<double>(t.tv_sec) * 1000.0 + static_cast<double>(t.tv_usec) / 1000.0;
  };
  return {std::chrono::duration<double, std::milli>(Reloj::now() - t0).count(),
          ms(uso.ru_utime) + ms(uso.ru_stime)};
}

double mediana(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}

// A fresh data directory holding the given pattern file.
fs::path directorio(const fs::path& base, const std::string& nombre, const std::string& bot) {
  const fs::path d = base / nombre;
  fs::create_directories(d);
  zuk::escribeFichero((d / "bot.qzml").string(), bot);
  return d;
}

// strace's total of calls for one run over the input.
long llamadas(const std::string& zuk, const fs::path& dir, const fs::path& entrada,
              const fs::path& informe) {
  const std::string orden = "strace -f -c -o '" + informe.string() + "' '" + zuk +
                            "' --consola --datos '" + dir.string() + "' --semilla 1 < '" +
                            entrada.string() + "' > /dev/null 2>&1";
  if (std::system(orden.c_str()) != 0) return -1;
  std::ifstream f(informe);
  std::string l, ultima;
  while (std::getline(f, l)) {
    if (l.find(" total") != std::string::npos) ultima = l;
  }
  std::istringstream campos(ultima);
  double pct, segundos, usecs;
  long total = -1;
  campos >> pct >> segundos >> usecs >> total;
  return total;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::cerr << "uso: zuk_banco_consola ZUK [--lineas=FICHERO] [--veces=N]\n";
    return 2;
  }
  const std::string zuk = fs::absolute(argv[1]).string();
  std::string rutaLineas = ZUK_LINEAS_BANCO;
  int veces = 7;
  for (int i = 2; i < argc; ++i) {
    const std::string a = argv[i];
    if (a.starts_with("--lineas=")) rutaLineas = a.substr(9);
    if (a.starts_with("--veces=")) veces = std::max(1, std::atoi(a.c_str() + 8));
  }
  const auto lineas = zuk::leeFichero(rutaLineas);
  if (!lineas) {
    std::cerr << "No se pueden leer las líneas de " << rutaLineas << ".\n";
    return 1;
  }
  // The everyday lines, repeated up to some 9,000, so a run is long enough to time.
  std::string entrada;
  std::size_t nLineas = 0;
  const auto porVuelta = static_cast<std::size_t>(std::count(lineas->begin(), lineas->end(), '\n'));
  while (nLineas < 9000 && porVuelta > 0) {
    entrada += *lineas;
    nLineas += porVuelta;
  }
  std::string plantilla = (fs::temp_directory_path() / "zuk-banco-consola-XXXXXX").string();
  if (::mkdtemp(plantilla.data()) == nullptr) return 1;
  const fs::path base = plantilla;

  std::cout << "Arranque (hasta el saludo) y memoria, mediana de " << veces << ":\n";
  for (const int extra : {0, 10000, 50000}) {
    const fs::path d =
        directorio(base, "arranque" + std::to_string(extra), patronesConEntradas(extra));
    arranca(zuk, d);  // the first start makes zuk.ini and the rest
    std::vector<double> ms, mib;
    for (int i = 0; i < veces; ++i) {
      const auto e = arranca(zuk, d);
      ms.push_back(e.hastaSaludoMs);
      mib.push_back(e.picoMiB);
    }
    std::printf("  +%-6d entradas  arranque %7.1f ms (mín %6.1f)  pico %6.1f MiB\n", extra,
                mediana(ms), *std::min_element(ms.begin(), ms.end()), mediana(mib));
  }

  // Each run starts from a fresh directory, since what a run learns changes the replies.
  // A run over the lines less a run without them leaves start-up and shutdown out.
  const fs::path fichero = base / "entrada.txt";
  const fs::path vacio = base / "vacia.txt";
  zuk::escribeFichero(fichero.string(), entrada);
  zuk::escribeFichero(vacio.string(), "");
  // The shipped file, then the largest synthetic one: a line must not cost more there.
  for (const int extra : {0, 50000}) {
    const std::string bot = patronesConEntradas(extra);
    std::vector<double> pared, cpu;
    for (int i = 0; i <= veces; ++i) {
      const std::string n = std::to_string(extra) + "-" + std::to_string(i);
      const auto con = ejecutaEntero(zuk, directorio(base, "con" + n, bot), fichero);
      const auto sin = ejecutaEntero(zuk, directorio(base, "sin" + n, bot), vacio);
      if (i == 0) continue;  // warm-up
      const auto lineasHechas = static_cast<double>(nLineas);
      pared.push_back((con.paredMs - sin.paredMs) * 1000.0 / lineasHechas);
      cpu.push_back((con.cpuMs - sin.cpuMs) * 1000.0 / lineasHechas);
    }
    std::printf(
        "Consola (+%d entradas): %zu l\xC3\xADneas, %.2f \xC2\xB5s por l\xC3\xADnea de reloj, "
        "%.2f de CPU (medianas de %d; m\xC3\xADnimos %.2f y %.2f)\n",
        extra, nLineas, mediana(pared), mediana(cpu), veces,
        *std::min_element(pared.begin(), pared.end()), *std::min_element(cpu.begin(), cpu.end()));
  }

  if (std::system("command -v strace > /dev/null 2>&1") == 0) {
    const long con =
        llamadas(zuk, directorio(base, "strace1", std::string(zuk::recursos::patrones())), fichero,
                 base / "strace1.txt");
    const long sin =
        llamadas(zuk, directorio(base, "strace0", std::string(zuk::recursos::patrones())), vacio,
                 base / "strace0.txt");
    if (con >= 0 && sin >= 0) {
      std::printf("Llamadas al sistema: %.2f por línea (%ld con las líneas, %ld sin ellas)\n",
                  static_cast<double>(con - sin) / static_cast<double>(nLineas), con, sin);
      std::ifstream f(base / "strace1.txt");
      std::cout << f.rdbuf();
    }
  } else {
    std::cout << "Llamadas al sistema: strace no está instalado.\n";
  }
  std::error_code ec;
  fs::remove_all(base, ec);
  return 0;
}
