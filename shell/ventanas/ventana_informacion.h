// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The information window Tinf, "Información desde Ferrovane": a rounded frame holding
// the news line lblinf, which the update notice's scroll timer rewrites every 200 ms.
#include <QLabel>
#include <QWidget>

namespace zuk {

class Tinf : public QWidget {
 public:
  explicit Tinf(QWidget* padre = nullptr);

  // The caption of lblinf; the label keeps its size and cuts a long text on the right.
  void ponTexto(const QString& texto);

 protected:
  void paintEvent(QPaintEvent* evento) override;

 private:
  QLabel* lblinf_;
};

}  // namespace zuk
