// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/sesion.h"

#include <cerrno>
#include <cstdio>

#include "engine/cp1252.h"
#include "engine/lineas.h"
#include "engine/revisa.h"
#include "resources/frases.h"
#include "resources/recursos.h"

namespace zuk {

std::string Sesion::rutaDic() const { return n_.dirdatos + "/dic.zuk"; }

void Sesion::sacadic() {
  // A new file renamed into place: whatever stands at dic.zuk, a link included, is
  // replaced, never written through.
  const int error = reemplazaFichero(rutaDic(), recursos::diccionario());
  if (!error) return;
  // The definitions go on from memory; what the user is told depends on whether the
  // directory itself refuses to be written, and so will refuse zuk.ini at the end.
  n_.diccionario.enMemoria(std::string(recursos::diccionario()));
  const bool directorioCerrado =
      error == EACCES || error == EPERM || error == EROFS || error == ENOSPC || error == EDQUOT;
  const std::string dir = desdeUtf8(n_.dirdatos);
  const std::string despues = directorioCerrado ? frase(Frase::nadaSeGuardara, {dir})
                                                : std::string(frase(Frase::diccionarioEnMemoria));
  n_.plataforma.sistema.error(conMotivo(frase(Frase::errorEscribeDiccionario, {dir}), error) + " " +
                              despues);
}

// A pattern file cut short (a full disk or a crash while it was copied) lacks sections
// or leaves one open; the engine would answer from what is left without a word. Said
// once, at start, and the conversation goes on with what there is.
void Sesion::revisaPatrones() {
  // The engine's own image: the greeting that follows reads the file from it, not again.
  const auto imagen = n_.motor.patrones();
  if (!imagen) return;  // the engine reports a file it cannot read at every turn
  const auto faltan = seccionesIncompletas(*imagen);
  if (faltan.empty()) return;
  const std::string ruta = n_.dirdatos + "/bot.qzml";
  std::string lista;
  for (const auto& s : faltan) lista += (lista.empty() ? "" : ", ") + s;
  n_.plataforma.sistema.error(frase(Frase::patronesIncompletos, {desdeUtf8(ruta), lista}));
}

void Sesion::arranca(const std::function<void(int)>& progreso) {
  n_.correo = {};
  n_.busqueda.modo = ModoBusqueda::ninguno;
  n_.busqueda.palabrasbusca.clear();
  sacadic();
  const std::string error = n_.conocimiento.cargadatos(progreso);
  if (!error.empty()) n_.plataforma.sistema.error(error);
  cargada_ = true;
  revisaPatrones();
  n_.opciones.Activarsntesisdevoz1 = n_.conocimiento.vozActivada();
  n_.aviso.ToolButton12Click();
  n_.aleatorio.resiembra();
  n_.transcripcion.anadeLinea(frase(Frase::inicioCharla, {n_.plataforma.sistema.fechaCorta(),
                                                          n_.plataforma.sistema.horaLarga()}));
  n_.transcripcion.anadeLinea("");
  const auto r = n_.Motor("<iniciosesion>", "usuario");
  if (!r.ok()) n_.plataforma.sistema.error(r.error);
  n_.aprendizaje = {};
  n_.despachador.reinicia();
}

std::string Sesion::cargadatos() { return n_.conocimiento.cargadatos(); }

void Sesion::cierra() {
  if (cerrada_) return;
  cerrada_ = true;
  if (cargada_) {
    n_.conocimiento.ponVozActivada(n_.opciones.Activarsntesisdevoz1);
    const std::string error = n_.conocimiento.descargadatos();
    guardadoFallido_ = !error.empty();
    if (guardadoFallido_) n_.plataforma.sistema.error(error);
  }
  std::remove(rutaDic().c_str());
}

}  // namespace zuk
