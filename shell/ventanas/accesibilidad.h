// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a screen reader is told of the windows beyond Qt's own: the announcer is a
// notification, and the links of the small windows are links it can press.
namespace zuk {

// Installs the interfaces once; safe to call from every window that needs them.
void instalaAccesibilidad();

}  // namespace zuk
