// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A recording owner for the engine: replies, filings and topic calls in order; concepts
// answer for the keywords they are given.
#include <set>
#include <string>
#include <vector>

#include "engine/propietario_motor.h"

namespace zuk::prueba {

class PropietarioGrabador : public PropietarioMotor {
 public:
  bool buscaconcepto(std::string_view clave) override {
    if (conceptos.count(std::string(clave)) == 0) return false;
    escribecad("concepto de " + std::string(clave));
    return true;
  }
  void aalmacenacad(std::string_view texto) override { almacenadas.emplace_back(texto); }
  void asimila(std::string_view texto) override { asimiladas.emplace_back(texto); }
  void sacatema() override {
    ++temas;
    escribecad("tema propuesto");
  }
  void escribecad(std::string_view texto) override { salidas.emplace_back(texto); }

  std::set<std::string> conceptos;
  std::vector<std::string> salidas, almacenadas, asimiladas;
  int temas = 0;
};

}  // namespace zuk::prueba
