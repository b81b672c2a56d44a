// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/busqueda_web.h"

#include <algorithm>

#include "engine/control.h"
#include "resources/frases.h"

namespace zuk {
namespace {

// An address longer than a browser takes is no address.
constexpr std::size_t kMaxDireccion = 4096;

}  // namespace

std::string peticionBusqueda(std::string_view palabras, std::string_view servidor) {
  return "GET /search?hl=es&q=" + std::string(palabras) +
         "&btnG=B%FAsqueda+en+Google&lr=lang_es HTTP/1.1\r\nHost: " + std::string(servidor) +
         "\r\nAccept: */*\r\nConnection: close\r\n\r\n";
}

std::optional<std::string> sextoEnlace(std::string_view r) {
  constexpr std::string_view enlace = "<a href=http:";
  for (int i = 0; i < 5; ++i) {
    const auto p = r.find(enlace);
    if (p == std::string_view::npos) return std::nullopt;
    r.remove_prefix(p + 5);  // just past "<a hr": the next find sees the following link
  }
  const auto p = r.find(enlace);
  if (p == std::string_view::npos) return std::nullopt;
  r.remove_prefix(p + 8);  // at "http:"
  const auto q = r.find('>');
  if (q == std::string_view::npos || q > kMaxDireccion) return std::nullopt;
  // An unquoted attribute value ends at the first blank: what follows is the next
  // attribute, not part of the address.
  const std::string_view direccion = r.substr(0, std::min(q, r.find_first_of(" \t", 0)));
  // A line break inside would split the transcript line and the log.
  if (std::any_of(direccion.begin(), direccion.end(), esControl)) return std::nullopt;
  return std::string(direccion);
}

bool esDireccionWeb(std::string_view d) {
  return (d.substr(0, 5) == "http:" || d.substr(0, 6) == "https:") &&
         d.find_first_of("\"'<`\\") == std::string_view::npos;
}

void BusquedaWeb::busqueda() {
  sockbusca_.reset();
  estado_.respuestabusca.clear();
  const std::string servidor = servicios_.buscador;
  PeticionHttp peticion{servidor, servicios_.puertoBuscador(),
                        peticionBusqueda(estado_.palabrasbusca, servidor), servicios_.limite()};
  // A late or broken answer is closed and then examined like a finished one.
  OyenteHttp oyente{[this](const std::string& trozo) { sockbuscaRead(trozo); },
                    [this] { sockbuscaDisconnect(); }, [this] { sockbuscaDisconnect(); }};
  sockbusca_ = transporte_.pide(std::move(peticion), std::move(oyente));
}

void BusquedaWeb::sockbuscaRead(const std::string& trozo) {
  std::string& r = estado_.respuestabusca;
  r += trozo.substr(0, kMaxRespuesta - std::min(kMaxRespuesta, r.size()));
  estado_.palabrasbusca.clear();
  if (r.size() >= kMaxRespuesta) sockbuscaDisconnect();
}

void BusquedaWeb::sockbuscaDisconnect() {
  sockbusca_.reset();
  std::string& r = estado_.respuestabusca;
  // Nothing, or next to nothing, came before the server closed, failed or ran late.
  if (r.size() <= 50) {
    salida_.escribecad(frase(Frase::busquedaFallida));
    return;
  }
  const auto direccion = sextoEnlace(r);
  if (!direccion || !esDireccionWeb(*direccion)) {
    salida_.escribecad(frase(Frase::busquedaSinPagina));
    return;
  }
  r = *direccion;
  salida_.escribecad(frase(Frase::busquedaAbre, {r}));
  // A link from the network is an address, never a file or a program to run.
  const auto abierta = plataforma_.abreDireccion(r);
  if (!abierta.abierto) salida_.escribecad(frase(Frase::noSeAbre, {r, abierta.motivo}));
}

}  // namespace zuk
