// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Keeps a top-level window off the taskbar and the pager. Window managers that give a
// tool window a taskbar button of its own (openbox does) are told so through the
// window's _NET_WM_STATE; on other platforms this does nothing.
#include <QWidget>

namespace zuk {

// Before the window is shown: the window manager reads the state when it maps it.
// Once shown: asks the window manager to add the state.
void sinBotonEnLaBarraDeTareas(QWidget& ventana);

}  // namespace zuk
