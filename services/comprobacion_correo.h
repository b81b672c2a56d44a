// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The mail check: logs in to the user's POP3 server, asks STAT, and tells the user when
// the number of waiting messages changes. A check asked by the mail command speaks even
// when nothing changed and reports failures; the periodic one speaks only on a change
// and stays silent on failure. Messages are never fetched or deleted.
//
//   miracorreo(origin) -> Transporte::compruebaPop (worker) -> ctrpopConnect or a failure
//   handler on the UI thread -> escribecad and the indicators
#include <optional>
#include <string_view>

#include "engine/vida.h"
#include "knowledge/ajustes.h"
#include "knowledge/escritor.h"
#include "services/configuracion_servicios.h"
#include "services/estado_correo.h"
#include "services/plataforma_servicios.h"
#include "services/transporte.h"

namespace zuk {

class ComprobacionCorreo {
 public:
  // cuenta is the user's account as the settings hold it; estado is written here.
  ComprobacionCorreo(const CuentaPop& cuenta, EstadoCorreo& estado, Escritor& salida,
                     PlataformaServicios& plataforma, Transporte& transporte,
                     const ConfiguracionServicios& servicios)
      : cuenta_(cuenta),
        estado_(estado),
        salida_(salida),
        plataforma_(plataforma),
        transporte_(transporte),
        servicios_(servicios) {}

  // Starts one check with a copy of the account. A check asked for while one runs is
  // skipped. estadocorreo is true from a commanded check's start to its outcome.
  void miracorreo(Origen origen);
  // The 60 s timer: a periodic check when estaratento is exactly "si".
  void correoTimer();
  bool enCurso() const { return enCurso_; }

 private:
  void termina(Origen origen, const ResultadoPop& r);
  void ctrpopConnect(long long mensajes, long long octetos);
  void falla(std::string_view texto);

  const CuentaPop& cuenta_;
  EstadoCorreo& estado_;
  Escritor& salida_;
  PlataformaServicios& plataforma_;
  Transporte& transporte_;
  const ConfiguracionServicios& servicios_;
  bool enCurso_ = false;
  Vida vida_;  // last: it ends first
};

}  // namespace zuk

namespace zuk {

// The two numbers of a STAT answer ("+OK 3 232"), or nothing when the line does not hold
// two plain decimal numbers that fit: such an answer is a failure, never a count.
std::optional<ResultadoPop> leeStat(std::string_view linea);

}  // namespace zuk
