// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A service's life, for the callbacks it hands out: an outcome delivered after the
// service is gone (a worker that finished while the program was closing) is dropped
// instead of reaching a destroyed object. Callbacks run on the UI thread, where the
// service also dies, so nothing here locks.
#include <memory>
#include <utility>

namespace zuk {

class Vida {
 public:
  Vida() = default;
  Vida(const Vida&) = delete;
  Vida& operator=(const Vida&) = delete;
  ~Vida() { *viva_ = false; }

  // The callback, called only while this lives.
  template <typename Llamada>
  auto guarda(Llamada llamada) const {
    return [viva = viva_, llamada = std::move(llamada)](auto&&... valores) {
      if (*viva) llamada(std::forward<decltype(valores)>(valores)...);
    };
  }

 private:
  std::shared_ptr<bool> viva_ = std::make_shared<bool>(true);
};

}  // namespace zuk
