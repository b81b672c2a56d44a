// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/ventanas/ventana_acerca.h"

#include <QLabel>

#include "knowledge/estadisticas.h"
#include "shell/arte/arte.h"
#include "shell/arte/imagen_svg.h"
#include "shell/ventanas/cierre_escape.h"
#include "shell/ventanas/etiqueta_pulsable.h"
#include "shell/ventanas/fuente_ventanas.h"
#include "shell/ventanas/texto_qt.h"

namespace zuk {

Tfrmacerca::Tfrmacerca(const QString& contacto, QWidget* padre)
    : QWidget(padre, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                         Qt::WindowStaysOnTopHint) {
  setObjectName(QStringLiteral("Tfrmacerca"));
  cierraConEscape(*this);
  setWindowTitle(QStringLiteral("Acerca de Zuk"));
  setFixedSize(257, 119);
  move(322, 157);
  setFont(fuentePixeles(kFuenteVentanas, 11));

  auto* dibujo = new ImagenSvg(rutaArte(QStringLiteral("acerca")), this);
  dibujo->setObjectName(QStringLiteral("Image1"));
  dibujo->setGeometry(4, 4, 48, 48);
  auto* franja = new ImagenSvg(rutaArte(QStringLiteral("acerca_franja")), this);
  franja->setObjectName(QStringLiteral("Image2"));
  franja->setGeometry(4, 52, 249, 40);

  auto* Label1 = new QLabel(QStringLiteral("Vexo"), this);
  Label1->setObjectName(QStringLiteral("Label1"));
  QFont grande = fuentePixeles(kFuenteVentanas, 32);
  grande.setUnderline(true);
  Label1->setFont(grande);
  Label1->move(56, 0);
  Label1->adjustSize();

  auto* version = new QLabel(aQString(kTextoVersion), this);
  version->setObjectName(QStringLiteral("version"));
  version->move(55, 32);
  version->adjustSize();

  auto* Label4 = enlace(contacto, font(), this);
  Label4->setObjectName(QStringLiteral("Label4"));
  Label4->move(48, 96);
  connect(Label4, &EtiquetaPulsable::pulsada, this,
          [this, contacto] { emit abre(QStringLiteral("mailto:") + contacto); });
}

void Tfrmacerca::Label18Click() {
  show();
  raise();
}

}  // namespace zuk
