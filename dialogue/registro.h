#pragma once
// The conversation log as the dialogue writes it: one line per call, written at once.
// log.zuk is opened when first needed and kept open for appending; a log that was
// removed or replaced meanwhile is opened (created) again before the next line. A log
// that cannot be written is reported once, the first time, and the conversation goes on
// without it.
#include <sys/types.h>

#include <string>
#include <string_view>

#include "dialogue/plataforma.h"
#include "engine/estado_dialogo.h"
#include "engine/vigia_ficheros.h"

namespace zuk {

class Registro {
 public:
  // vigia, when given, tells when the log may have been removed or replaced; without
  // it every line looks at the path.
  Registro(const EstadoDialogo& estado, Plataforma& plataforma, VigiaFicheros* vigia = nullptr)
      : estado_(estado), plataforma_(plataforma), vigia_(vigia) {}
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

  const EstadoDialogo& estado_;
  Plataforma& plataforma_;
  VigiaFicheros* vigia_;
  bool avisado_ = false;
  int fd_ = -1;
  dev_t dispositivo_ = 0;
  ino_t inodo_ = 0;
  std::string directorio_;  // the dirdatos ruta_ was made from
  std::string ruta_;
  std::string linea_;  // reused for every line
};

}  // namespace zuk
