// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A label that reacts to a click, as the windows' links do; Tab reaches it, Space and
// Enter follow it, and a screen reader sees a link it can press.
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
  void keyPressEvent(QKeyEvent* evento) override;
  void paintEvent(QPaintEvent* evento) override;
};

// A navy, underlined link label with a pointing hand.
EtiquetaPulsable* enlace(const QString& texto, const QFont& fuente, QWidget* padre);

}  // namespace zuk
