// SPDX-License-Identifier: GPL-3.0-or-later
#include "knowledge/ficheros_privados.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <system_error>

#include "engine/cp1252.h"
#include "engine/lineas.h"

namespace zuk {
namespace {

constexpr unsigned kModoPrivado = S_IRUSR | S_IWUSR;

std::string fallo(std::string_view accion, const std::string& ruta, int error) {
  return std::string(accion) + " " + desdeUtf8(ruta) + ": " + motivoError(error) + ".";
}

// Where the bytes really go: the target of a symbolic link, else ruta itself.
std::string destinoReal(const std::string& ruta) {
  std::error_code ec;
  if (std::filesystem::is_symlink(ruta, ec)) {
    const auto destino = std::filesystem::weakly_canonical(ruta, ec);
    if (!ec) return destino.string();
  }
  return ruta;
}

}  // namespace

std::string escribeFicheroAtomico(const std::string& ruta, std::string_view bytes,
                                  std::string_view accion) {
  if (const int ajena = rutaAjena(ruta)) return fallo(accion, ruta, ajena);
  const int error =
      reemplazaFichero(destinoReal(ruta), bytes, {.permisos = kModoPrivado, .aDisco = true});
  return error == 0 ? std::string() : fallo(accion, ruta, error);
}

int abrePrivadoParaAnadir(const std::string& ruta, std::string& error) {
  // Appending even to a file just made: a descriptor kept open must never write over
  // what someone else appended meanwhile. O_NONBLOCK: a FIFO must not hang the
  // conversation; it is refused below, as is anything else that is not a regular file.
  // A link to nothing is not followed.
  constexpr int kComun = O_WRONLY | O_APPEND | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
  int fd = ::open(ruta.c_str(), kComun | O_CREAT | O_EXCL, kModoPrivado);
  if (fd >= 0) {
    if (::fchmod(fd, kModoPrivado) != 0) {
      error = fallo("No se pudo crear", ruta, errno);
      ::close(fd);
      return -1;
    }
    return fd;
  }
  if (errno != EEXIST) {
    error = fallo("No se pudo crear", ruta, errno);
    return -1;
  }
  fd = ::open(ruta.c_str(), kComun);
  if (fd < 0) {
    const int motivo = errno;
    const int ajena = rutaAjena(ruta);
    error = fallo("No se pudo abrir", ruta, ajena ? ajena : motivo);
    return -1;
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    error = fallo("No se pudo abrir", ruta, kNoEsFicheroNormal);
    return -1;
  }
  return fd;
}

std::string anadeEnDescriptor(int fd, const std::string& ruta, std::string_view bytes) {
  if (!escribeTodo(fd, bytes)) return fallo("No se pudo escribir en", ruta, errno);
  return {};
}

std::string anadeFicheroPrivado(const std::string& ruta, std::string_view bytes) {
  std::string error;
  const int fd = abrePrivadoParaAnadir(ruta, error);
  if (fd < 0) return error;
  error = anadeEnDescriptor(fd, ruta, bytes);
  if (!error.empty()) {
    ::close(fd);
    return error;
  }
  if (::close(fd) != 0) return fallo("No se pudo escribir en", ruta, errno);
  return {};
}

}  // namespace zuk
