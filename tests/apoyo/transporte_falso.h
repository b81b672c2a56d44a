// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A transport for the core's tests: it records every request and lets the test decide
// how and when each ends, as the real transports would deliver it on the UI thread.
#include <memory>
#include <vector>

#include "services/transporte.h"

namespace zuk::prueba {

class TransporteFalso : public Transporte {
 public:
  struct Pop {
    PeticionPop cuenta;
    std::function<void(ResultadoPop)> alTerminar;
  };
  struct Envio {
    CorreoSaliente correo;
    std::function<void(FinEnvio)> alTerminar;
  };
  struct Http {
    PeticionHttp peticion;
    OyenteHttp oyente;
    std::shared_ptr<bool> viva = std::make_shared<bool>(true);  // false once dropped
  };

  void compruebaPop(PeticionPop cuenta, std::function<void(ResultadoPop)> alTerminar) override {
    pops.push_back({std::move(cuenta), std::move(alTerminar)});
  }
  void envia(CorreoSaliente correo, std::function<void(FinEnvio)> alTerminar) override {
    envios.push_back({std::move(correo), std::move(alTerminar)});
  }
  std::unique_ptr<ConexionHttp> pide(PeticionHttp peticion, OyenteHttp oyente) override {
    http.push_back({std::move(peticion), std::move(oyente)});
    return std::make_unique<Mango>(http.back().viva);
  }

  // The last HTTP exchange, still held by its owner: chunks, then the close or an error.
  // Copies of the callbacks, so that an owner dropping the handle inside one is safe.
  void lee(const std::string& trozo) {
    auto f = http.back().oyente.alLeer;
    f(trozo);
  }
  void cierra() {
    auto f = http.back().oyente.alCerrar;
    f();
  }
  void falla() {
    auto f = http.back().oyente.alError;
    f();
  }

  std::vector<Pop> pops;
  std::vector<Envio> envios;
  std::vector<Http> http;

 private:
  struct Mango : ConexionHttp {
    explicit Mango(std::shared_ptr<bool> v) : viva(std::move(v)) {}
    ~Mango() override { *viva = false; }
    std::shared_ptr<bool> viva;
  };
};

}  // namespace zuk::prueba
