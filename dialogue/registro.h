#pragma once
// The conversation log as the dialogue writes it: one line per call. A log that cannot
// be written is reported once, the first time, and the conversation goes on without it.

#include <string>
#include <string_view>

#include "dialogue/sistema.h"

namespace zuk {

class Registro {
 public:
  // dirdatos is the data directory, holding log.zuk.
  Registro(std::string dirdatos, Sistema& sistema)
      : dirdatos_(std::move(dirdatos)), sistema_(sistema) {}
  void alog(std::string_view texto);

 private:
  const std::string dirdatos_;
  Sistema& sistema_;
  bool avisado_ = false;
};

}  // namespace zuk
