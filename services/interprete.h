// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The command interpreter: the line after the persona's name alone. Plain substring
// tests on the prepared line pick the command: leave, launch the shortcuts whose
// keyword occurs, new mail message, mail check, define, web search.
#include <string>
#include <string_view>

#include "dialogue/estado_busqueda.h"
#include "dialogue/ordenes.h"
#include "dialogue/sistema.h"
#include "engine/diccionario.h"
#include "knowledge/conocimiento.h"
#include "knowledge/escritor.h"
#include "services/busqueda_web.h"
#include "services/comprobacion_correo.h"
#include "services/configuracion_servicios.h"

namespace zuk {

class Interprete : public Ordenes {
 public:
  struct Partes {
    EstadoBusqueda& busqueda;  // the search command awaits the words
    Conocimiento& conocimiento;
    Escritor& salida;
    Sistema& sistema;
    const ConfiguracionServicios& servicios;
    Diccionario& diccionario;  // shared with the engine
    std::string dirdatos;      // holds dic.zuk
    ComprobacionCorreo& miracorreo;
    BusquedaWeb& buscador;
  };
  explicit Interprete(Partes partes) : p_(std::move(partes)) {}

  // The mail check it starts runs on after the call; its outcome is written when it ends.
  void ejecutaorden(std::string_view t) override;
  void busqueda() override { p_.buscador.busqueda(); }

  // Writes the bare definition of the word from dirdatos/dic.zuk, compared exactly;
  // false when the word is not a headword. A file that cannot be read is reported as an
  // error and counts as answered, so the define command adds nothing of its own.
  bool buscaendic(std::string_view palabra);

 private:
  void lanza(std::string_view t);

  Partes p_;
};

}  // namespace zuk
