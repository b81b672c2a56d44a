#include "services/sesion.h"

#include <unistd.h>

#include <cstdio>
#include <filesystem>

#include "data/recursos.h"
#include "engine/cp1252.h"
#include "engine/lineas.h"

namespace zuk {

Sesion::Sesion(Plataforma& plataforma, Aleatorio& aleatorio, ConfiguracionServicios servicios)
    : plataforma_(plataforma),
      aleatorio_(aleatorio),
      servicios_(std::move(servicios)),
      registro_(estado_, plataforma_),
      salida_(estado_, opciones_, plataforma_, transcripcion_, registro_,
              [this](std::string_view cabecera) { conocimiento_.saca(cabecera); }),
      conocimiento_(estado_, aleatorio_, salida_, plataforma_),
      motor_(estado_, *this, aleatorio_),
      interprete_(estado_, conocimiento_, salida_, plataforma_, servicios_),
      despachador_({estado_, opciones_, plataforma_, transcripcion_, registro_, salida_,
                    conocimiento_, motor_, interprete_}) {}

void Sesion::sacadic() {
  // A new file renamed into place: whatever stands at dic.zuk, a link included, is
  // replaced, never written through.
  if (const int error = reemplazaFichero("dic.zuk", recursos::diccionario())) {
    plataforma_.error("No se puede escribir el diccionario dic.zuk en " +
                      desdeUtf8(std::filesystem::current_path().string()) + ": " +
                      motivoError(error) + ".");
  }
}

void Sesion::arranca(const std::function<void(int)>& progreso) {
  estado_.correosesperando = 0;
  estado_.palabrasbusca.clear();
  estado_.estadocorreo = false;
  sacadic();
  std::error_code ec;
  estado_.dirtrabajo = std::filesystem::current_path(ec).string();
  const std::string error = conocimiento_.cargadatos(progreso);
  if (!error.empty()) plataforma_.error(error);
  opciones_.Activarsntesisdevoz1 = conocimiento_.vozActivada();
  plataforma_.compruebaActualizacion();
  aleatorio_.resiembra();
  transcripcion_.anadeLinea("#Inicio de la charla: " + plataforma_.fechaCorta() + "  " +
                            plataforma_.horaLarga());
  transcripcion_.anadeLinea("");
  const auto r = motor_.Motor("<iniciosesion>", "usuario");
  if (traza_) traza_(r.traza);
  if (!r.ok()) plataforma_.error(r.error);
  estado_.claveaprende.clear();
  estado_.modoaprende = false;
  estado_.modoorden = false;
}

void Sesion::alTrazar(std::function<void(const Traza&)> observador) {
  traza_ = observador;
  despachador_.alTrazar(std::move(observador));
}

void Sesion::cierra() {
  if (cerrada_) return;
  cerrada_ = true;
  conocimiento_.ponVozActivada(opciones_.Activarsntesisdevoz1);
  const std::string error = conocimiento_.descargadatos();
  if (!error.empty()) plataforma_.error(error);
  std::remove((estado_.dirdatos + "/dic.zuk").c_str());
}

bool Sesion::buscaconcepto(std::string_view clave) { return conocimiento_.buscaconcepto(clave); }

void Sesion::aalmacenacad(std::string_view texto) { conocimiento_.aalmacenacad(texto); }

void Sesion::asimila(std::string_view texto) { conocimiento_.asimila(texto); }

void Sesion::sacatema() { conocimiento_.sacatema(); }

void Sesion::escribecad(std::string_view texto) { salida_.escribecad(texto); }

}  // namespace zuk
