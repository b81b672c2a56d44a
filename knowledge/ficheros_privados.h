// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Files that hold the user's own data (zuk.ini, log.zuk): created readable and
// writable by their owner only (0600) whatever the umask, and, for zuk.ini, replaced
// atomically so that a crash or a full disk never leaves it cut or empty. Both may be
// symbolic links the user made on purpose, but only to regular files: anything else at
// the path (a device, a FIFO, a link to nothing) is refused, never written through.
//
// Each function returns the empty text on success, else a Spanish sentence (Windows-1252)
// that says what failed, fit to be shown to the user. None of them throws.
#include <string>
#include <string_view>

#include "engine/lineas.h"

namespace zuk {

// Replaces the file at ruta by bytes: writes a temporary file in the same directory,
// flushes it to disk, renames it over ruta and flushes the directory. On any failure
// the temporary file is removed and whatever was at ruta stays as it was. The new file
// has mode 0600. A symbolic link to a regular file is followed: its target is replaced.
// The sentence on failure begins with accion ("No se pudo guardar").
std::string escribeFicheroAtomico(const std::string& ruta, std::string_view bytes,
                                  std::string_view accion = "No se pudo guardar");

// Appends bytes to the file at ruta, creating it with mode 0600 when nothing is there.
// This is how log.zuk is written.
std::string anadeFicheroPrivado(const std::string& ruta, std::string_view bytes);

// The same in two steps, for a file kept open: the descriptor, opened for appending and
// created with mode 0600 when nothing is there, or -1 with the sentence in error; then
// every byte written through it, the empty text or the sentence of the failure.
int abrePrivadoParaAnadir(const std::string& ruta, std::string& error);
std::string anadeEnDescriptor(int fd, const std::string& ruta, std::string_view bytes);

}  // namespace zuk
