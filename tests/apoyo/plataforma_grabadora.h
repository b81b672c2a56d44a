// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A recording platform for the dialogue's tests: what the core asked of the outside,
// in order, and a clipboard and clock the test sets.
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "dialogue/plataforma.h"
#include "services/plataforma_servicios.h"

namespace zuk::prueba {

class PlataformaGrabadora : public Sistema, public Pantalla, public PlataformaServicios {
 public:
  Plataforma plataforma() { return {*this, *this}; }

  ResultadoApertura abre(std::string_view d) override {
    abiertos.emplace_back(d);
    return aperturaFallida ? ResultadoApertura{false, *aperturaFallida}
                           : ResultadoApertura{true, ""};
  }
  ResultadoApertura abreDireccion(std::string_view d) override {
    direcciones.emplace_back(d);
    return aperturaFallida ? ResultadoApertura{false, *aperturaFallida}
                           : ResultadoApertura{true, ""};
  }
  void habla(std::string_view t) override { hablado.emplace_back(t); }
  void ponPortapapeles(std::string_view t) override { portapapeles = std::string(t); }
  std::optional<std::string> leePortapapeles() override { return portapapeles; }
  void muestraCara(Cara c) override { caras.push_back(c); }
  void muestraSalidaMinimizada(std::string_view t) override {
    salidaMinimizada = std::string(t);
    minimizadaVisible = true;
  }
  void ocultaSalidaMinimizada() override { minimizadaVisible = false; }
  void estadoModo(std::string_view t) override { estado = std::string(t); }
  void refrescaEstadisticas() override { ++estadisticas; }
  void cierra() override { ++cierres; }
  std::string horaLarga() override { return "10:20:30"; }
  std::string fechaCorta() override { return "22/12/26"; }
  void error(std::string_view m) override { errores.emplace_back(m); }
  std::vector<std::string> voces() override { return {}; }
  void seleccionaVoz(std::string_view) override {}
  // A keyring that never answers.
  void leeClavePop(std::string_view, std::function<void(RespuestaLlavero, std::string)>) override {}
  void guardaClavePop(std::string_view, std::string_view,
                      std::function<void(RespuestaLlavero)>) override {}
  void avisa(std::string_view) override {}

  // Deliveries wait until the test runs them, as events wait for the event loop; a
  // worker thread may deliver.
  void entrega(std::function<void()> tarea) override {
    const std::lock_guard<std::mutex> cerrojo(mutex_);
    entregas.push_back(std::move(tarea));
  }
  void indicadorCorreo(bool con) override { indicadores.push_back(con); }
  void muestraNuevaVersion(bool v) override { nuevaVersion = v; }
  void muestraAnuncio(std::string_view d) override { anuncios.emplace_back(d); }
  void textoInformacion(std::string_view t) override { informacion = std::string(t); }
  void confirma(std::string_view p, std::function<void(bool)> r) override {
    preguntas.emplace_back(p);
    entrega([r = std::move(r), si = respuestaSi] { r(si); });
  }
  // Runs the deliveries waiting, and those they queue; how many ran.
  int entregaPendientes() {
    int n = 0;
    for (;;) {
      std::function<void()> t;
      {
        const std::lock_guard<std::mutex> cerrojo(mutex_);
        if (entregas.empty()) return n;
        t = std::move(entregas.front());
        entregas.erase(entregas.begin());
      }
      t();
      ++n;
    }
  }

  std::vector<std::function<void()>> entregas;
  std::vector<bool> indicadores;
  std::optional<bool> nuevaVersion;
  std::vector<std::string> anuncios, preguntas;
  std::string informacion;
  bool respuestaSi = true;

  std::vector<std::string> abiertos, hablado, errores;
  std::vector<std::string> direcciones;  // through abreDireccion
  std::optional<std::string> aperturaFallida;  // the reason every open fails with, when set
  std::optional<std::string> portapapeles;
  std::vector<Cara> caras;
  std::string salidaMinimizada, estado;
  bool minimizadaVisible = false;
  int estadisticas = 0, cierres = 0;

 private:
  std::mutex mutex_;
};

}  // namespace zuk::prueba
