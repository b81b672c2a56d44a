// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The data directory taken for this run, as both front ends take it before their
// start-up writes there: held for this process only, so that two programs never
// overwrite what the other learned; cleared of what writes cut short left; and its
// dic.zuk removed if a signal ends the start-up (shell/senales.h).
#include <string>

namespace zuk {

// Holds the directory, clears it and hands dic.zuk to the start-up's signals. False,
// with nothing done, when another process already holds it.
bool ocupaDirectorio(const std::string& dir);

// Why the directory could not be taken, in Spanish (UTF-8).
std::string directorioEnMarcha(const std::string& dir);

}  // namespace zuk
