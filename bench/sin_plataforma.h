// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A knowledge store's surroundings for the benchmarks that build one directly: a writer
// that says nothing, and a platform with no voices and a keyring that never answers.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "knowledge/escritor.h"
#include "knowledge/plataforma_conocimiento.h"

namespace zuk::banco {

class Mudo final : public zuk::Escritor {
 public:
  void escribecad(std::string_view) override {}
};

class SinVoces final : public zuk::PlataformaConocimiento {
 public:
  std::vector<std::string> voces() override { return {}; }
  void seleccionaVoz(std::string_view) override {}
  // A keyring that never answers.
  void leeClavePop(std::string_view,
                   std::function<void(zuk::RespuestaLlavero, std::string)>) override {}
  void guardaClavePop(std::string_view, std::string_view,
                      std::function<void(zuk::RespuestaLlavero)>) override {}
  void avisa(std::string_view) override {}
};

}  // namespace zuk::banco
