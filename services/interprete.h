#pragma once
// The command interpreter: the line after the persona's name alone. Plain substring
// tests on the prepared line pick the command: leave, launch the shortcuts whose
// keyword occurs, new mail message, mail check, define, web search.
#include <string>
#include <string_view>

#include "dialogue/ordenes.h"
#include "dialogue/plataforma.h"
#include "engine/diccionario.h"
#include "engine/estado_dialogo.h"
#include "knowledge/conocimiento.h"
#include "knowledge/escritor.h"
#include "services/busqueda_web.h"
#include "services/comprobacion_correo.h"
#include "services/configuracion_servicios.h"

namespace zuk {

class Interprete : public Ordenes {
 public:
  Interprete(EstadoDialogo& estado, Conocimiento& conocimiento, Escritor& salida,
             Plataforma& plataforma, const ConfiguracionServicios& servicios,
             ComprobacionCorreo& correo, BusquedaWeb& buscador)
      : estado_(estado),
        conocimiento_(conocimiento),
        salida_(salida),
        plataforma_(plataforma),
        servicios_(servicios),
        correo_(correo),
        buscador_(buscador) {}

  // The mail check it starts runs on after the call; its outcome is written when it ends.
  void ejecutaorden(std::string_view t) override;
  void busqueda() override { buscador_.busqueda(); }

  // Writes the bare definition of the word from dirdatos/dic.zuk, compared exactly;
  // false when the word is not a headword. A file that cannot be read is reported as an
  // error and counts as answered, so the define command adds nothing of its own.
  bool buscaendic(std::string_view palabra);

 private:
  void lanza(std::string_view t);

  EstadoDialogo& estado_;
  Conocimiento& conocimiento_;
  Escritor& salida_;
  Plataforma& plataforma_;
  const ConfiguracionServicios& servicios_;
  ComprobacionCorreo& correo_;
  BusquedaWeb& buscador_;
  Diccionario diccionario_;
};

}  // namespace zuk
