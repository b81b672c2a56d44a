// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A whole session in a temporary data directory, with the shipped pattern file, a
// recording platform and a seeded generator; replies are read off the transcript.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/lineas.h"
#include "resources/recursos.h"
#include "services/sesion.h"
#include "tests/apoyo/directorio_temporal.h"
#include "tests/apoyo/plataforma_grabadora.h"
#include "tests/apoyo/transporte_falso.h"

namespace zuk::prueba {

// A session whose wired parts a test may drive directly.
class SesionAbierta : public Sesion {
 public:
  using Sesion::partes;
  using Sesion::Sesion;
};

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
    sesion = std::make_unique<SesionAbierta>(dir.str(), plataforma.plataforma(), aleatorio,
                                             std::move(servicios),
                                             PuertasRed{plataforma, real ? *real : transporte});
    sesion->arranca();
  }

  // The persona's transcript lines written since the last call, without "Vexo > ".
  std::vector<std::string> respuestas() {
    std::vector<std::string> r;
    const auto& lineas = sesion->transcripcion().lineas();
    for (; visto_ < lineas.size(); ++visto_) {
      const std::string prefijo = sesion->nombres().nombrebot + " > ";
      if (lineas[visto_].rfind(prefijo, 0) == 0) r.push_back(lineas[visto_].substr(prefijo.size()));
    }
    return r;
  }
  // Types a line in the main box and returns the replies it produced.
  std::vector<std::string> di(std::string_view linea) {
    respuestas();
    sesion->txtentradaKeyPress(w(linea));
    return respuestas();
  }

  DirectorioTemporal dir;
  PlataformaGrabadora plataforma;
  TransporteFalso transporte;
  std::unique_ptr<Transporte> real;
  Aleatorio aleatorio;
  std::unique_ptr<SesionAbierta> sesion;

 private:
  std::size_t visto_ = 0;
};

}  // namespace zuk::prueba
