#pragma once
// Where Zuk keeps its files: --datos DIR; else the current directory when it already
// holds bot.qzml (a portable install); else $XDG_DATA_HOME/zuk (~/.local/share/zuk).
// Resolved once, before anything else, then made the process's current directory, with
// the shipped bot.qzml copied in when it is missing: the one installed beside the program
// (PREFIX/share/zuk/bot.qzml), or else the copy the program carries.
#include <optional>
#include <string>

namespace zuk {

// The directory chosen and entered, or nothing with error set to a Spanish line.
std::optional<std::string> entraEnDirectorioDatos(const std::optional<std::string>& datos,
                                                  std::string& error);

// Holds the data directory for this process only, so that two programs never overwrite
// what the other learned. False when another process already holds it.
bool reservaDirectorio(const std::string& dir);

}  // namespace zuk
