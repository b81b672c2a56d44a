// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The splash TSplashForm: a white borderless panel of 329 x 193 with the persona's
// picture and one line of caption, shown while the knowledge loads and destroyed after.
#include <QSplashScreen>

namespace zuk {

// The picture's part of the panel, above the caption.
inline constexpr QSize kDibujoPresentacion{329, 168};

class TSplashForm : public QSplashScreen {
 public:
  explicit TSplashForm(QScreen* pantalla = nullptr);

  // Shows the splash centred on its screen and paints it at once, before the event loop.
  void muestra();
};

}  // namespace zuk
