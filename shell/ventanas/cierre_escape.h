// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Escape closes a secondary window, as its close button does: the one key that always
// works, also where no window manager draws a close button.
#include <QWidget>

namespace zuk {

// While the window is active, Escape closes it.
void cierraConEscape(QWidget& ventana);

}  // namespace zuk
