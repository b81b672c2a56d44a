// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/ventanas/accesibilidad.h"

#include <QAccessibleWidget>
#include <mutex>

#include "shell/ventanas/aviso_lector.h"
#include "shell/ventanas/etiqueta_pulsable.h"

namespace zuk {
namespace {

class EnlaceAccesible : public QAccessibleWidget {
 public:
  explicit EnlaceAccesible(EtiquetaPulsable* enlace)
      : QAccessibleWidget(enlace, QAccessible::Link) {}

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) {
      return static_cast<EtiquetaPulsable*>(widget())->text();
    }
    return QAccessibleWidget::text(t);
  }
  QStringList actionNames() const override {
    return QAccessibleWidget::actionNames() << pressAction();
  }
  void doAction(const QString& accion) override {
    if (accion == pressAction()) {
      emit static_cast<EtiquetaPulsable*>(widget())->pulsada();
    } else {
      QAccessibleWidget::doAction(accion);
    }
  }
};

QAccessibleInterface* fabrica(const QString&, QObject* objeto) {
  if (auto* aviso = qobject_cast<AvisoLector*>(objeto)) {
    return new QAccessibleWidget(aviso, QAccessible::Notification);
  }
  if (auto* enlace = qobject_cast<EtiquetaPulsable*>(objeto)) return new EnlaceAccesible(enlace);
  return nullptr;
}

}  // namespace

void instalaAccesibilidad() {
  static std::once_flag una;
  std::call_once(una, [] { QAccessible::installFactory(fabrica); });
}

}  // namespace zuk
