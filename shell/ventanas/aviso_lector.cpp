// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/ventanas/aviso_lector.h"

#include <QAccessibleWidget>
#include <mutex>

namespace zuk {
namespace {

QAccessibleInterface* fabricaAvisos(const QString&, QObject* objeto) {
  if (auto* aviso = qobject_cast<AvisoLector*>(objeto)) {
    return new QAccessibleWidget(aviso, QAccessible::Notification);
  }
  return nullptr;
}

}  // namespace

AvisoLector::AvisoLector(QWidget* ventana) : QWidget(ventana) {
  static std::once_flag fabrica;
  std::call_once(fabrica, [] { QAccessible::installFactory(fabricaAvisos); });
  setObjectName(QStringLiteral("aviso"));
  // Nothing to see or click: it exists for the screen reader alone.
  setGeometry(0, 0, 0, 0);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(Qt::NoFocus);
  hide();
}

void AvisoLector::anuncia(const QString& texto) {
  hide();
  setAccessibleName(texto);
  show();
}

}  // namespace zuk
