// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The system of the terminal conversation: no clipboard, no speech, and no screen (the
// session gets SinPantalla); the desktop's keyring when one answers, asked without
// waiting, and notices on standard error. What it opens it
// starts directly (a program) or hands to the desktop's opener (addresses, documents,
// mail links), never through a shell.
#include <QObject>
#include <functional>

#include "dialogue/sistema.h"
#include "services/plataforma_servicios.h"
#include "shell/fecha_hora.h"
#include "shell/llavero.h"

namespace zuk {

class PlataformaConsola : public Sistema, public PlataformaServicios {
 public:
  PlataformaConsola() = default;
  // cierra ends the program. Connected once the session exists, which is built after
  // this platform and gone before it.
  void conecta(std::function<void()> cierra);

  ResultadoApertura abre(std::string_view destino) override;
  ResultadoApertura abreDireccion(std::string_view direccion) override;
  void habla(std::string_view) override {}
  void ponPortapapeles(std::string_view) override {}
  std::optional<std::string> leePortapapeles() override { return std::nullopt; }
  void cierra() override;
  std::string horaLarga() override;
  std::string fechaCorta() override;
  void error(std::string_view mensaje) override;

  std::vector<std::string> voces() override { return {}; }
  void seleccionaVoz(std::string_view) override {}
  void leeClavePop(std::string_view dirdatos,
                   std::function<void(RespuestaLlavero, std::string)> alLeer) override;
  void guardaClavePop(std::string_view dirdatos, std::string_view clave,
                      std::function<void(RespuestaLlavero)> alGuardar) override;
  void avisa(std::string_view mensaje) override;

  // The network services' requests: deliveries through the event loop; a terminal has
  // no indicators, label, banner or information window. Nothing in the console asks
  // for the upload (it has no statistics window), so a question is answered no.
  void entrega(std::function<void()> tarea) override;
  void indicadorCorreo(bool) override {}
  void muestraNuevaVersion(bool) override {}
  void muestraAnuncio(std::string_view) override {}
  void textoInformacion(std::string_view) override {}
  void confirma(std::string_view, std::function<void(bool)> respuesta) override;

 private:
  std::function<void()> cierra_;
  Llavero llavero_;
  FechaHora fechaHora_;
  QObject contexto_;  // deliveries run in its thread, the UI thread
};

}  // namespace zuk
