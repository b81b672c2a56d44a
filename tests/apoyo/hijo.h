// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the tests that start real programs (X servers, compositors, servers, zuk itself)
// do with a child process: start it with its streams and environment set, wait for it
// within a limit, end it, and read what it writes until it closes or the limit comes.
#include <sys/types.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace zuk::prueba {

// How a child starts: the files on its streams (each inherited when empty; the output
// files written anew) and what changes in its environment.
struct Arranque {
  std::string entrada, salida, errores;
  std::vector<std::pair<std::string, std::string>> variables;  // set, after
  std::vector<std::string> sinVariables;                        // taken out
};

// In the child after fork: sets up what arranque says, then replaces the child by args[0]
// found on the PATH (or named by its path), or exits 127.
[[noreturn]] void ejecutaEnHijo(const std::vector<std::string>& args,
                                const Arranque& arranque = {});
// The stream fd opened on fichero with the open(2) flags of modo (a file to write anew by
// default); left as it was when the file cannot be opened.
void redirige(int fd, const std::string& fichero, int modo = -1);
// The child's exit status (128 + the signal when a signal ended it) once it ends within
// the limit; nothing otherwise.
std::optional<int> esperaHijo(pid_t pid, std::chrono::milliseconds limite);
// SIGTERM, and SIGKILL three seconds later if it is still there; reaped either way.
void termina(pid_t pid);
// What fd gives until its writer closes it or the limit comes.
std::string leeHastaCerrar(int fd, std::chrono::milliseconds limite);
// One line from fd, without its end: what came before the end, the close or the limit.
std::string leeLinea(int fd, std::chrono::milliseconds limite);

// Runs prueba without the power to ignore file permissions, and gives its result. As
// root (who writes into read-only directories) it runs in a child process that has
// become the unprivileged user 65534; files it must read should belong to that user.
bool sinPrivilegios(const std::function<bool()>& prueba);

// A program started directly (no shell), ended (termina) when the object goes unless it
// ended before.
class Hijo {
 public:
  explicit Hijo(const std::vector<std::string>& args, const Arranque& arranque = {});
  ~Hijo();

  // The exit status once the program ends within the limit; nothing otherwise.
  std::optional<int> espera(std::chrono::milliseconds limite);
  bool vivo() { return !espera(std::chrono::milliseconds(0)); }
  void senal(int numero);
  pid_t pid() const { return pid_; }

  // One child, one owner.
  Hijo(const Hijo&) = delete;
  Hijo& operator=(const Hijo&) = delete;

 private:
  pid_t pid_ = -1;
  std::optional<int> estado_;
};

// Runs a program to its end and returns its standard output, read until the program
// closes it or the limit comes; its standard input is /dev/null unless arranque names a
// file.
std::string salidaDe(const std::vector<std::string>& args, const Arranque& arranque = {},
                     std::chrono::milliseconds limite = std::chrono::seconds(10));

}  // namespace zuk::prueba
