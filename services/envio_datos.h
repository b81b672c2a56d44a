// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The data upload: after the user's yes, the conversation log is mailed to the maker's
// collection address through the mail host.
//
//   Label20Click -> confirma -> NMConnect (compose, send) -> NMSuccess / NMConnectionFailed
//   / NMFailure on the UI thread
#include <string>

#include "dialogue/sistema.h"
#include "engine/vida.h"
#include "knowledge/escritor.h"
#include "services/configuracion_servicios.h"
#include "services/plataforma_servicios.h"
#include "services/transporte.h"

namespace zuk {

// The character set the body line of the upload is written in.
inline constexpr std::string_view kJuegoEnvio = "windows-1252";

// The mail of the upload, with the log's bytes attached.
CorreoSaliente componeEnvio(const ConfiguracionServicios& c, std::string log);

class EnvioDatos {
 public:
  // dirdatos is the data directory, which holds log.zuk.
  EnvioDatos(std::string dirdatos, Escritor& salida, Sistema& plataforma,
             PlataformaServicios& servicios, Transporte& transporte,
             const ConfiguracionServicios& configuracion)
      : dirdatos_(std::move(dirdatos)),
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

  const std::string dirdatos_;
  Escritor& salida_;
  Sistema& plataforma_;
  PlataformaServicios& servicios_;
  Transporte& transporte_;
  const ConfiguracionServicios& configuracion_;
  bool enCurso_ = false;
  Vida vida_;  // last: it ends first
};

}  // namespace zuk
