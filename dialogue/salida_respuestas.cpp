#include "dialogue/salida_respuestas.h"

#include "engine/contiene.h"
#include "engine/normaliza.h"

namespace zuk {
namespace {

// The repeat guard re-enters escribecad until a pick differs; past this depth the reply
// is written even if it repeats, so a table of equal lines cannot recurse forever.
constexpr int kMaxReemplazos = 16;

}  // namespace

SalidaRespuestas::SalidaRespuestas(EstadoDialogo& estado, const Opciones& opciones,
                                   Plataforma& plataforma, Transcripcion& transcripcion,
                                   Registro& registro, std::function<void(std::string_view)> saca)
    : estado_(estado),
      opciones_(opciones),
      plataforma_(plataforma),
      transcripcion_(transcripcion),
      registro_(registro),
      saca_(std::move(saca)) {}

int SalidaRespuestas::esperaPara(std::size_t longitud) {
  if (longitud <= 9) return 1;
  if (longitud <= 100) return 2;
  if (longitud <= 200) return 3;
  if (longitud <= 300) return 4;
  return 5;
}

void SalidaRespuestas::escribecad(std::string_view texto) {
  std::string r = normaliza(texto);
  if (r == estado_.salidaanterior && reemplazos_ < kMaxReemplazos) {
    ++reemplazos_;
    saca_("[cambia.dat]");
    --reemplazos_;
    if (!opciones_.escuchaRemota) registro_.alog(r);
    return;
  }
  if (contiene(r, "palmeo")) plataforma_.muestraCara(Cara::carapalmeo);
  if (contiene(r, ":(")) plataforma_.muestraCara(Cara::caraenfado);
  if (contiene(r, "xd")) plataforma_.muestraCara(Cara::xd);
  if (opciones_.Entradaporportapapeles1) {
    estado_.textoportapapeles = r;
    plataforma_.ponPortapapeles(r);
  }
  estado_.salidaanterior = r;
  if (opciones_.Activarsntesisdevoz1) plataforma_.habla(r);
  const std::string linea = estado_.nombrebot + " > " + r;
  transcripcion_.anadeLinea(linea);
  if (estado_.plano == "segundo") {
    plataforma_.muestraSalidaMinimizada(linea);
    estado_.esperasalida = esperaPara(linea.size());
  }
  if (observador_) observador_(linea);
  if (!opciones_.escuchaRemota) registro_.alog(linea);
}

void SalidaRespuestas::tunoTimer() {
  if (estado_.esperasalida > 0) {
    --estado_.esperasalida;
  } else if (estado_.esperasalida == 0) {
    plataforma_.ocultaSalidaMinimizada();
    estado_.esperasalida = -1;
  }
}

int SalidaRespuestas::timercarasTimer(Aleatorio& aleatorio) {
  static constexpr Cara kCaras[] = {Cara::cara1, Cara::cara2, Cara::cara3, Cara::cara4};
  plataforma_.muestraCara(kCaras[aleatorio.sorteo(4)]);
  return 10000 + aleatorio.sorteo(20000);
}

}  // namespace zuk
