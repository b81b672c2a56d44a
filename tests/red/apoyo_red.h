// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A session on the real transport, and a bounded wait that keeps its event loop and
// its deliveries going, as the front ends' event loops do.
#include <QCoreApplication>
#include <QThread>
#include <chrono>
#include <functional>
#include <memory>

#include "shell/red/transporte_red.h"
#include "tests/apoyo/sesion_prueba.h"
#include "tests/red/servidores.h"

namespace zuk::prueba {

// Every outside service on 127.0.0.1, on a port where nothing listens, with a short
// patience; a test points the service it is about at its server.
inline ConfiguracionServicios serviciosLocales() {
  ConfiguracionServicios c;
  const std::string cerrado = std::to_string(puertoLibre());
  c.buscador = c.servidorActualizacion = c.servidorCorreo = "127.0.0.1";
  c.puertoBusqueda = c.puertoVersion = c.puertoCorreo = c.puertoBuzon = cerrado;
  c.espera = "2";
  return c;
}

inline std::unique_ptr<SesionPrueba> sesionRed(ConfiguracionServicios c = serviciosLocales()) {
  return std::make_unique<SesionPrueba>(
      11, std::move(c), [](PlataformaServicios& p) { return std::make_unique<TransporteRed>(p); });
}

// Runs events and deliveries until the condition holds or the time is up.
inline bool esperaHasta(SesionPrueba& s, const std::function<bool()>& condicion,
                        std::chrono::milliseconds limite = std::chrono::seconds(15)) {
  const auto fin = std::chrono::steady_clock::now() + limite;
  for (;;) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    s.plataforma.entregaPendientes();
    if (condicion()) return true;
    if (std::chrono::steady_clock::now() > fin) return false;
    QThread::msleep(1);
  }
}

// Runs events and deliveries for a while, for "nothing more happens".
inline void dejaCorrer(SesionPrueba& s, std::chrono::milliseconds tiempo) {
  esperaHasta(
      s, [] { return false; }, tiempo);
}

}  // namespace zuk::prueba
