#pragma once
// The data upload: after the user's yes, the conversation log is mailed to the maker's
// collection address through the mail host.
//
//   Label20Click -> confirma -> NMConnect (compose, send) -> NMSuccess / NMConnectionFailed
//   / NMFailure on the UI thread
#include <string>

#include "dialogue/plataforma.h"
#include "engine/estado_dialogo.h"
#include "knowledge/escritor.h"
#include "services/configuracion_servicios.h"
#include "services/plataforma_servicios.h"
#include "services/transporte.h"

namespace zuk {

// The body line of the upload, and the character set it is written in.
inline constexpr std::string_view kCuerpoEnvio = "Conversaci\xF3n enviada automaticamente por zuk";
inline constexpr std::string_view kJuegoEnvio = "windows-1252";

// The mail of the upload, with the log's bytes attached.
CorreoSaliente componeEnvio(const ConfiguracionServicios& c, std::string log);

class EnvioDatos {
 public:
  EnvioDatos(const EstadoDialogo& estado, Escritor& salida, Plataforma& plataforma,
             PlataformaServicios& servicios, Transporte& transporte,
             const ConfiguracionServicios& configuracion)
      : estado_(estado),
        salida_(salida),
        plataforma_(plataforma),
        servicios_(servicios),
        transporte_(transporte),
        configuracion_(configuracion) {}

  // "Enviar datos": asks, and on yes sends log.zuk. An upload asked for while one is
  // being sent is skipped.
  void Label20Click();
  bool enCurso() const { return enCurso_; }

 private:
  void NMConnect();
  void termina(FinEnvio fin);

  const EstadoDialogo& estado_;
  Escritor& salida_;
  Plataforma& plataforma_;
  PlataformaServicios& servicios_;
  Transporte& transporte_;
  const ConfiguracionServicios& configuracion_;
  bool enCurso_ = false;
};

}  // namespace zuk
