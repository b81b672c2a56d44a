// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Saved conversations (.cnv); the conversation log log.zuk is the Registro's.
// Each operation opens, writes or reads and closes its file within the call; a failure
// comes back as a Spanish sentence for the top-level error report, the empty text
// meaning success.
#include <string>
#include <vector>

namespace zuk {

// Writes every transcript line followed by CR LF, then one more CR LF, replacing any file.
std::string guardaConversacion(const std::string& ruta, const std::vector<std::string>& lineas);

// What the viewer shows of a saved conversation: every line but the last, each followed
// by CR LF. REQUIRES: texto receives the result; the return value is the error.
std::string leeConversacion(const std::string& ruta, std::string& texto);

}  // namespace zuk
