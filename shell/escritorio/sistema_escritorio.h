// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The system of the desktop: the common platform's clock, keyring, way back to the UI
// thread and close hook, with what windows add: the clipboard through QClipboard, the
// desktop's opener for addresses, documents and mail links, programs started directly
// (never through a shell), the top-level error report and the upload's question in
// message boxes, and what the network services show: the mail field of the status line,
// "Nueva versión!", the banner and the information window's line. It speaks through
// libespeak-ng's Spanish voices, which it starts only when the voices are first asked
// for: a session with the voice off never loads espeak-ng and its voice data.
#include <QNetworkAccessManager>
#include <QPointer>
#include <functional>
#include <memory>

#include "shell/escritorio/ventana_principal.h"
#include "shell/plataforma_comun.h"
#include "shell/ventanas/ventana_informacion.h"
#include "shell/voz/voz_espeak.h"

namespace zuk {

class SistemaEscritorio : public PlataformaComun {
 public:
  // The windows it shows into; both outlive it.
  SistemaEscritorio(TForm1& ventana, Tinf& informacion);

  ResultadoApertura abre(std::string_view destino) override;
  ResultadoApertura abreDireccion(std::string_view direccion) override;
  void ponPortapapeles(std::string_view texto) override;
  std::optional<std::string> leePortapapeles() override;
  // A message box that does not wait for its answer: the current event ends there and
  // the program goes on.
  void error(std::string_view mensaje) override;

  // Speaks without waiting, on the sound device; silent where there is none.
  void habla(std::string_view texto) override;
  std::vector<std::string> voces() override;
  void seleccionaVoz(std::string_view nombre) override;

  // A notice goes where the user reads: the transcript, through the hook the core's
  // owner sets (standard error until then).
  void avisa(std::string_view mensaje) override;
  void alAvisar(std::function<void(std::string_view)> accion) { alAvisar_ = std::move(accion); }

  void indicadorCorreo(bool conCorreo) override;
  // Told the mail indicator too: the minimised input bar shows it.
  void alIndicarCorreo(std::function<void(bool)> accion) { alIndicarCorreo_ = std::move(accion); }
  void muestraNuevaVersion(bool visible) override;
  // The banner shows the page's text once it arrives; it runs no scripts and follows
  // no link.
  void muestraAnuncio(std::string_view direccion) override;
  void textoInformacion(std::string_view texto) override;
  // "Sí" / "No", without waiting; closing the box answers no.
  void confirma(std::string_view pregunta, std::function<void(bool)> respuesta) override;

 private:
  // The main window while it is shown, for the boxes to belong to.
  QWidget* duena() const;
  // The speech component, started on first use.
  VozEspeak& voz();

  TForm1& ventana_;
  Tinf& informacion_;
  QNetworkAccessManager red_;
  std::unique_ptr<VozEspeak> voz_;
  std::function<void(bool)> alIndicarCorreo_;
  std::function<void(std::string_view)> alAvisar_;
};

}  // namespace zuk
