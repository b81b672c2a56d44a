// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The skin CoolForm1: the console picture over the whole main window. Dragging it moves
// the window: the window manager's own move where there is one, otherwise the window
// follows the pointer by hand.
#include <QPointF>

#include "shell/arte/arte.h"
#include "shell/arte/imagen_svg.h"

namespace zuk {

class Piel : public ImagenSvg {
 public:
  explicit Piel(QWidget* ventana);

 protected:
  void mousePressEvent(QMouseEvent* evento) override;
  void mouseMoveEvent(QMouseEvent* evento) override;
  void mouseReleaseEvent(QMouseEvent* evento) override;

 private:
  bool arrastrando_ = false;
  QPointF agarre_;  // the pointer's offset from the window's corner at the press
};

}  // namespace zuk
