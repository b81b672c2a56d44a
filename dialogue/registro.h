// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The conversation log as the dialogue writes it: one line per call, written at once, or,
// while a Lote lives, gathered and written together when it ends, so that a user's line
// and the replies to it cost one write. log.zuk is opened when first needed and kept
// open for appending; a log that was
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

  // Holds back the lines logged while it lives; the outermost one writes them.
  class Lote {
   public:
    explicit Lote(Registro& r) : r_(r) { ++r_.lotes_; }
    ~Lote() {
      if (--r_.lotes_ == 0) r_.vacia();
    }
    Lote(const Lote&) = delete;
    Lote& operator=(const Lote&) = delete;

   private:
    Registro& r_;
  };

 private:
  void escribe(const std::string& lineas);
  void vacia();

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
  int lotes_ = 0;
  std::string pendiente_;  // what the lotes held back
};

}  // namespace zuk
