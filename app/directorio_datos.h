#pragma once
// Where Zuk keeps its files: --datos DIR; else the current directory when it already
// holds bot.qzml (a portable install); else $XDG_DATA_HOME/zuk (~/.local/share/zuk).
// Resolved once, before anything else, with the shipped bot.qzml copied in when it is
// missing (the one installed beside the program, PREFIX/share/zuk/bot.qzml, or else the
// copy the program carries), and passed to everything that reads or writes there; the
// process's current directory is never changed.
#include <optional>
#include <string>

namespace zuk {

// The directory chosen, as an absolute path with its links resolved, or nothing with
// error set to a Spanish line. primerArranque, when given, tells whether the directory
// got its pattern file just now: the first start with it.
std::optional<std::string> preparaDirectorioDatos(const std::optional<std::string>& datos,
                                                  std::string& error,
                                                  bool* primerArranque = nullptr);

// Holds the data directory for this process only, so that two programs never overwrite
// what the other learned. False when another process already holds it.
bool reservaDirectorio(const std::string& dir);

// Removes what writes cut short left in the data directory: the temporary files
// ".zuk.ini.XXXXXX", ".dic.zuk.XXXXXX" and the like of the files Zuk writes there.
// REQUIRES: the directory is held (reservaDirectorio), so no write of ours is under way.
void limpiaTemporales(const std::string& dir);

}  // namespace zuk
