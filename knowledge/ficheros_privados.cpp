#include "knowledge/ficheros_privados.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <vector>

#include "engine/cp1252.h"
#include "engine/lineas.h"

namespace zuk {
namespace {

constexpr mode_t kModoPrivado = S_IRUSR | S_IWUSR;

// Writes every byte, retrying short writes; false with errno set on failure.
bool escribeTodo(int fd, std::string_view bytes) {
  std::size_t hecho = 0;
  while (hecho < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + hecho, bytes.size() - hecho);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    if (n == 0) {
      errno = EIO;
      return false;
    }
    hecho += static_cast<std::size_t>(n);
  }
  return true;
}

std::string nombreVisible(const std::string& ruta) { return desdeUtf8(ruta); }

std::string fallo(std::string_view accion, const std::string& ruta, int error) {
  return std::string(accion) + " " + nombreVisible(ruta) + ": " + motivoError(error) + ".";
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

void sincronizaDirectorio(const std::string& dir) {
  const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

std::string motivoError(int error) {
  switch (error) {
    case ENOENT:
      return "no existe";
    case EACCES:
    case EPERM:
      return "permiso denegado";
    case EISDIR:
      return "es un directorio";
    case ENOTDIR:
      return "la ruta no es un directorio";
    case ENOSPC:
    case EDQUOT:
      return "no queda espacio en el disco";
    case EFBIG:
      return "el fichero es demasiado grande";
    case EROFS:
      return "el disco es de solo lectura";
    case EIO:
      return "error de entrada o salida";
    case EBUSY:
    case ETXTBSY:
      return "el fichero est\xE1 ocupado";
    default:
      return "error " + std::to_string(error);
  }
}

std::string escribeFicheroAtomico(const std::string& ruta, std::string_view bytes,
                                  std::string_view accion) {
  const std::string destino = destinoReal(ruta);
  const std::filesystem::path p(destino);
  const std::string dir = p.has_parent_path() ? p.parent_path().string() : std::string(".");
  std::string plantilla = dir + "/." + p.filename().string() + ".XXXXXX";
  std::vector<char> nombre(plantilla.begin(), plantilla.end());
  nombre.push_back('\0');

  const int fd = ::mkostemp(nombre.data(), O_CLOEXEC);
  if (fd < 0) return fallo(accion, ruta, errno);
  const std::string temporal(nombre.data());
  const auto abandona = [&](int error) {
    ::close(fd);
    ::unlink(temporal.c_str());
    return fallo(accion, ruta, error);
  };
  if (::fchmod(fd, kModoPrivado) != 0) return abandona(errno);
  if (!escribeTodo(fd, bytes)) return abandona(errno);
  if (::fsync(fd) != 0) return abandona(errno);
  if (::close(fd) != 0) {
    const int error = errno;
    ::unlink(temporal.c_str());
    return fallo(accion, ruta, error);
  }
  if (::rename(temporal.c_str(), destino.c_str()) != 0) {
    const int error = errno;
    ::unlink(temporal.c_str());
    return fallo(accion, ruta, error);
  }
  sincronizaDirectorio(dir);
  return {};
}

int abrePrivadoParaAnadir(const std::string& ruta, std::string& error) {
  // Appending even to a file just made: a descriptor kept open must never write over
  // what someone else appended meanwhile.
  int fd = ::open(ruta.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_APPEND | O_CLOEXEC, kModoPrivado);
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
  fd = ::open(ruta.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
  if (fd < 0) error = fallo("No se pudo abrir", ruta, errno);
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

LecturaFichero leeFicheroEntero(const std::string& ruta) {
  LecturaFichero r;
  const int fd = ::open(ruta.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    r.error = errno;
    return r;
  }
  std::string datos;
  r.error = leeDescriptor(fd, datos);
  ::close(fd);
  if (r.error == 0) r.datos = std::move(datos);
  return r;
}

}  // namespace zuk
