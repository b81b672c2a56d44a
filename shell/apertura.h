// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Opening what a shortcut or a link names, without a shell, and knowing whether it
// opened: a program file is started directly; a bare program name is looked up on the
// PATH; a document, a directory or an address ("http:", "mailto:") goes to the
// desktop's opener, xdg-open, whose verdict is awaited briefly. Anything else names
// nothing here ("c:\windows\notepad.exe" on this system).
#include <QUrl>
#include <optional>
#include <string_view>

#include "dialogue/sistema.h"

namespace zuk {

// REQUIRES: destino in Windows-1252. The reason of a failure is Windows-1252 too.
ResultadoApertura abreDestino(std::string_view destino);

// The address, when the text is one that may be handed to a browser or a mail program:
// "http:" or "https:" with a host, or "mailto:" with a recipient, strictly formed. A file
// name, a program or a path dressed as an address ("http:/../x") is none.
std::optional<QUrl> direccionSegura(std::string_view direccionCp1252);
// The opener (xdg-open) on such an address only; anything else is refused unopened.
ResultadoApertura abreDireccionSegura(std::string_view direccionCp1252);

}  // namespace zuk
