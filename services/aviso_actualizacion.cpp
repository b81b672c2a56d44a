// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/aviso_actualizacion.h"

#include <algorithm>

#include "engine/control.h"
#include "engine/cp1252.h"
#include "knowledge/estadisticas.h"
#include "resources/frases.h"
#include "services/busqueda_web.h"

namespace zuk {
namespace {

// A version text is a few lines; past this the answer is cut off and the socket closed.
constexpr std::size_t kMaxRespuesta = 64u << 10;

std::string peticionVersion(const ConfiguracionServicios& c) {
  return "GET " + c.ficheroVersion + " HTTP/1.1\r\nHost: " + c.servidorActualizacion +
         "\r\nAccept: */*\r\nConnection: close\r\n\r\n";
}

// "HTTP/1.x 2xx": anything else (a missing file, a redirect) carries no version text.
bool respuestaCorrecta(std::string_view r) {
  return r.size() >= 12 && r.substr(0, 7) == "HTTP/1." && r[8] == ' ' && r[9] == '2';
}

}  // namespace

void AvisoActualizacion::ToolButton12Click() {
  socketmio_.reset();
  posinfo_ = 5;
  textoinfo_ = frase(Frase::informacionInicial);
  errorinfo_ = false;
  respuesta_.clear();
  anuncio_ = false;
  PeticionHttp peticion{configuracion_.servidorActualizacion, configuracion_.puertoActualizacion(),
                        peticionVersion(configuracion_), configuracion_.limite()};
  OyenteHttp oyente{[this](const std::string& trozo) { socketmioRead(trozo); },
                    [this] { socketmio_.reset(); }, [this] { socketmioError(); }};
  socketmio_ = transporte_.pide(std::move(peticion), std::move(oyente));
}

// The text after the header's end replaces textoinfo; an answer that comes in several
// pieces is joined first, so the text is the whole body received so far.
void AvisoActualizacion::socketmioRead(const std::string& trozo) {
  if (errorinfo_) return;
  respuesta_ += trozo.substr(0, kMaxRespuesta - std::min(kMaxRespuesta, respuesta_.size()));
  if (respuesta_.size() >= kMaxRespuesta) socketmio_.reset();
  const auto fin = respuesta_.find("\r\n\r\n");
  if (fin == std::string::npos) return;
  if (!respuestaCorrecta(respuesta_)) {
    socketmioError();
    return;
  }
  textoinfo_ = respuesta_.substr(fin + 4);
  // The label shows one line: control bytes of a broken text become blanks.
  std::replace_if(textoinfo_.begin(), textoinfo_.end(), esControl, ' ');
  servicios_.muestraNuevaVersion(textoinfo_.substr(0, 5) != kTextoVersion.substr(0, 5));
  if (!anuncio_) {
    anuncio_ = true;
    servicios_.muestraAnuncio(desdeUtf8(configuracion_.paginaAnuncio));
  }
}

void AvisoActualizacion::socketmioError() {
  errorinfo_ = true;
  socketmio_.reset();
}

void AvisoActualizacion::timscrllTimer() {
  ++posinfo_;
  if (posinfo_ > textoinfo_.size()) posinfo_ = 5;
  // A text of fewer than five characters shows nothing rather than reading past its end.
  const std::size_t desde = std::min(posinfo_ - 1, textoinfo_.size());
  servicios_.textoInformacion(std::string_view(textoinfo_).substr(desde));
}

void AvisoActualizacion::lblnuevaClick() {
  if (!esDireccionWeb(configuracion_.paginaAutor)) return;
  const std::string pagina = desdeUtf8(configuracion_.paginaAutor);
  const auto r = plataforma_.abreDireccion(pagina);
  if (!r.abierto) plataforma_.error(frase(Frase::noSeAbre, {pagina, r.motivo}));
}

}  // namespace zuk
