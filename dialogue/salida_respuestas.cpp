// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogue/salida_respuestas.h"

#include "engine/contiene.h"
#include "engine/normaliza.h"

namespace zuk {
namespace {

// The repeat guard re-enters escribecad until a pick differs; past this depth the reply
// is written even if it repeats, so a table of equal lines cannot recurse forever.
constexpr int kMaxReemplazos = 16;

}  // namespace

SalidaRespuestas::SalidaRespuestas(const Nombres& nombres, const Opciones& opciones,
                                   Plataforma plataforma, Transcripcion& transcripcion,
                                   Registro& registro, std::function<void(std::string_view)> saca)
    : nombres_(nombres),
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
  if (r == salidaanterior_ && reemplazos_ < kMaxReemplazos) {
    ++reemplazos_;
    saca_("[cambia.dat]");
    --reemplazos_;
    if (!opciones_.escuchaRemota) registro_.alog(r);
    return;
  }
  if (contiene(r, "palmeo")) plataforma_.pantalla.muestraCara(Cara::carapalmeo);
  if (contiene(r, ":(")) plataforma_.pantalla.muestraCara(Cara::caraenfado);
  if (contiene(r, "xd")) plataforma_.pantalla.muestraCara(Cara::xd);
  if (opciones_.Entradaporportapapeles1) {
    textoportapapeles_ = r;
    plataforma_.sistema.ponPortapapeles(r);
  }
  salidaanterior_ = r;
  if (opciones_.Activarsntesisdevoz1) plataforma_.sistema.habla(r);
  const std::string linea = nombres_.nombrebot + " > " + r;
  transcripcion_.anadeLinea(linea);
  if (minimizada_.plano == "segundo") {
    plataforma_.pantalla.muestraSalidaMinimizada(linea);
    minimizada_.esperasalida = esperaPara(linea.size());
  }
  escrituras_.avisa(linea);
  if (!opciones_.escuchaRemota) registro_.alog(linea);
}

void SalidaRespuestas::tunoTimer() {
  if (minimizada_.esperasalida > 0) {
    --minimizada_.esperasalida;
  } else if (minimizada_.esperasalida == 0) {
    plataforma_.pantalla.ocultaSalidaMinimizada();
    minimizada_.esperasalida = -1;
  }
}

int SalidaRespuestas::timercarasTimer(Aleatorio& aleatorio) {
  static constexpr Cara kCaras[] = {Cara::cara1, Cara::cara2, Cara::cara3, Cara::cara4};
  plataforma_.pantalla.muestraCara(kCaras[aleatorio.sorteo(4)]);
  return 10000 + aleatorio.sorteo(20000);
}

}  // namespace zuk
