#pragma once
// A recording platform for the dialogue's tests: what the core asked of the outside,
// in order, and a clipboard and clock the test sets.
#include <optional>
#include <string>
#include <vector>

#include "dialogue/plataforma.h"

namespace zuk::prueba {

class PlataformaGrabadora : public Sistema, public Pantalla {
 public:
  Plataforma plataforma() { return {*this, *this}; }

  void abre(std::string_view d) override { abiertos.emplace_back(d); }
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
  void miracorreo() override { ++correos; }
  void busqueda(std::string_view p) override { busquedas.emplace_back(p); }
  void compruebaActualizacion() override { ++actualizaciones; }
  void cierra() override { ++cierres; }
  std::string horaLarga() override { return "10:20:30"; }
  std::string fechaCorta() override { return "22/12/26"; }
  void error(std::string_view m) override { errores.emplace_back(m); }
  std::vector<std::string> voces() override { return {}; }
  void seleccionaVoz(std::string_view) override {}
  bool hayLlavero() override { return false; }
  std::optional<std::string> leeClavePop(std::string_view) override { return std::nullopt; }
  bool guardaClavePop(std::string_view, std::string_view) override { return false; }

  std::vector<std::string> abiertos, hablado, busquedas, errores;
  std::optional<std::string> portapapeles;
  std::vector<Cara> caras;
  std::string salidaMinimizada, estado;
  bool minimizadaVisible = false;
  int estadisticas = 0, correos = 0, actualizaciones = 0, cierres = 0;
};

}  // namespace zuk::prueba
