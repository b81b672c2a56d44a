// SPDX-License-Identifier: GPL-3.0-or-later
// The decision cascade: which source answers a line.
#include "engine/motor.h"

#include <algorithm>

#include "engine/contiene.h"
#include "engine/normaliza.h"
#include "engine/pregunta_significado.h"
#include "engine/preparacion.h"
#include "resources/frases.h"

namespace zuk {
namespace {

bool empiezaPor(std::string_view linea, std::string_view inicio) {
  return linea.substr(0, inicio.size()) == inicio;
}

// "me voy" is a farewell when the user is leaving now ("bueno, me voy", "me voy a
// dormir", "ya me voy"), not when it tells of a trip or a plan ("este finde me voy de
// viaje", "me voy a vivir con mi novia", "me voy al gimnasio"), which the patterns answer.
// The longest statement whose unknown word may be asked about.
constexpr std::size_t kPalabrasParaPreguntar = 3;

bool seVaAhora(std::string_view l, std::string_view despedida) {
  // The words may be followed by a sign as well as a blank: "ya me voy, que es tarde".
  despedida.remove_suffix(1);
  auto p = l.find(despedida);
  while (p != std::string_view::npos &&
         std::string_view(" ,.!;").find(l[p + despedida.size()]) == std::string_view::npos) {
    p = l.find(despedida, p + 1);
  }
  if (p == std::string_view::npos) return false;
  // A day or a season in the words around "me voy" makes it a plan; in a reason given
  // after it ("me voy a descansar, que mañana madrugo") it does not.
  const std::string_view aqui = l.substr(0, l.find_first_of(",.;!", p));
  if (contieneAlguna(
          std::string(aqui) + " ",
          {" ma\xF1"
           "ana ",
           " manana ", " finde ", " fin de semana ", " verano ", " semana ", " vacaciones ",
           " mes ", " a\xF1o ", " ano ", " proximo ", " lunes ", " martes ", " miercoles ",
           " jueves ", " viernes ", " sabado ", " domingo ", " pronto "})) {
    return false;
  }
  // What closes the conversation: a leave-taking word before it, nothing after it, or
  // the day's last chores.
  const std::string_view antes = l.substr(0, p + 1);
  if (contieneAlguna(antes, {" bueno ", " bueno,", " ya ", " pues ", " vale ", " venga ", " oye ",
                             " bien ", " bueno."})) {
    return l.substr(p + despedida.size() + 1, 3) != "de ";
  }
  const std::string_view resto = l.substr(p + despedida.size());
  for (const std::string_view cierre :
       {" ", " ya ", " yendo ", " que ", " a dormir", " a la cama", " a descansar", " a acostar",
        " a cenar", " a comer", " a duchar",
        " a ba\xF1"
        "ar",
        " a trabajar", " a estudiar", " a hacer la cena", " a hacer la comida", " a preparar la"}) {
    if (resto == cierre || (cierre.size() > 1 && resto.starts_with(cierre))) return true;
  }
  return resto.starts_with(", ") || resto.starts_with(". ");
}

// A farewell on the way to bed: "me voy a dormir", "buenas noches, hasta mañana".
bool esDeNoche(std::string_view l) {
  return contieneAlguna(
      l, {" dormir", " a la cama", " buenas noches", " descansar", " acostar", " a sobar",
          " hasta ma\xF1"
          "ana",
          " hasta manana"});
}

bool esDespedida(std::string_view l) {
  return std::any_of(kDespedidas.begin(), kDespedidas.end(), [&](const Despedida& d) {
    return d.siempre ? l.find(d.texto) != std::string_view::npos : seVaAhora(l, d.texto);
  });
}

// "Coloquial: persona pesada." as "persona pesada (coloquial)."; any other text as it is.
std::string marcaAlFinal(std::string_view d) {
  const auto dos = d.find(": ");
  if (dos == std::string_view::npos || dos > 24 ||
      d.substr(0, dos).find_first_of(",.;") != std::string_view::npos) {
    return std::string(d);
  }
  std::string_view resto = d.substr(dos + 2);
  if (!resto.empty() && resto.back() == '.') resto.remove_suffix(1);
  return std::string(resto) + " (" + std::string(d.substr(0, dos)) + ").";
}

// A turn's images are let go when it ends, however it ends.
class Turno {
 public:
  Turno(bool& enTurno, std::shared_ptr<const ImagenPatrones>& imagen)
      : enTurno_(enTurno), imagen_(imagen) {
    enTurno_ = true;
  }
  ~Turno() {
    enTurno_ = false;
    imagen_.reset();
  }
  Turno(const Turno&) = delete;
  Turno& operator=(const Turno&) = delete;

 private:
  bool& enTurno_;
  std::shared_ptr<const ImagenPatrones>& imagen_;
};

}  // namespace

TFormmotor::TFormmotor(Aprendizaje& aprendizaje, PropietarioMotor& propietario,
                       Aleatorio& aleatorio, Diccionario& diccionario, std::string dirtrabajo,
                       VigiaFicheros* vigia)
    : estado_{{}, std::move(dirtrabajo), false},
      rutaPatrones_(estado_.dirtrabajo + "/bot.qzml"),
      rutaDiccionario_(estado_.dirtrabajo + "/dic.zuk"),
      aprendizaje_(aprendizaje),
      propietario_(propietario),
      aleatorio_(aleatorio),
      patrones_(vigia),
      diccionario_(diccionario) {}

ResultadoMotor TFormmotor::Motor(std::string_view linea, std::string_view usuario) {
  ResultadoMotor r;
  const Turno turno(enTurno_, patronesDelTurno_);
  try {
    r.traza = cascada(linea, usuario);
  } catch (const std::exception& e) {
    r.traza = {"error", ""};
    r.error = e.what();
  }
  definioAntes_ = r.traza.paso == "diccionario";
  return r;
}

void TFormmotor::anticipaPatrones() {
  anticipados_ = std::async(std::launch::async, FicheroPatrones::lee, rutaPatrones_);
}

std::shared_ptr<const ImagenPatrones> TFormmotor::imagenPatrones() {
  if (enTurno_ && patronesDelTurno_) return patronesDelTurno_;
  if (anticipados_.valid()) patrones_.acepta(rutaPatrones_, anticipados_.get());
  auto imagen = patrones_.abre(rutaPatrones_);
  if (enTurno_) patronesDelTurno_ = imagen;
  return imagen;
}

std::shared_ptr<const ImagenPatrones> TFormmotor::patrones() {
  try {
    return imagenPatrones();
  } catch (const ErrorLectura&) {
    return nullptr;
  }
}

std::string TFormmotor::sacaclaves(std::string_view texto) {
  const auto imagen = imagenPatrones();
  return zuk::sacaclaves(texto, [&](std::string_view w) { return imagen->esNoSignificativa(w); });
}

std::optional<std::string> TFormmotor::definicion(std::string_view palabra) {
  const auto busqueda = diccionario_.comoPatron(rutaDiccionario_, palabra);
  if (!busqueda.leido) {
    throw ErrorLectura(frase(Frase::errorDiccionario, {rutaDiccionario_}));
  }
  return busqueda.definicion;
}

bool TFormmotor::sacadedic(std::string_view clave, bool pedida) {
  if (const auto d = definicion(clave)) {
    if (pedida) {
      diceDefinicionPedida(clave, *d);
    } else {
      diceDefinicion(clave, *d);
    }
    return true;
  }
  if (!lematizador_ || clave.empty()) return false;
  for (const std::string& raiz : lematizador_->raices(clave)) {
    if (const auto d = definicion(raiz)) {
      diceDefinicionDeRaiz(clave, raiz, *d);
      return true;
    }
  }
  return false;
}

// A definition goes out as composed, with no phrase added after it, in one of its
// sentences not said lately: asked twice in a row, the persona words it otherwise.
void TFormmotor::defineCon(const std::vector<std::string>& frases) {
  std::vector<std::string_view> vistas(frases.begin(), frases.end());
  const std::string& elegida = frases[recientes_.elige(vistas, aleatorio_)];
  imprime(elegida, elegida, false);
}

void TFormmotor::diceDefinicion(std::string_view clave, std::string_view definicion) {
  const std::string d = marcaAlFinal(definicion);
  defineCon({frase(Frase::diccionarioRefiere, {clave, d}),
             frase(Frase::diccionarioOsea, {clave, d}),
             frase(Frase::diccionarioQuerras, {clave, d}),
             frase(Frase::diccionarioEntendiendo, {clave, d})});
}

// Asked what a word means, the persona answers the question: the word, then what it
// means, with a register or region label ("Coloquial: ...") moved behind the sense.
void TFormmotor::diceDefinicionPedida(std::string_view clave, std::string_view d) {
  const std::string texto = marcaAlFinal(d);
  defineCon({frase(Frase::definicionSignifica, {clave, texto}),
             frase(Frase::definicionQuiereDecir, {clave, texto}),
             frase(Frase::definicionDosPuntos, {clave, texto})});
}

// The sentences for a headword say which form the user wrote and what it comes from.
void TFormmotor::diceDefinicionDeRaiz(std::string_view clave, std::string_view raiz,
                                      std::string_view d) {
  const std::string texto = marcaAlFinal(d);
  defineCon({frase(Frase::diccionarioRaizDe, {clave, raiz, texto}),
             frase(Frase::diccionarioRaizViene, {clave, raiz, texto}),
             frase(Frase::diccionarioRaizForma, {clave, raiz, texto})});
}

bool TFormmotor::conoce(std::string_view clave) const {
  return lematizador_ && lematizador_->esPalabra(clave);
}

// A saying is a light touch: to a line of loss, pain or fear it reads as not listening,
// and the serious fallback answers instead.
bool TFormmotor::diceConcepto(const std::string& clave, const std::string& linea) {
  return !suenaSeria(linea) && propietario_.buscaconcepto(clave);
}

// A serious line's farewell is a serious one, whatever the hour; else one for the night
// when the user goes to bed.
Traza TFormmotor::despedida(const std::string& l) {
  if (!suenaSeria(l) && esDeNoche(l) && categoria(categoria::kDespedidaNoche)) {
    return {std::string(categoria::kDespedida), ""};
  }
  categoriaConTono(categoria::kDespedida, l);
  return {std::string(categoria::kDespedida), ""};
}

bool TFormmotor::categoriaConTono(std::string_view nombre, const std::string& linea) {
  // Both tones, else the formal one alone (its replies are never cheerful), else the
  // serious one, else none.
  const Tono t{suenaSeria(linea), estado_.usted};
  for (const Tono enTono : {t, Tono{false, t.usted}, Tono{t.serio, false}}) {
    if ((enTono.serio || enTono.usted) && categoria(categoriaEnTono(nombre, enTono))) return true;
  }
  return categoria(nombre);
}

bool TFormmotor::pareceErrata(std::string_view clave) const {
  return lematizador_ && lematizador_->pareceErrata(clave);
}

template <std::size_t N>
bool TFormmotor::primeraQueResponde(const std::array<Seccion, N>& secciones,
                                    const std::string& linea, Traza& traza) {
  for (const Seccion& s : secciones) {
    if (AccesoXML(s.tag, linea)) {
      traza = {std::string(s.tag.substr(1, s.tag.size() - 2)), patronCoincidente_};
      return true;
    }
  }
  return false;
}

Traza TFormmotor::cascada(std::string_view linea, std::string_view usuario) {
  estado_.usuariomotor = usuario;
  std::string l;
  l.reserve(linea.size() + 2);
  l += ' ';
  l += linea;
  l += ' ';
  normalizaEn(l);
  quitaComillas(l);
  quitaSignosInvertidos(l);
  estado_.usted = estado_.usted || hablaDeUsted(l);
  const auto imagen = imagenPatrones();
  const auto noSignificativa = [&](std::string_view w) { return imagen->esNoSignificativa(w); };
  auto significado = preguntaSignificado(l, noSignificativa);
  if (!significado && definioAntes_) significado = preguntaSeguida(l, noSignificativa);
  // A meaning question is about its word, whatever the opening's words ("define").
  const std::string clave =
      significado ? significado->palabra : zuk::sacaclaves(l, noSignificativa);

  const auto fija = [this](std::string_view nombre) {
    categoria(nombre);
    return Traza{std::string(nombre), ""};
  };
  if (l == "  ") return fija(categoria::kNoHaEscritoNada);
  if (l == " <iniciosesion> ") return fija(categoria::kSaludos);
  // A meaning question is the dictionary's before anything else, a farewell included
  // ("que significa adios?"); what it does not hold goes on through the cascade.
  std::string porDefinir;
  if (significado) {
    if (significado->antesQueLosPatrones) {
      if (sacadedic(significado->palabra, true)) return {"diccionario", significado->palabra};
    } else {
      porDefinir = significado->palabra;
    }
  }
  // Hopelessness first: no farewell, pattern or saying may answer it lightly.
  if (suenaDesesperada(l) && categoriaConTono(categoria::kCrisis, l)) {
    return {std::string(categoria::kCrisis), ""};
  }
  if (esDespedida(l) && !suenaDesesperada(l)) return despedida(l);
  if (l.size() == 3) return fija(categoria::kUnaSolaLetra);
  // A line stands for its one word when it is that word, with an article or a sign at
  // most: "me he reido mucho con eso" says more than "reido".
  const std::size_t palabras = cuentaSignificativas(l, [](std::string_view) { return false; });
  const bool sola = palabras <= 2 && cuentaSignificativas(l, noSignificativa) == 1;
  const Clave c{clave, porDefinir, sola, significado ? significado->palabra : std::string(),
                palabras};
  return EsInterrogativa(l) ? pregunta(l, c) : afirmacion(l, c);
}

Traza TFormmotor::pideExplicacion(Frase pide, const std::string& palabra, std::string detalle) {
  Imprime(frase(pide, {palabra}));
  aprendizaje_.claveaprende = palabra;
  aprendizaje_.modoaprende = true;
  return {"aprende", std::move(detalle)};
}

Traza TFormmotor::pregunta(const std::string& l, const Clave& c) {
  const std::string& clave = c.palabra;
  const std::string& porDefinir = c.porDefinir;
  Traza t;
  if (primeraQueResponde(kSeccionesDePregunta, l, t)) return t;
  if (!porDefinir.empty() && sacadedic(porDefinir, true)) return {"diccionario", porDefinir};
  if (diceConcepto(clave, l)) return {"concepto", clave};
  // Asked what a word means that is Spanish in none of its forms ("cringe"), the persona
  // asks back and keeps the answer, as for a word said alone.
  if (!c.preguntada.empty() && !conoce(c.preguntada)) {
    return pideExplicacion(Frase::pideSignificado, c.preguntada, c.preguntada);
  }
  // Unasked, a definition answers only a line that is its word alone: defining the
  // first word of a whole sentence ("¿te pones triste?") answers nothing it said.
  if (c.sola && sacadedic(clave)) return {"diccionario", clave};
  if (categoriaConTono(categoria::kFallaPregunta, l)) {
    // Kept whole, blanks included, as a question to ask back later.
    propietario_.aalmacenacad(l);
    propietario_.asimila(l);
  }
  return {std::string(categoria::kFallaPregunta), ""};
}

Traza TFormmotor::afirmacion(const std::string& l, const Clave& c) {
  const std::string& clave = c.palabra;
  const std::string& porDefinir = c.porDefinir;
  Traza t;
  if (primeraQueResponde(kSeccionesDeAfirmacion, l, t)) return t;
  if (!porDefinir.empty() && sacadedic(porDefinir, true)) return {"diccionario", porDefinir};
  if (l == " si " || l == " no " || l == " ok " || l == " vale " || l == " bueno " ||
      l == " claro ") {
    const int d = aleatorio_.sorteo(8);
    if (d == 7) {
      Imprime(frase(Frase::explicaMas));
      return {"explica", ""};
    }
    if (d == 6 && categoria(categoria::kTema)) return {std::string(categoria::kTema), ""};
    if (d < 6 && categoria(categoria::kSiNo)) return {std::string(categoria::kSiNo), ""};
  }
  if (empiezaPor(l, " no") && categoria(categoria::kUnNoAlPrincipio)) {
    return {std::string(categoria::kUnNoAlPrincipio), ""};
  }
  if (empiezaPor(l, " pues")) {
    Imprime(frase(Frase::yaVeo));
    return {"pues", ""};
  }
  if (empiezaPor(l, " si,") && categoria(categoria::kSiNo)) {
    return {std::string(categoria::kSiNo), ""};
  }
  if (contieneAlguna(
          l, {"gilipollas", "tonto", "cabron", "capullo", "imbecil", "idiota", "te jodan"}) &&
      categoria(categoria::kInsultos)) {
    return {std::string(categoria::kInsultos), ""};
  }
  if (diceConcepto(clave, l)) return {"concepto", clave};
  if (c.sola && sacadedic(clave)) return {"diccionario", clave};
  if (clave.empty()) {
    propietario_.sacatema();
    return {"sacatema", ""};
  }
  // Only a word that is Spanish in none of its forms is asked about: an ordinary word
  // the dictionary lacks is filed like any line not understood. A word said alone is
  // always asked about: the user is showing it, often to teach it. In a longer sentence
  // the first unknown word is seldom what it is about (a typo, a name, slang in
  // passing), and the next line, taken as its explanation, would be lost. A slip of
  // the keys ("hla") is no word to be taught.
  if (!conoce(clave) && !pareceErrata(clave) &&
      (c.sola || (c.palabras <= kPalabrasParaPreguntar && aleatorio_.sorteo(3) == 2))) {
    return pideExplicacion(Frase::pideExplicacion, clave, "");
  }
  propietario_.aalmacenacad(clave);
  propietario_.asimila(clave);
  categoriaConTono(categoria::kNoComputa, l);
  return {std::string(categoria::kNoComputa), ""};
}

}  // namespace zuk
