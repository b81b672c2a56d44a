// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/apoyo/proceso.h"

#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <sstream>
#include <stdexcept>
#include <thread>

#include "tests/apoyo/hijo.h"

namespace zuk::prueba {

// Runs zuk with a pipe on each standard stream and gathers what it writes. The constructor forks
// and keeps the parent's pipe ends; lee moves whatever is ready into salida_ and errores_. Both
// esperaLineas and espera call lee as they wait, since a child facing a full pipe would block and
// never finish. ejecutaZuk adds a thread for the input, so that writing and draining go on
// together.
Proceso::Proceso(const std::vector<std::string>& args, const Entorno& entorno) {
  int in[2], out[2], err[2];
  if (::pipe(in) || ::pipe(out) || ::pipe(err)) throw std::runtime_error("pipe");
  pid_ = ::fork();
  if (pid_ == 0) {
    ::dup2(in[0], 0);
    ::dup2(out[1], 1);
    ::dup2(err[1], 2);
    // The child must drop its copy of in[1] too, or its standard input would never reach end of
    // file.
    for (int fd : {in[0], in[1], out[0], out[1], err[0], err[1]}) ::close(fd);
    if (!entorno.directorio.empty() && ::chdir(entorno.directorio.c_str()) != 0) ::_exit(127);
    // Groups and gid change while the process still has root's rights, which setuid gives up.
    if (entorno.usuario && (::setgroups(0, nullptr) != 0 || ::setgid(*entorno.usuario) != 0 ||
                            ::setuid(*entorno.usuario) != 0)) {
      ::_exit(kSinUsuario);
    }
    std::vector<std::string> orden = {ZUK_BINARIO};
    orden.insert(orden.end(), args.begin(), args.end());
    // No display, and no keyring but the ones a test starts.
    ejecutaEnHijo(orden, {"", "", "", entorno.variables,
                          {"DISPLAY", "WAYLAND_DISPLAY", "DBUS_SESSION_BUS_ADDRESS"}});
  }
  ::close(in[0]);
  ::close(out[1]);
  ::close(err[1]);
  entrada_ = in[1];
  out_ = out[0];
  err_ = err[0];
  ::signal(SIGPIPE, SIG_IGN);
}

Proceso::~Proceso() {
  if (pid_ > 0 && estado_ == -1) {
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
  }
  for (int fd : {entrada_, out_, err_}) {
    if (fd >= 0) ::close(fd);
  }
}

void Proceso::escribe(const std::string& bytes) {
  std::size_t hecho = 0;
  while (hecho < bytes.size()) {
    const ssize_t n = ::write(entrada_, bytes.data() + hecho, bytes.size() - hecho);
    // With SIGPIPE ignored, writing to a child that has gone fails here instead of ending the
    // test; the remaining bytes are dropped.
    if (n <= 0) return;
    hecho += static_cast<std::size_t>(n);
  }
}

void Proceso::cierraEntrada() {
  if (entrada_ >= 0) ::close(entrada_);
  entrada_ = -1;
}

void Proceso::lee(int milisegundos) {
  pollfd fds[2] = {{out_, POLLIN, 0}, {err_, POLLIN, 0}};
  if (::poll(fds, 2, milisegundos) <= 0) return;
  char bloque[65536];
  for (int i = 0; i < 2; ++i) {
    // A hangup can arrive with bytes still in the pipe, so it is read as well.
    if (!(fds[i].revents & (POLLIN | POLLHUP))) continue;
    const ssize_t n = ::read(fds[i].fd, bloque, sizeof bloque);
    if (n > 0) (i == 0 ? salida_ : errores_).append(bloque, static_cast<std::size_t>(n));
  }
}

bool Proceso::esperaLineas(std::size_t lineas, std::chrono::milliseconds limite) {
  const auto fin = std::chrono::steady_clock::now() + limite;
  while (std::chrono::steady_clock::now() < fin) {
    if (lineasSalida().size() >= lineas) return true;
    lee(50);
  }
  return lineasSalida().size() >= lineas;
}

void Proceso::senal(int numero) { ::kill(pid_, numero); }

int Proceso::espera(std::chrono::milliseconds limite) {
  const auto fin = std::chrono::steady_clock::now() + limite;
  int estado = 0;
  for (;;) {
    lee(20);
    const pid_t r = ::waitpid(pid_, &estado, WNOHANG);
    if (r == pid_) break;
    if (std::chrono::steady_clock::now() > fin) {
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, &estado, 0);
      // Not -1, which the destructor takes as a child still to be killed and reaped.
      estado_ = -2;
      return -1;
    }
  }
  // Output written just before the exit may still be in the pipes. Each pass takes up to 65536
  // bytes per stream, so at most 20 × 65536 = 1310720 from each.
  for (int i = 0; i < 20; ++i) lee(5);
  estado_ = WIFEXITED(estado) ? WEXITSTATUS(estado) : -1;
  return estado_;
}

std::vector<std::string> Proceso::lineasSalida() const {
  std::vector<std::string> v;
  std::istringstream is(salida_);
  std::string l;
  while (std::getline(is, l)) v.push_back(l);
  // getline also returns an unfinished last line: "ab\ncd" yields "ab" and "cd", and "cd" is
  // removed until its newline arrives.
  if (!salida_.empty() && salida_.back() != '\n') v.pop_back();
  return v;
}

Resultado ejecutaZuk(const std::vector<std::string>& args, const std::string& entrada,
                     const Entorno& entorno) {
  Proceso p(args, entorno);
  std::thread escritor([&] {
    p.escribe(entrada);
    p.cierraEntrada();
  });
  const int estado = p.espera();
  // The join cannot hang on a full pipe: espera has seen the child end, so a pending write fails.
  escritor.join();
  std::vector<std::string> lineas;
  std::istringstream is(p.salida());
  // Unlike lineasSalida, this keeps a last line without a newline, as no more output will come.
  for (std::string l; std::getline(is, l);) lineas.push_back(l);
  return {estado, p.salida(), p.errores(), lineas};
}

}  // namespace zuk::prueba
