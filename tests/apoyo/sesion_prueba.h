// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A whole session in a temporary data directory, with the shipped pattern file, a
// recording platform and a seeded generator, started; replies are read off the
// transcript. A test drives the core's parts directly, through nucleo.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/lineas.h"
#include "resources/recursos.h"
#include "services/conversacion.h"
#include "services/nucleo.h"
#include "services/sesion.h"
#include "tests/apoyo/directorio_temporal.h"
#include "tests/apoyo/plataforma_grabadora.h"
#include "tests/apoyo/transporte_falso.h"

namespace zuk::prueba {

class SesionPrueba {
 public:
  // Makes the transport of a session that talks to real servers.
  using FabricaTransporte = std::function<std::unique_ptr<Transporte>(PlataformaServicios&)>;

  explicit SesionPrueba(std::uint64_t semilla = 11,
                        ConfiguracionServicios servicios = ConfiguracionServicios{},
                        const FabricaTransporte& fabrica = {})
      : aleatorio(semilla) {
    escribeFichero(dir.fichero("bot.qzml"), recursos::patrones());
    if (fabrica) real = fabrica(plataforma);
    nucleo = std::make_unique<Nucleo>(dir.str(), plataforma.plataforma(), aleatorio,
                                      std::move(servicios),
                                      PuertasRed{plataforma, real ? *real : transporte});
    sesion = std::make_unique<Sesion>(*nucleo);
    conversacion = std::make_unique<Conversacion>(*nucleo, *sesion);
    sesion->arranca();
  }

  // The persona's transcript lines written since the last call, without "Vexo > ".
  std::vector<std::string> respuestas() {
    std::vector<std::string> r;
    const auto& lineas = nucleo->transcripcion.lineas();
    for (; visto_ < lineas.size(); ++visto_) {
      const std::string prefijo = nucleo->ajustes.nombres.nombrebot + " > ";
      if (lineas[visto_].rfind(prefijo, 0) == 0) r.push_back(lineas[visto_].substr(prefijo.size()));
    }
    return r;
  }
  // Forgets what the last line left waiting (an explanation, an order, a search), so
  // that each line of a list is taken as the first of a conversation.
  void olvidaTurno() {
    nucleo->aprendizaje.modoaprende = false;
    nucleo->despachador.reinicia();
    nucleo->busqueda.modo = ModoBusqueda::ninguno;
    nucleo->busqueda.palabrasbusca.clear();
  }
  // Types a line in the main box and returns the replies it produced.
  std::vector<std::string> di(std::string_view linea) {
    respuestas();
    nucleo->despachador.txtentradaKeyPress(w(linea));
    return respuestas();
  }

  // The whole run gone, as when the program ends without its shutdown.
  void destruye() {
    conversacion.reset();
    sesion.reset();
    nucleo.reset();
  }

  DirectorioTemporal dir;
  PlataformaGrabadora plataforma;
  TransporteFalso transporte;
  std::unique_ptr<Transporte> real;
  Aleatorio aleatorio;
  std::unique_ptr<Nucleo> nucleo;
  std::unique_ptr<Sesion> sesion;
  std::unique_ptr<Conversacion> conversacion;

 private:
  std::size_t visto_ = 0;
};

}  // namespace zuk::prueba
