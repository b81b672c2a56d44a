// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A function of a library opened with dlopen, typed as its header declares it.
#include <dlfcn.h>

namespace zuk {

// Looks nombre up in biblioteca and stores it in funcion; false when it is not there.
template <typename Funcion>
bool resuelve(void* biblioteca, const char* nombre, Funcion& funcion) {
  funcion = reinterpret_cast<Funcion>(::dlsym(biblioteca, nombre));
  return funcion != nullptr;
}

}  // namespace zuk
