// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window's status line estado: three fields of 75, 300 and 50 pixels, "Preparado",
// empty and "Sin correo" at start. The window keeps it hidden; the dispatcher's mode, the
// input box's mouse-over text and the mail state are written into it all the same.
#include <QLabel>
#include <QWidget>
#include <array>

namespace zuk {

class LineaEstado : public QWidget {
 public:
  explicit LineaEstado(QWidget* padre);

  QString texto(int campo) const { return campos_.at(campo)->text(); }
  void ponTexto(int campo, const QString& texto) { campos_.at(campo)->setText(texto); }

 private:
  std::array<QLabel*, 3> campos_{};
};

}  // namespace zuk
