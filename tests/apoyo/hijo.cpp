// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/apoyo/hijo.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>

namespace zuk::prueba {

void ejecutaEnHijo(const std::vector<std::string>& args) {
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
    if (queda.count() <= 0 || ::poll(&p, 1, static_cast<int>(queda.count())) <= 0) break;
    const ssize_t n = ::read(fd, bloque, sizeof bloque);
    if (n <= 0) break;
    salida.append(bloque, static_cast<std::size_t>(n));
  }
  return salida;
}

}  // namespace zuk::prueba
