// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Runs the real zuk binary as a child process with pipes on its three standard streams,
// bounded in time: the end-to-end tests talk to it as a user or another program would.
#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace zuk::prueba {

// Where and as whom the child runs: by default as the test does, where it does.
struct Entorno {
  std::optional<uid_t> usuario;  // its user and group (the same number), no other groups
  std::string directorio;        // its working directory
  std::vector<std::pair<std::string, std::string>> variables;  // set in its environment
};

// The exit status of a child that could not take the user Entorno asked for.
inline constexpr int kSinUsuario = 126;

class Proceso {
 public:
  explicit Proceso(const std::vector<std::string>& args, const Entorno& entorno = {});
  ~Proceso();
  Proceso(const Proceso&) = delete;
  Proceso& operator=(const Proceso&) = delete;

  void escribe(const std::string& bytes);
  void cierraEntrada();
  // Reads standard output until it holds `lineas` complete lines or the time runs out.
  bool esperaLineas(std::size_t lineas, std::chrono::milliseconds limite);
  void senal(int numero);
  // Waits for the exit (killing the child after the limit); the exit status, or -1.
  int espera(std::chrono::milliseconds limite = std::chrono::seconds(20));

  const std::string& salida() const { return salida_; }
  const std::string& errores() const { return errores_; }
  std::vector<std::string> lineasSalida() const;

 private:
  void lee(int milisegundos);

  pid_t pid_ = -1;
  int entrada_ = -1, out_ = -1, err_ = -1;
  std::string salida_, errores_;
  int estado_ = -1;
};

// Runs zuk with the arguments and the whole input, then waits for it to end.
struct Resultado {
  int estado;
  std::string salida, errores;
  std::vector<std::string> lineas;
};
Resultado ejecutaZuk(const std::vector<std::string>& args, const std::string& entrada = "",
                     const Entorno& entorno = {});

}  // namespace zuk::prueba
