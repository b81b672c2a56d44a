// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/segundo_plano/ventana_salida.h"

#include <QVBoxLayout>

#include "shell/segundo_plano/sin_boton_tareas.h"
#include "shell/ventanas/fuente_ventanas.h"

namespace zuk {

Tfrmsalida::Tfrmsalida()
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                           Qt::WindowDoesNotAcceptFocus) {
  setObjectName(QStringLiteral("Tfrmsalida"));
  // Never shown, but its own: the rules for sway and i3 (share/zuk/sway-i3.conf) find
  // the output window by its title.
  setWindowTitle(QStringLiteral("Salida de Zuk"));
  setAttribute(Qt::WA_ShowWithoutActivating);
  setFixedSize(543, 72);
  move(204, 253);

  txtsalidamin_ = new QTextEdit(this);
  txtsalidamin_->setObjectName(QStringLiteral("txtsalidamin"));
  txtsalidamin_->setReadOnly(true);
  txtsalidamin_->setFocusPolicy(Qt::NoFocus);
  txtsalidamin_->setFont(fuentePixeles(kFuenteVentanas, 13));
  txtsalidamin_->setFrameShape(QFrame::Box);
  txtsalidamin_->setAccessibleName(QStringLiteral("Respuesta"));
  auto* capa = new QVBoxLayout(this);
  capa->setContentsMargins(0, 0, 0, 0);
  capa->addWidget(txtsalidamin_);
}

void Tfrmsalida::muestra(const QString& linea) {
  txtsalidamin_->setPlainText(linea);
  if (!isVisible()) sinBotonEnLaBarraDeTareas(*this);
  show();
  raise();
}

}  // namespace zuk
