// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the knowledge store asks of the desktop: the installed voices, for the voice
// line of zuk.ini, and the keyring that keeps the POP3 password out of the file. The
// desktop implements it over espeak-ng and QtKeychain, the console with no voices and
// the same keyring; tests record through it. All texts are Windows-1252.
//
// The keyring is asked without waiting: every request answers later, once, on the
// user-interface thread (never from inside the call), and a keyring that does not
// answer in a few seconds counts as absent. Nothing asks it on the way out.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace zuk {

enum class RespuestaLlavero {
  hecho,       // read or stored
  noEsta,      // the keyring answers but holds no password for this data directory
  sinLlavero,  // no keyring answered
};

class PlataformaConocimiento {
 public:
  virtual ~PlataformaConocimiento() = default;

  // Names of the installed speech voices, in the order the speech engine lists them.
  virtual std::vector<std::string> voces() = 0;
  // Makes the named voice the one that speaks.
  virtual void seleccionaVoz(std::string_view nombre) = 0;

  // Looks up the POP3 password stored for this data directory; alLeer gets the answer
  // and, when it is hecho, the password.
  virtual void leeClavePop(std::string_view dirdatos,
                           std::function<void(RespuestaLlavero, std::string)> alLeer) = 0;
  // Stores the POP3 password for this data directory; an empty clave removes it.
  virtual void guardaClavePop(std::string_view dirdatos, std::string_view clave,
                              std::function<void(RespuestaLlavero)> alGuardar) = 0;
  // A notice the user should read once: in the window on the desktop, on standard
  // error in the console.
  virtual void avisa(std::string_view mensaje) = 0;
};

}  // namespace zuk
