#pragma once
// The conversation log as the dialogue writes it: one line per call. A log that cannot
// be written is reported once, the first time, and the conversation goes on without it.
#include <string_view>

#include "dialogue/sistema.h"
#include "engine/estado_dialogo.h"

namespace zuk {

class Registro {
 public:
  Registro(const EstadoDialogo& estado, Sistema& sistema) : estado_(estado), sistema_(sistema) {}
  void alog(std::string_view texto);

 private:
  const EstadoDialogo& estado_;
  Sistema& sistema_;
  bool avisado_ = false;
};

}  // namespace zuk
