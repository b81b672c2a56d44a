// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/nucleo.h"

namespace zuk {

// Wires the parts by reference and passes the engine's requests on to the knowledge and the
// writer. Members are built in the order the header declares them, so a part must be declared
// after those it uses while being built. The writer's callback names conocimiento, which is built
// later, so it must not run before then. The engine receives this object as its owner and reaches
// the private overrides through it.
Nucleo::Nucleo(std::string dir, Plataforma plat, Aleatorio& gen, ConfiguracionServicios conf,
               PuertasRed red)
    : plataforma(plat),
      aleatorio(gen),
      servicios(std::move(conf)),
      dirdatos(std::move(dir)),
      diccionario(&vigia),
      registro(dirdatos, plataforma.sistema, &vigia),
      salida(ajustes.nombres, opciones, plataforma, transcripcion, registro,
             [this](std::string_view cabecera) { conocimiento.saca(cabecera); }),
      conocimiento(ajustes, aprendizaje, aleatorio, salida, plataforma.sistema, dirdatos),
      motor(aprendizaje, *this, aleatorio, diccionario, dirdatos, &vigia),
      miracorreo(ajustes.cuenta, correo, salida, red.plataforma, red.transporte, servicios),
      buscador(busqueda, salida, plataforma.sistema, red.transporte, servicios),
      aviso(plataforma.sistema, red.plataforma, red.transporte, servicios),
      envio(dirdatos, salida, plataforma.sistema, red.plataforma, red.transporte, servicios),
      interprete({busqueda, conocimiento, salida, plataforma.sistema, servicios, diccionario,
                  dirdatos, miracorreo, buscador}),
      despachador({ajustes.nombres, aprendizaje, busqueda, opciones, plataforma, transcripcion,
                   registro, salida, conocimiento, motor, interprete, trazas, vigia}) {}

ResultadoMotor Nucleo::Motor(std::string_view linea, std::string_view usuario) {
  // Comes before the engine call because the engine and the dictionary were built with this same
  // watcher.
  vigia.revisa();
  auto r = motor.Motor(linea, usuario);
  trazas.avisa(r.traza);
  return r;
}

// Both get the same pointer, so that the engine and the concept store treat word forms alike;
// setting one alone would let them disagree.
void Nucleo::ponLematizador(const Lematizador* lematizador) {
  motor.ponLematizador(lematizador);
  conocimiento.ponLematizador(lematizador);
}

bool Nucleo::buscaconcepto(std::string_view clave) { return conocimiento.buscaconcepto(clave); }

void Nucleo::aalmacenacad(std::string_view texto) { conocimiento.aalmacenacad(texto); }

void Nucleo::asimila(std::string_view texto) { conocimiento.asimila(texto); }

void Nucleo::sacatema() { conocimiento.sacatema(); }

}  // namespace zuk
