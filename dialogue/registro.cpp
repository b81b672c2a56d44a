#include "dialogue/registro.h"

#include "dialogue/ficheros_conversacion.h"

namespace zuk {

void Registro::alog(std::string_view texto) {
  const std::string error = zuk::alog(dirdatos_, texto);
  if (error.empty() || avisado_) return;
  avisado_ = true;
  sistema_.error(error);
}

}  // namespace zuk
