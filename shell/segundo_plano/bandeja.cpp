// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/segundo_plano/bandeja.h"

#include <QIcon>

#include "shell/arte/arte.h"

namespace zuk {

// Builds the tray icon and its menu, and leads each menu entry through a click handler to the
// callback the owner supplied. The icon stays hidden until muestra is called.
Bandeja::Bandeja(Acciones acciones) : acciones_(std::move(acciones)) {
  poptray_.setObjectName(QStringLiteral("poptray"));
  QAction* web = poptray_.addAction(QStringLiteral("Ir a la web de Zuk"));
  web->setObjectName(QStringLiteral("Mirarcorreo1"));
  QObject::connect(web, &QAction::triggered, &poptray_, [this] { Mirarcorreo1Click(); });
  QAction* salir = poptray_.addAction(QStringLiteral("Salir"));
  salir->setObjectName(QStringLiteral("AcercadeZuk2"));
  QObject::connect(salir, &QAction::triggered, &poptray_, [this] { AcercadeZuk2Click(); });

  tray_.setObjectName(QStringLiteral("tray"));
  tray_.setIcon(QIcon(rutaArte(QStringLiteral("zuk"))));
  tray_.setToolTip(QStringLiteral("Zuk 2001 (Activo)"));
  // The icon does not own the menu. poptray_ is declared before tray_, so it is destroyed after
  // the icon that points to it.
  tray_.setContextMenu(&poptray_);
}

Bandeja::~Bandeja() { tray_.hide(); }

void Bandeja::Mirarcorreo1Click() {
  // An empty callback leaves the entry without effect; calling it would throw.
  if (acciones_.web) acciones_.web();
}

void Bandeja::AcercadeZuk2Click() {
  if (acciones_.salir) acciones_.salir();
}

}  // namespace zuk
