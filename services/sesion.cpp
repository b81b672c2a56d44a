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

Sesion::Sesion(std::string dirdatos, Plataforma plataforma, Aleatorio& aleatorio,
               ConfiguracionServicios servicios, PuertasRed red)
    : plataforma_(plataforma),
      aleatorio_(aleatorio),
      servicios_(std::move(servicios)),
      dirdatos_(std::move(dirdatos)),
      diccionario_(&vigia_),
      registro_(dirdatos_, plataforma_.sistema, &vigia_),
      salida_(ajustes_.nombres, opciones_, plataforma_, transcripcion_, registro_,
              [this](std::string_view cabecera) { conocimiento_.saca(cabecera); }),
      conocimiento_(ajustes_, aprendizaje_, aleatorio_, salida_, plataforma_.sistema, dirdatos_),
      motor_(aprendizaje_, *this, aleatorio_, diccionario_, dirdatos_, &vigia_),
      miracorreo_(ajustes_.cuenta, correo_, salida_, red.plataforma, red.transporte, servicios_),
      buscador_(busqueda_, salida_, plataforma_.sistema, red.transporte, servicios_),
      aviso_(plataforma_.sistema, red.plataforma, red.transporte, servicios_),
      envio_(dirdatos_, salida_, plataforma_.sistema, red.plataforma, red.transporte, servicios_),
      interprete_({busqueda_, conocimiento_, salida_, plataforma_.sistema, servicios_, diccionario_,
                   dirdatos_, miracorreo_, buscador_}),
      despachador_({ajustes_.nombres, aprendizaje_, busqueda_, opciones_, plataforma_,
                    transcripcion_, registro_, salida_, conocimiento_, motor_, interprete_, trazas_,
                    vigia_}) {}

std::string Sesion::rutaDic() const { return dirdatos_ + "/dic.zuk"; }

void Sesion::sacadic() {
  // A new file renamed into place: whatever stands at dic.zuk, a link included, is
  // replaced, never written through.
  const int error = reemplazaFichero(rutaDic(), recursos::diccionario());
  if (!error) return;
  // The definitions go on from memory; what the user is told depends on whether the
  // directory itself refuses to be written, and so will refuse zuk.ini at the end.
  diccionario_.enMemoria(std::string(recursos::diccionario()));
  const bool directorioCerrado = error == EACCES || error == EPERM || error == EROFS ||
                                 error == ENOSPC || error == EDQUOT;
  const std::string dir = desdeUtf8(dirdatos_);
  const std::string despues = directorioCerrado ? frase(Frase::nadaSeGuardara, {dir})
                                                : std::string(frase(Frase::diccionarioEnMemoria));
  plataforma_.sistema.error(conMotivo(frase(Frase::errorEscribeDiccionario, {dir}), error) + " " +
                            despues);
}

// A pattern file cut short (a full disk or a crash while it was copied) lacks sections
// or leaves one open; the engine would answer from what is left without a word. Said
// once, at start, and the conversation goes on with what there is.
void Sesion::revisaPatrones() {
  // The engine's own image: the greeting that follows reads the file from it, not again.
  const auto imagen = motor_.patrones();
  if (!imagen) return;  // the engine reports a file it cannot read at every turn
  const auto faltan = seccionesIncompletas(*imagen);
  if (faltan.empty()) return;
  const std::string ruta = dirdatos_ + "/bot.qzml";
  std::string lista;
  for (const auto& s : faltan) lista += (lista.empty() ? "" : ", ") + s;
  plataforma_.sistema.error(frase(Frase::patronesIncompletos, {desdeUtf8(ruta), lista}));
}

void Sesion::arranca(const std::function<void(int)>& progreso) {
  correo_ = {};
  busqueda_.palabrasbusca.clear();
  sacadic();
  const std::string error = conocimiento_.cargadatos(progreso);
  if (!error.empty()) plataforma_.sistema.error(error);
  cargada_ = true;
  revisaPatrones();
  opciones_.Activarsntesisdevoz1 = conocimiento_.vozActivada();
  aviso_.ToolButton12Click();
  aleatorio_.resiembra();
  transcripcion_.anadeLinea(frase(
      Frase::inicioCharla, {plataforma_.sistema.fechaCorta(), plataforma_.sistema.horaLarga()}));
  transcripcion_.anadeLinea("");
  const auto r = Motor("<iniciosesion>", "usuario");
  if (!r.ok()) plataforma_.sistema.error(r.error);
  aprendizaje_ = {};
  despachador_.reinicia();
}

std::string Sesion::entradaRemota(std::string_view linea) {
  const auto& lineas = transcripcion_.lineas();
  const std::size_t antes = lineas.size();
  despachador_.entradaRemota(linea);
  const std::string prefijo = ajustes_.nombres.nombrebot + " > ";
  for (std::size_t i = lineas.size(); i > antes; --i) {
    if (lineas[i - 1].rfind(prefijo, 0) == 0) return lineas[i - 1].substr(prefijo.size());
  }
  return {};
}

void Sesion::ponLematizador(const Lematizador* lematizador) {
  motor_.ponLematizador(lematizador);
  conocimiento_.ponLematizador(lematizador);
}

std::string Sesion::cargadatos() { return conocimiento_.cargadatos(); }

ResultadoMotor Sesion::Motor(std::string_view linea, std::string_view usuario) {
  vigia_.revisa();
  auto r = motor_.Motor(linea, usuario);
  trazas_.avisa(r.traza);
  return r;
}

void Sesion::cierra() {
  if (cerrada_) return;
  cerrada_ = true;
  if (cargada_) {
    conocimiento_.ponVozActivada(opciones_.Activarsntesisdevoz1);
    const std::string error = conocimiento_.descargadatos();
    guardadoFallido_ = !error.empty();
    if (guardadoFallido_) plataforma_.sistema.error(error);
  }
  std::remove(rutaDic().c_str());
}

bool Sesion::buscaconcepto(std::string_view clave) { return conocimiento_.buscaconcepto(clave); }

void Sesion::aalmacenacad(std::string_view texto) { conocimiento_.aalmacenacad(texto); }

void Sesion::asimila(std::string_view texto) { conocimiento_.asimila(texto); }

void Sesion::sacatema() { conocimiento_.sacatema(); }

}  // namespace zuk
