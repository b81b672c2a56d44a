// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A hot spot of the skinned window: a transparent label with a tool-tip hint that acts
// as a button when clicked (pressed and released inside it with the left button).
#include <QLabel>
#include <functional>

namespace zuk {

class ZonaActiva : public QLabel {
 public:
  ZonaActiva(const QString& nombre, QRect lugar, const QString& pista, QWidget* padre);

  void alPulsar(std::function<void()> accion) { accion_ = std::move(accion); }

 protected:
  void mousePressEvent(QMouseEvent* evento) override;
  void mouseReleaseEvent(QMouseEvent* evento) override;

 private:
  std::function<void()> accion_;
  bool pulsada_ = false;
};

}  // namespace zuk
