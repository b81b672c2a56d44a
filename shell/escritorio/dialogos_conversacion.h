// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window's file dialogs for conversations: Save ("Salvar conversación con
// Zuk") and open ("Abrir conversación con Zuk"), both filtered to "*.cnv". The save
// dialog proposes "MiConversacion.cnv" the first time and the last name chosen after,
// adds ".cnv" to a name that does not end in it, and replaces an existing file without
// a question. Neither waits: the choice arrives
// later, as the callbacks given. Each dialog is built when it is first needed, which
// keeps its cost out of the start-up.
#include <QFileDialog>
#include <functional>

namespace zuk {

class DialogosConversacion {
 public:
  // Both dialogs belong to ventana and start in directorio.
  DialogosConversacion(QWidget* ventana, const QString& directorio);

  // Shows the save dialog; guarda gets the chosen path, unless the user cancels.
  void Label13Click(std::function<void(const QString&)> guarda);
  // Shows the open dialog; abre gets the chosen path, unless the user cancels.
  void Label16Click(std::function<void(const QString&)> abre);

  // The dialogs, built if need be.
  QFileDialog& Save();
  QFileDialog& open();

 private:
  QWidget* ventana_;
  QString directorio_;
  QFileDialog* Save_ = nullptr;
  QFileDialog* open_ = nullptr;
  QString ultimoNombre_ = QStringLiteral("MiConversacion.cnv");
  std::function<void(const QString&)> guarda_, abre_;
};

}  // namespace zuk
