// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/lineas.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <vector>

namespace zuk {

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

namespace {

void sincronizaDirectorio(const std::string& dir) {
  const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

std::string directorioDe(const std::string& ruta) {
  const auto barra = ruta.rfind('/');
  if (barra == std::string::npos) return ".";
  if (barra == 0) return "/";
  return ruta.substr(0, barra);
}

std::string nombreDe(const std::string& ruta) {
  const auto barra = ruta.rfind('/');
  return barra == std::string::npos ? ruta : ruta.substr(barra + 1);
}

}  // namespace

std::vector<Tramo> tramosDeLineas(std::string_view contenido) {
  std::vector<Tramo> tramos;
  std::size_t inicio = 0;
  while (inicio < contenido.size()) {
    std::size_t fin = contenido.find('\n', inicio);
    const bool ultima = fin == std::string_view::npos;
    if (ultima) fin = contenido.size();
    std::size_t corte = fin;
    if (!ultima && corte > inicio && contenido[corte - 1] == '\r') --corte;
    tramos.push_back({inicio, corte - inicio});
    inicio = ultima ? fin : fin + 1;
  }
  return tramos;
}

std::vector<std::string> partirLineas(std::string_view contenido) {
  std::vector<std::string> lineas;
  for (const auto& t : tramosDeLineas(contenido))
    lineas.emplace_back(contenido.substr(t.inicio, t.largo));
  return lineas;
}

std::string unirLineas(const std::vector<std::string>& lineas) {
  std::size_t total = 0;
  for (const auto& l : lineas) total += l.size() + 2;
  std::string s;
  s.reserve(total);
  for (const auto& l : lineas) {
    s += l;
    s += "\r\n";
  }
  return s;
}

int abreFicheroNormal(const std::string& ruta, int& error) {
  // The path is looked at before it is opened, so that nothing but a regular file is
  // ever opened; the descriptor is checked again against a swap in between.
  struct stat st {};
  if (::stat(ruta.c_str(), &st) != 0) {
    error = errno;
    return -1;
  }
  if (!S_ISREG(st.st_mode)) {
    error = kNoEsFicheroNormal;
    return -1;
  }
  const int fd = ::open(ruta.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    error = errno;
    return -1;
  }
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    error = kNoEsFicheroNormal;
    ::close(fd);
    return -1;
  }
  error = 0;
  return fd;
}

int rutaAjena(const std::string& ruta) {
  struct stat st {};
  if (::lstat(ruta.c_str(), &st) != 0) return 0;  // nothing there
  if (S_ISREG(st.st_mode)) return 0;
  // A link counts as what it leads to.
  if (S_ISLNK(st.st_mode) && ::stat(ruta.c_str(), &st) != 0) return kEnlaceRoto;
  return S_ISREG(st.st_mode) ? 0 : kNoEsFicheroNormal;
}

int leeDescriptor(int fd, std::string& bytes, std::size_t limite) {
  struct stat st {};
  if (::fstat(fd, &st) == 0 && st.st_size > 0) {
    bytes.reserve(bytes.size() + std::min(static_cast<std::size_t>(st.st_size), limite));
  }
  char bloque[65536];
  std::size_t leidos = 0;
  for (;;) {
    // One byte past the limit is enough to know that the file goes beyond it.
    const std::size_t pide = std::min(sizeof bloque, limite + 1 - leidos);
    const ssize_t n = ::read(fd, bloque, pide);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return errno;
    if (n == 0) return 0;
    leidos += static_cast<std::size_t>(n);
    if (leidos > limite) return EFBIG;
    bytes.append(bloque, static_cast<std::size_t>(n));
  }
}

LecturaFichero leeFicheroEntero(const std::string& ruta, std::size_t limite) {
  LecturaFichero r;
  const int fd = abreFicheroNormal(ruta, r.error);
  if (fd < 0) return r;
  std::string datos;
  r.error = leeDescriptor(fd, datos, limite);
  ::close(fd);
  if (r.error == 0) r.datos = std::move(datos);
  return r;
}

std::optional<std::string> leeFichero(const std::string& ruta, std::size_t limite) {
  return leeFicheroEntero(ruta, limite).datos;
}

std::optional<std::size_t> cuentaLineas(const std::string& ruta) {
  int error = 0;
  const int fd = abreFicheroNormal(ruta, error);
  if (fd < 0) return std::nullopt;
  char bloque[65536];
  std::size_t lineas = 0;
  char ultimo = '\n';  // an empty file has no lines
  for (;;) {
    const ssize_t n = ::read(fd, bloque, sizeof bloque);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      ::close(fd);
      return std::nullopt;
    }
    if (n == 0) break;
    const auto leidos = static_cast<std::size_t>(n);
    lineas += static_cast<std::size_t>(std::count(bloque, bloque + leidos, '\n'));
    ultimo = bloque[leidos - 1];
  }
  ::close(fd);
  return ultimo == '\n' ? lineas : lineas + 1;
}

int reemplazaFichero(const std::string& ruta, std::string_view bytes, ModoEscritura modo) {
  const std::string dir = directorioDe(ruta);
  const std::string plantilla = dir + "/." + nombreDe(ruta) + ".XXXXXX";
  std::vector<char> nombre(plantilla.begin(), plantilla.end());
  nombre.push_back('\0');
  const int fd = ::mkostemp(nombre.data(), O_CLOEXEC);
  if (fd < 0) return errno;
  const std::string temporal(nombre.data());
  const auto abandona = [&](int error, bool abierto) {
    if (abierto) ::close(fd);
    ::unlink(temporal.c_str());
    return error;
  };
  if (::fchmod(fd, static_cast<mode_t>(modo.permisos)) != 0) return abandona(errno, true);
  if (!escribeTodo(fd, bytes)) return abandona(errno, true);
  if (modo.aDisco && ::fsync(fd) != 0) return abandona(errno, true);
  if (::close(fd) != 0) return abandona(errno, false);
  if (::rename(temporal.c_str(), ruta.c_str()) != 0) return abandona(errno, false);
  if (modo.aDisco) sincronizaDirectorio(dir);
  return 0;
}

bool escribeFichero(const std::string& ruta, std::string_view bytes) {
  return reemplazaFichero(ruta, bytes) == 0;
}

std::string motivoError(int error) {
  switch (error) {
    case kNoEsFicheroNormal:
      return "no es un fichero normal";
    case kEnlaceRoto:
      return "es un enlace a un fichero que no existe";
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
    case ENXIO:
      return "no es un fichero normal";
    case ELOOP:
      return "enlace en bucle";
    default:
      return "error " + std::to_string(error);
  }
}

std::string conMotivo(std::string frase, int error) {
  if (!frase.empty() && frase.back() == '.') frase.pop_back();
  return frase + ": " + motivoError(error) + ".";
}

bool esTemporalDe(std::string_view fichero, std::string_view nombre) {
  constexpr std::size_t kAzar = 6;
  if (fichero.size() != nombre.size() + 2 + kAzar || fichero.front() != '.') return false;
  if (fichero.substr(1, nombre.size()) != nombre || fichero[nombre.size() + 1] != '.') {
    return false;
  }
  const auto azar = fichero.substr(nombre.size() + 2);
  return std::all_of(azar.begin(), azar.end(),
                     [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; });
}

}  // namespace zuk
