// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The statistics window Test, "Estadísticas": how much the persona has talked, knows and
// has been told. It reads the counters from the knowledge and stores nothing.
//
//   a line typed / restore from the bar -> estadistica()            (all but experience)
//   the main window's "Estadísticas"    -> muestra() -> estadistica() + cuentaExperiencia()
#include <QLabel>
#include <QWidget>

#include "knowledge/conocimiento.h"

namespace zuk {

class EtiquetaPulsable;

class Test : public QWidget {
  Q_OBJECT
 public:
  // paginaWeb: the maker's web page (a setting of servicios.conf). The knowledge must
  // outlive the window.
  Test(const Conocimiento& conocimiento, const QString& paginaWeb, QWidget* padre = nullptr);

  // Writes every counter but the experience into its label, shown or not.
  void estadistica();
  // Counts the lines of log.zuk after its first into lblexp.
  void cuentaExperiencia();
  // What the main window's statistics hot spot does here: show, refresh, count.
  void muestra();

 signals:
  // Label19: the maker's web page is to be opened.
  void abre(const QString& destino);
  // Label20, "Enviar datos": the upload of the conversation log is asked for (the upload
  // itself asks the user first).
  void enviaDatos();

 private:
  QLabel* fila(const QString& rotulo, const char* nombre, int y);

  const Conocimiento& conocimiento_;
  QLabel* lblexp_;
  QLabel* lblconc_;
  QLabel* lbladq_;
  QLabel* lblpreg_;
  QLabel* lblpal_;
  QLabel* Label1_;
};

}  // namespace zuk
