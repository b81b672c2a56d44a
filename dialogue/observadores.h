// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The subscribers to one kind of event (a reply written, an engine call traced): the
// test window, --traza and the remote listener each hold one. Subscribers are told in
// the order they subscribed; one must not subscribe or leave from inside a call.
#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace zuk {

template <typename Evento>
class Observadores {
 public:
  using Funcion = std::function<void(const Evento&)>;

  // Returns the subscription's number, for retira.
  int suscribe(Funcion f) {
    lista_.emplace_back(siguiente_, std::move(f));
    return siguiente_++;
  }
  void retira(int suscripcion) {
    std::erase_if(lista_, [suscripcion](const auto& s) { return s.first == suscripcion; });
  }
  void avisa(const Evento& evento) const {
    for (const auto& s : lista_) s.second(evento);
  }
  bool vacio() const { return lista_.empty(); }

 private:
  std::vector<std::pair<int, Funcion>> lista_;
  int siguiente_ = 0;
};

}  // namespace zuk
