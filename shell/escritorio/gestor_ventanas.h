// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Whether a window manager runs on the X screen: without one nothing draws frames or
// close buttons, and nothing raises a window that is clicked, so a window shown over
// another stays there.
namespace zuk {

// True when a window manager says so on the root window (_NET_SUPPORTING_WM_CHECK),
// and on any platform but X11, where the compositor manages the windows.
// REQUIRES: a QGuiApplication exists.
bool hayGestorDeVentanas();

}  // namespace zuk
