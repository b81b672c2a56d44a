// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The desktop's keyring, through QtKeychain: where the POP3 password lives when a
// keyring service answers. Each call waits for its job on a local event loop, bounded
// in time, so the conversation never hangs on a keyring that does not answer.
#include <optional>
#include <string>
#include <string_view>

namespace zuk {

class Llavero {
 public:
  // True when a keyring service answers; asked once, then remembered.
  bool disponible();
  // The secret stored under the key (UTF-8), or nothing.
  std::optional<std::string> lee(std::string_view clave);
  bool guarda(std::string_view clave, std::string_view secreto);

 private:
  std::optional<bool> disponible_;
};

}  // namespace zuk
