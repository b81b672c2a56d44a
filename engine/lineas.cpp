#include "engine/lineas.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace zuk {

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

int leeDescriptor(int fd, std::string& bytes) {
  char bloque[65536];
  for (;;) {
    const ssize_t n = ::read(fd, bloque, sizeof bloque);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return errno;
    if (n == 0) return 0;
    bytes.append(bloque, static_cast<std::size_t>(n));
  }
}

std::optional<std::string> leeFichero(const std::string& ruta) {
  const int fd = ::open(ruta.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  std::string datos;
  const int error = leeDescriptor(fd, datos);
  ::close(fd);
  if (error != 0) return std::nullopt;
  return datos;
}

bool escribeFichero(const std::string& ruta, std::string_view bytes) {
  const int fd = ::open(ruta.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  std::size_t hecho = 0;
  while (hecho < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + hecho, bytes.size() - hecho);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      ::close(fd);
      return false;
    }
    hecho += static_cast<std::size_t>(n);
  }
  return ::close(fd) == 0;
}

}  // namespace zuk
