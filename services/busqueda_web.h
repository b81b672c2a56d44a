// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The web search: the words of palabrasbusca go to the search engine over plain HTTP,
// and the sixth result link of the page is opened in the user's browser.
//
//   busqueda -> request bytes (sockbuscaConnect) -> sockbuscaRead* -> sockbuscaDisconnect
//   (or sockbuscaError, which closes and examines alike) -> the sixth link opened
//
// One search at a time: a new one cancels the one still running, silently.
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "dialogue/estado_busqueda.h"
#include "dialogue/sistema.h"
#include "knowledge/escritor.h"
#include "services/configuracion_servicios.h"
#include "services/transporte.h"

namespace zuk {

// The request line and headers sent for the words, which travel as they are.
std::string peticionBusqueda(std::string_view palabras, std::string_view servidor);

// The address of the sixth "<a href=http:" link, from "http:" to the first ">" or blank
// after it; nothing when the page has fewer such links or no ">" after the sixth.
std::optional<std::string> sextoEnlace(std::string_view respuesta);

// True for an address that a browser may be handed: it begins with "http:" or "https:"
// and holds no quote, "<", "`" or backslash, which no well-formed address holds.
bool esDireccionWeb(std::string_view direccion);

class BusquedaWeb {
 public:
  BusquedaWeb(EstadoBusqueda& estado, Escritor& salida, Sistema& plataforma, Transporte& transporte,
              const ConfiguracionServicios& servicios)
      : estado_(estado),
        salida_(salida),
        plataforma_(plataforma),
        transporte_(transporte),
        servicios_(servicios) {}

  // Starts a search for palabrasbusca; one still running is dropped without a word.
  void busqueda();
  bool enCurso() const { return sockbusca_ != nullptr; }

  // A results page is far smaller; an answer this long is cut off and examined.
  static constexpr std::size_t kMaxRespuesta = 4u << 20;

 private:
  void sockbuscaRead(const std::string& trozo);
  void sockbuscaDisconnect();

  EstadoBusqueda& estado_;
  Escritor& salida_;
  Sistema& plataforma_;
  Transporte& transporte_;
  const ConfiguracionServicios& servicios_;
  std::unique_ptr<ConexionHttp> sockbusca_;
};

}  // namespace zuk
