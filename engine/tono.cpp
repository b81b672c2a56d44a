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
};

// How a line of hopelessness speaks, said in so many words or not.
constexpr std::string_view kDesesperanza[] = {
    " si yo no estuviera",      " yo no estuviera",       " quiero desaparecer",
    " ganas de desaparecer",    " no quiero seguir asi",  " no quiero seguir viviendo",
    " no quiero seguir aqui",   " no quiero vivir",       " quitarme la vida",
    " acabar con todo",         " acabar con mi vida",    " no tengo a quien acudir",
    " no tengo a quien llamar", " nada va a cambiar",     " no creo que nada cambie",
    " no sirvo para nada",      " harto de todo",         " harta de todo",
    " no aguanto mas",          " me voy para siempre",   " adios para siempre",
    " despedirme de todos",     " mejor sin mi",          " mas facil no despertar",
    " y no despertar",          " no volver a despertar", " soy una carga",
    " ser una carga",           " no estar aqui",         " dejar de existir",
};

// Whether the line holds one of the phrases, each a blank and then words. Every line
// is asked, so the line is walked once: a phrase can only start at one of its blanks, and
// there only the phrases whose first letter follows are compared.
template <std::size_t N>
bool contieneFrase(std::string_view linea, const std::string_view (&frases)[N]) {
  for (std::size_t i = 0; i + 1 < linea.size(); ++i) {
    if (linea[i] != ' ') continue;
    for (const std::string_view f : frases) {
      if (f[1] == linea[i + 1] && linea.substr(i, f.size()) == f) return true;
    }
  }
  return false;
}

}  // namespace

bool suenaDesesperada(std::string_view linea) { return contieneFrase(linea, kDesesperanza); }

bool suenaSeria(std::string_view linea) {
  return contieneFrase(linea, kTristes) || suenaDesesperada(linea);
}

bool hablaDeUsted(std::string_view linea) { return contieneComoPalabra(linea, "usted"); }

std::string categoriaEnTono(std::string_view base, Tono tono) {
  std::string c(base);
  if (tono.serio) c += categoria::kTonoSerio;
  if (tono.usted) c += categoria::kTonoUsted;
  return c;
}

}  // namespace zuk
