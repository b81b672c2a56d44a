// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the knowledge store asks of the desktop: the installed voices, for the voice
// line of zuk.ini, and the keyring that keeps the POP3 password out of the file. The
// desktop implements it over espeak-ng and QtKeychain, the console with no voices and
// no keyring; tests record through it. All texts are Windows-1252.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zuk {

class PlataformaConocimiento {
 public:
  virtual ~PlataformaConocimiento() = default;

  // Names of the installed speech voices, in the order the speech engine lists them.
  virtual std::vector<std::string> voces() = 0;
  // Makes the named voice the one that speaks.
  virtual void seleccionaVoz(std::string_view nombre) = 0;

  // True when a keyring can be used in this session.
  virtual bool hayLlavero() = 0;
  // The POP3 password stored for this data directory; nothing when there is none or
  // the keyring cannot be read.
  virtual std::optional<std::string> leeClavePop(std::string_view dirdatos) = 0;
  // Stores the POP3 password for this data directory; false when it could not.
  virtual bool guardaClavePop(std::string_view dirdatos, std::string_view clave) = 0;
};

}  // namespace zuk
