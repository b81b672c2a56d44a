// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where Zuk keeps its files: --datos DIR; else the current directory when it already
// holds bot.qzml (a portable install) and can be written; else $XDG_DATA_HOME/zuk
// (~/.local/share/zuk).
// Resolved once, before anything else, with the shipped bot.qzml copied in when it is
// missing (the one installed beside the program, PREFIX/share/zuk/bot.qzml, or else the
// copy the program carries), and passed to everything that reads or writes there; the
// process's current directory is never changed.
#include <optional>
#include <string>

namespace zuk {

struct DirectorioDatos {
  std::string ruta;             // absolute, its links resolved
  bool primerArranque = false;  // the directory got its pattern file just now
  std::string aviso;            // a Spanish line (UTF-8) the user must read, or empty
};

// The directory chosen, made and found writable, or nothing with error set to a Spanish
// line (UTF-8) that says why. A current directory that holds bot.qzml but cannot be
// written gives way to $XDG_DATA_HOME/zuk, and aviso says so; one given with --datos
// that holds bot.qzml is taken even so, to be read only.
std::optional<DirectorioDatos> preparaDirectorioDatos(const std::optional<std::string>& datos,
                                                      std::string& error);

}  // namespace zuk
