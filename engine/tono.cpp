// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/tono.h"

#include "engine/formato_patrones.h"
#include "engine/preparacion.h"

namespace zuk {
namespace {

// How the words of a sad line begin, after a blank: "murio", "muerte", "llorando".
constexpr std::string_view kTristes[] = {
    " muri",
    " muert",
    " falleci",
    " perdi a ",
    " triste",
    " tristeza",
    " llor",
    " soledad",
    " echo de menos",
    " la echo",
    " lo echo",
    " duele",
    " dolor",
    " enferm",
    " hospital",
    " clinica",
    " cancer",
    " depre",
    " ansiedad",
    " angustia",
    " miedo",
    " preocup",
    " fatal ",
    " horrible",
    " me dejo ",
    " rompimos",
    " divorci",
    " agotad",
    " no puedo mas",
    " no valgo",
    " suicid",
    " velorio",
    " entierro",
    " funeral",
    " viud",
    " luto",
    " duelo ",
    " internad",
    " sufr",
    " pena ",
    " desesper",
    " me siento mal",
    " estoy mal",
    " muy mal",
    " me siento sol",
    " estoy sol",
    " muy sol",
    " nadie me ",
    " no tengo a nadie",
    " quimio",
    " urgencias",
    " uci ",
    " terapia intensiva",
    // Hopelessness, said in so many words or not.
    " no estuviera",
    " desaparecer",
    " no quiero seguir",
    " no quiero vivir",
    " quitarme la",
    " acabar con todo",
    " no tengo a quien",
    " nada va a cambiar",
    " nada cambie",
    " no sirvo",
    " harto de todo",
    " harta de todo",
    " no aguanto",
};

bool suenaTriste(std::string_view linea) {
  for (const std::string_view t : kTristes) {
    if (linea.find(t) != std::string_view::npos) return true;
  }
  return false;
}

}  // namespace

Tono tonoDe(std::string_view linea, bool ustedAntes) {
  return {suenaTriste(linea), ustedAntes || contieneComoPalabra(linea, "usted")};
}

std::string categoriaEnTono(std::string_view base, Tono tono) {
  std::string c(base);
  if (tono.serio) c += categoria::kTonoSerio;
  if (tono.usted) c += categoria::kTonoUsted;
  return c;
}

}  // namespace zuk
