// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the tests that start real programs (X servers, compositors, zuk itself) do with a
// child process: run it, point one of its streams at a file, wait for it within a limit,
// end it, and read what it writes until it closes or the limit comes.
#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace zuk::prueba {

// In the child after fork: replaces it by args[0] found on the PATH, or exits 127.
[[noreturn]] void ejecutaEnHijo(const std::vector<std::string>& args);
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

}  // namespace zuk::prueba
