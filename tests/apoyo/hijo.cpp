// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/apoyo/hijo.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <thread>

namespace zuk::prueba {

// Starts child processes, reads what they write and reaps them, with every wait bounded by polling
// against a deadline. Code that forks calls ejecutaEnHijo in the child, which sets environment and
// streams through redirige before execvp. The parent keeps the pid for esperaHijo, which reaps it,
// or for termina, which signals it first. Once reaped, a pid may belong to another process, so
// Hijo remembers the status and stops using the pid.
void ejecutaEnHijo(const std::vector<std::string>& args, const Arranque& arranque) {
  for (const auto& nombre : arranque.sinVariables) ::unsetenv(nombre.c_str());
  for (const auto& [nombre, valor] : arranque.variables) ::setenv(nombre.c_str(), valor.c_str(), 1);
  if (!arranque.entrada.empty()) redirige(0, arranque.entrada, O_RDONLY);
  if (!arranque.salida.empty()) redirige(1, arranque.salida);
  if (!arranque.errores.empty()) redirige(2, arranque.errores);
  // argv points into these strings, so the copy must live until execvp; it is needed because
  // execvp takes non-const pointers.
  std::vector<std::string> copia = args;
  std::vector<char*> argv;
  for (auto& a : copia) argv.push_back(a.data());
  argv.push_back(nullptr);
  ::execvp(argv[0], argv.data());
  ::_exit(127);
}

void redirige(int fd, const std::string& fichero, int modo) {
  const int f = ::open(fichero.c_str(), modo < 0 ? O_WRONLY | O_CREAT | O_TRUNC : modo, 0644);
  if (f >= 0) {
    ::dup2(f, fd);
    ::close(f);
  }
}

std::optional<int> esperaHijo(pid_t pid, std::chrono::milliseconds limite) {
  const auto fin = std::chrono::steady_clock::now() + limite;
  for (;;) {
    int estado = 0;
    if (::waitpid(pid, &estado, WNOHANG) == pid) {
      // Exit code 3 gives 3; an end by SIGKILL (9) gives 128 + 9 = 137.
      return WIFEXITED(estado) ? WEXITSTATUS(estado) : 128 + WTERMSIG(estado);
    }
    if (std::chrono::steady_clock::now() >= fin) return std::nullopt;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
}

void termina(pid_t pid) {
  ::kill(pid, SIGTERM);
  if (!esperaHijo(pid, std::chrono::seconds(3))) {
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
  }
}

std::string leeHastaCerrar(int fd, std::chrono::milliseconds limite) {
  std::string salida;
  const auto fin = std::chrono::steady_clock::now() + limite;
  char bloque[4096];
  for (;;) {
    const auto queda = std::chrono::duration_cast<std::chrono::milliseconds>(
        fin - std::chrono::steady_clock::now());
    pollfd p{fd, POLLIN, 0};
    // The time left is cut to whole milliseconds, so 0.4 ms ends the read. A negative value must
    // not reach poll, which would wait without limit.
    if (queda.count() <= 0 || ::poll(&p, 1, static_cast<int>(queda.count())) <= 0) break;
    const ssize_t n = ::read(fd, bloque, sizeof bloque);
    if (n <= 0) break;
    salida.append(bloque, static_cast<std::size_t>(n));
  }
  return salida;
}

std::string leeLinea(int fd, std::chrono::milliseconds limite) {
  std::string linea;
  const auto fin = std::chrono::steady_clock::now() + limite;
  for (char c = 0;;) {
    const auto queda = std::chrono::duration_cast<std::chrono::milliseconds>(
        fin - std::chrono::steady_clock::now());
    pollfd p{fd, POLLIN, 0};
    if (queda.count() <= 0 || ::poll(&p, 1, static_cast<int>(queda.count())) <= 0) break;
    // Reading byte by byte leaves whatever follows the newline in the pipe for a later read.
    if (::read(fd, &c, 1) != 1 || c == '\n') break;
    linea += c;
  }
  return linea;
}

bool sinPrivilegios(const std::function<bool()>& prueba) {
  if (::geteuid() != 0) return prueba();
  const pid_t hijo = ::fork();
  if (hijo < 0) return false;
  if (hijo == 0) {
    // The group goes first: after setuid the process no longer has the right to change it.
    const bool ok = ::setgid(65534) == 0 && ::setuid(65534) == 0 && prueba();
    ::_exit(ok ? 0 : 1);
  }
  const auto estado = esperaHijo(hijo, std::chrono::seconds(60));
  if (!estado) termina(hijo);
  // An empty optional never equals 0, so running out of time counts as failure.
  return estado == 0;
}

Hijo::Hijo(const std::vector<std::string>& args, const Arranque& arranque) {
  pid_ = ::fork();
  if (pid_ == 0) ejecutaEnHijo(args, arranque);
}

Hijo::~Hijo() {
  if (pid_ > 0 && !estado_) termina(pid_);
}

std::optional<int> Hijo::espera(std::chrono::milliseconds limite) {
  // The status can be collected only once, so later calls return the stored one.
  if (!estado_ && pid_ > 0) estado_ = esperaHijo(pid_, limite);
  return estado_;
}

void Hijo::senal(int numero) {
  if (pid_ > 0 && !estado_) ::kill(pid_, numero);
}

std::string salidaDe(const std::vector<std::string>& args, const Arranque& arranque,
                     std::chrono::milliseconds limite) {
  int tubo[2];
  if (::pipe(tubo) != 0) return {};
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::dup2(tubo[1], 1);
    ::close(tubo[0]);
    ::close(tubo[1]);
    Arranque a = arranque;
    if (a.entrada.empty()) a.entrada = "/dev/null";
    // A file named here would be opened over descriptor 1 and take the output away from the pipe.
    a.salida.clear();
    ejecutaEnHijo(args, a);
  }
  ::close(tubo[1]);
  std::string salida = leeHastaCerrar(tubo[0], limite);
  ::close(tubo[0]);
  // The output can close before the program ends, so it gets two more seconds before SIGTERM.
  if (!esperaHijo(pid, std::chrono::seconds(2))) termina(pid);
  return salida;
}

}  // namespace zuk::prueba
