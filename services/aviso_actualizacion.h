// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The update notice of start-up: a short text fetched from the maker's update host. Its
// first five characters are the newest version's tag, compared with the program's own;
// the rest scrolls in the information window. The banner page is shown once the text
// has arrived; "Nueva versión!" when the tags differ.
//
//   ToolButton12Click -> request (socketmioConnect) -> socketmioRead -> label, banner, text
//   timscrllTimer every 200 ms -> lblinf
#include <memory>
#include <string>

#include "dialogue/sistema.h"
#include "resources/frases.h"
#include "services/configuracion_servicios.h"
#include "services/plataforma_servicios.h"
#include "services/transporte.h"

namespace zuk {

class AvisoActualizacion {
 public:
  AvisoActualizacion(Sistema& plataforma, PlataformaServicios& servicios, Transporte& transporte,
                     const ConfiguracionServicios& configuracion)
      : plataforma_(plataforma),
        servicios_(servicios),
        transporte_(transporte),
        configuracion_(configuracion) {}

  // Starts an update check, closing one still running.
  void ToolButton12Click();
  // The scroll: one character further every tick, back to the fifth after the end.
  void timscrllTimer();
  // A click on "Nueva versión!": the maker's page.
  void lblnuevaClick();

  const std::string& textoinfo() const { return textoinfo_; }
  std::size_t posinfo() const { return posinfo_; }
  bool errorinfo() const { return errorinfo_; }

 private:
  void socketmioRead(const std::string& trozo);
  void socketmioError();

  Sistema& plataforma_;
  PlataformaServicios& servicios_;
  Transporte& transporte_;
  const ConfiguracionServicios& configuracion_;
  std::unique_ptr<ConexionHttp> socketmio_;
  std::string textoinfo_{frase(Frase::informacionInicial)};
  std::size_t posinfo_ = 5;  // 1-based, as the label counts
  bool errorinfo_ = false;
  std::string respuesta_;  // the answer so far, headers included
  bool anuncio_ = false;   // the banner has been shown
};

}  // namespace zuk
