#pragma once
// The system of the desktop: the terminal's (clock, keyring, outside services, the
// close hook) with what windows add: the clipboard through QClipboard, the desktop's
// opener for addresses, documents and mail links, programs started directly (never
// through a shell), and the top-level error report in a message box.
#include <QPointer>
#include <QWidget>

#include "shell/plataforma_consola.h"

namespace zuk {

class SistemaEscritorio : public PlataformaConsola {
 public:
  SistemaEscritorio() = default;

  // The window the error boxes belong to while it is shown.
  void ponVentana(QWidget* ventana) { ventana_ = ventana; }

  void abre(std::string_view destino) override;
  void ponPortapapeles(std::string_view texto) override;
  std::optional<std::string> leePortapapeles() override;
  // A message box that does not wait for its answer: the current event ends there and
  // the program goes on.
  void error(std::string_view mensaje) override;

 private:
  QPointer<QWidget> ventana_;
};

}  // namespace zuk
