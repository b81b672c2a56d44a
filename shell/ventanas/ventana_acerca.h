// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The about window Tfrmacerca, "Acerca de Zuk": the persona's name, the program's
// version and the maker's contact address; it stays above every other window.
#include <QWidget>

namespace zuk {

class Tfrmacerca : public QWidget {
  Q_OBJECT
 public:
  // contacto: the maker's contact address (a setting of servicios.conf).
  explicit Tfrmacerca(const QString& contacto, QWidget* padre = nullptr);

  // The main window's about hot spot and the input bar's "Acerca de Zuk".
  void Label18Click();

 signals:
  // Label4: a "mailto:" link to the contact address is to be opened.
  void abre(const QString& destino);
};

}  // namespace zuk
