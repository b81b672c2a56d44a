// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The conversation log as the dialogue writes it: one line per call, written at once.
// log.zuk is opened when first needed and kept open for appending; a log that was
// removed or replaced meanwhile is opened (created) again before the next line. A log
// that cannot be written is reported once, the first time, and the conversation goes on
// without it.
#include <sys/types.h>

#include <string>
#include <string_view>

#include "dialogue/sistema.h"
#include "engine/vigia_ficheros.h"

namespace zuk {

class Registro {
 public:
  // dirdatos is the data directory, holding log.zuk. vigia, when given, tells when the
  // log may have been removed or replaced; without it every line looks at the path.
  Registro(std::string dirdatos, Sistema& sistema, VigiaFicheros* vigia = nullptr)
      : ruta_(std::move(dirdatos) + "/log.zuk"), sistema_(sistema), vigia_(vigia) {}
  ~Registro();
  Registro(const Registro&) = delete;
  Registro& operator=(const Registro&) = delete;

  void alog(std::string_view texto);

 private:
  // An open descriptor on the file that is at the log's path now; false with the
  // reason in error when there is none.
  bool asegura(std::string& error);
  bool sigueSiendoElMismo() const;
  void cierra();

  const std::string ruta_;
  Sistema& sistema_;
  VigiaFicheros* vigia_;
  bool avisado_ = false;
  int fd_ = -1;
  dev_t dispositivo_ = 0;
  ino_t inodo_ = 0;
  std::string linea_;  // reused for every line
};

}  // namespace zuk
