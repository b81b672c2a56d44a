// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The skin CoolForm1: the console picture over the whole main window. Dragging it moves
// the window: the window manager's own move where there is one, otherwise the window
// follows the pointer by hand. A move starts only once the pointer, held down, has
// gone past the desktop's drag distance: a click is never a drag, so a quick click
// cannot leave the window stuck to the pointer.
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
  enum class Estado { suelta, pulsada, arrastrando };
  Estado estado_ = Estado::suelta;
  QPointF pulsacion_;  // where the press was, on the screen
  QPointF agarre_;     // the pointer's offset from the window's corner at the press
};

}  // namespace zuk
