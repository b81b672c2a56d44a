// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The system of the terminal conversation: the common platform's clock, keyring and
// notices, no clipboard, no speech, and no screen (the core gets SinPantalla); errors
// on standard error. What it opens it starts directly (a program) or hands to the
// desktop's opener (addresses, documents, mail links), never through a shell.
#include "shell/plataforma_comun.h"

namespace zuk {

class PlataformaConsola : public PlataformaComun {
 public:
  PlataformaConsola() = default;

  ResultadoApertura abre(std::string_view destino) override;
  ResultadoApertura abreDireccion(std::string_view direccion) override;
  void habla(std::string_view) override {}
  void ponPortapapeles(std::string_view) override {}
  std::optional<std::string> leePortapapeles() override { return std::nullopt; }
  void error(std::string_view mensaje) override;

  std::vector<std::string> voces() override { return {}; }
  void seleccionaVoz(std::string_view) override {}

  // The network services' requests: a terminal has no indicators, label, banner or
  // information window. Nothing in the console asks for the upload (it has no
  // statistics window), so a question is answered no.
  void indicadorCorreo(bool) override {}
  void muestraNuevaVersion(bool) override {}
  void muestraAnuncio(std::string_view) override {}
  void textoInformacion(std::string_view) override {}
  void confirma(std::string_view, std::function<void(bool)> respuesta) override;
};

}  // namespace zuk
