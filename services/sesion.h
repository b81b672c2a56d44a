// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One run's start-up and shutdown over the wired core (nucleo.h): dic.zuk written, the
// settings and knowledge loaded, the greeting; at the end, what was learned saved and
// dic.zuk removed, once, however many ways out call it. Problems are reported through
// the platform and the run goes on.
//
//   front end ── arranca ──► dic.zuk, cargadatos, update check, seed, header, greeting
//             ── cierra ───► descargadatos, dic.zuk removed
#include <functional>
#include <string>

#include "services/nucleo.h"

namespace zuk {

class Sesion {
 public:
  // The core must outlive the session.
  explicit Sesion(Nucleo& nucleo) : n_(nucleo) {}
  Sesion(const Sesion&) = delete;
  Sesion& operator=(const Sesion&) = delete;

  // Start-up in the data directory: dic.zuk written, settings and knowledge loaded
  // (progress 10..100), the update check started, the generator re-seeded, the
  // transcript's header, the persona's greeting, the modes reset.
  void arranca(const std::function<void(int)>& progreso = {});
  // Only the settings and the knowledge, for a look at the statistics without a
  // conversation; returns the empty text or why they could not be read.
  std::string cargadatos();
  // Shutdown: settings and knowledge saved, dic.zuk removed. Runs once, however many
  // ways out call it. Before start-up has loaded the knowledge whole nothing is saved.
  void cierra();
  bool cerrada() const { return cerrada_; }
  // After the shutdown: the settings and knowledge could not be saved (and the user was
  // told why), so the program must not end as if all went well.
  bool guardadoFallido() const { return guardadoFallido_; }

 private:
  std::string rutaDic() const;
  void sacadic();
  void revisaPatrones();

  Nucleo& n_;
  bool cerrada_ = false;
  bool cargada_ = false;  // start-up loaded the settings and knowledge
  bool guardadoFallido_ = false;
};

}  // namespace zuk
