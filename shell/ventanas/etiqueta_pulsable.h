// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A label that reacts to a click, as the windows' links and hot spots do.
#include <QLabel>

namespace zuk {

class EtiquetaPulsable : public QLabel {
  Q_OBJECT
 public:
  explicit EtiquetaPulsable(const QString& texto, QWidget* padre = nullptr);

 signals:
  void pulsada();

 protected:
  void mouseReleaseEvent(QMouseEvent* evento) override;
};

// A navy, underlined link label with a pointing hand.
EtiquetaPulsable* enlace(const QString& texto, const QFont& fuente, QWidget* padre);

}  // namespace zuk
