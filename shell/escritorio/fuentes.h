// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The display's font: bold 12-pixel "Comic Sans MS". On Linux it is Comic Neue, which its
// Debian package aliases to that name in fontconfig; where the alias is missing the
// font files are registered with the application and the name substituted.
#include <QFont>

namespace zuk {

// Makes "Comic Sans MS" resolve to a comic face where one is installed. Call once,
// after the application object exists.
void preparaFuentes();

// Bold 12-pixel "Comic Sans MS".
QFont fuentePantalla();

}  // namespace zuk
