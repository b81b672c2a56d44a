// SPDX-License-Identifier: GPL-3.0-or-later
// Reply composition: the section access, the four reply readers, the choice among
// alternatives, variables and the single exit of every engine reply.
#include <algorithm>
#include <cctype>
#include <optional>
#include <vector>

#include "engine/motor.h"
#include "engine/normaliza.h"
#include "engine/preparacion.h"
#include "engine/usuario.h"

namespace zuk {
namespace {

// A variable whose value keeps bringing back a variable stops here.
constexpr int kMaxSustituciones = 64;

// The lines of a list block: its opening line, items, and the opening line with "/"
// after its first character. Nothing when the block is not closed or holds no item,
// so a malformed file ends the lookup at the end of the file.
// The items are views into the reader's image.
std::optional<std::vector<std::string_view>> recogeLista(LectorPatrones& lector) {
  if (lector.alFinal()) return std::nullopt;
  const std::string_view apertura = lector.lee().texto;
  if (apertura.empty()) return std::nullopt;
  const std::string cierre = cierreDe(apertura);
  std::vector<std::string_view> items;
  for (;;) {
    if (lector.alFinal()) return std::nullopt;
    const std::string_view linea = lector.lee().texto;
    if (linea == cierre) break;
    items.push_back(linea);
  }
  if (items.empty()) return std::nullopt;
  return items;
}

// The added phrase continues the reply as one sentence: a final full stop gives way to
// its comma, and after a question, an exclamation or an ellipsis it follows a blank.
std::string uneFrase(std::string texto, std::string_view frase) {
  if (texto.empty()) return std::string(frase);
  const bool puntos = texto.ends_with("...") || texto.back() == '\x85';
  if (!puntos && texto.back() == '.') {
    texto.pop_back();
    while (!texto.empty() && texto.back() == ' ') texto.pop_back();
  } else if (puntos || std::string_view("?!,;:").find(texto.back()) != std::string_view::npos) {
    return texto + " " + std::string(frase);
  }
  return texto + ", " + std::string(frase);
}

// The first word after "se" when it is "sé", the verb ("no sé nadar", "no sé qué hacer",
// "yo sé lo que quiero"), not the pronoun ("no se mueve", "yo se lo preparaba", "no se
// me quita").
bool trasSe(std::string_view resto) {
  while (resto.starts_with(' ')) resto.remove_prefix(1);
  if (resto.empty() || resto.starts_with("lo que ") || resto.starts_with("lo q ")) return true;
  const std::string_view palabra = resto.substr(0, resto.find(' '));
  for (const std::string_view w :
       {"que",   "q",      "cual",   "como",    "donde",   "cuando", "si",  "por",
        "nada",  "mucho",  "poco",   "muy",     "de",      "bien",   "mas", "ni",
        "quien", "cuanto", "cuanta", "cuantos", "cuantas", "hasta"}) {
    if (palabra == w) return true;
  }
  // An infinitive: "nadar", "hacer", "decir".
  return palabra.size() > 3 &&
         (palabra.ends_with("ar") || palabra.ends_with("er") || palabra.ends_with("ir"));
}

// Whether the words right before a template's anchor deny it: "no quiero", "yo no
// quiero", "no te quiero". A "no" further back belongs to something else ("no, no estoy
// exagerando. hace semanas que lo pienso"). antes ends with the anchor's first character,
// so an anchor that begins with a blank sees a " no" right before it.
bool niegaAncla(std::string_view antes) {
  const auto corte = antes.find_last_of(",.;:!?");
  if (corte != std::string_view::npos) antes.remove_prefix(corte + 1);
  // The last two words before the anchor, and the blank that ends them.
  std::size_t inicio = antes.size();
  for (int palabras = 0; inicio > 0 && palabras < 3;) {
    --inicio;
    if (antes[inicio] == ' ' && inicio + 1 < antes.size() && antes[inicio + 1] != ' ') ++palabras;
  }
  return (" " + std::string(antes.substr(inicio))).find(" no ") != std::string::npos;
}

// Past this many words an echo of the user's words reads as a recital, not a reply.
constexpr std::size_t kMaxPalabrasEco = 6;

// The user's words after a template's anchor as the echo may give them back: up to
// the end of their first clause and before a second one joined to it ("...fuiste
// ferroviario, trabaje cuarenta anos", "tienes el corazon acelerado y no paro de
// pensar"), without a tag question at the end ("o q"). Nothing when no echo would read
// as theirs: the anchor's "se" is a pronoun there ("yo se lo preparaba", "no se me
// quita"), or too many words are left.
std::optional<std::string_view> ecoDe(std::string_view ancla, std::string_view antes,
                                      std::string_view resto) {
  resto = resto.substr(0, resto.find_first_of(",.;:!?"));
  // A verb inside a relative clause is not what the user says they do: "nadie valora lo
  // que hago".
  while (antes.ends_with(' ')) antes.remove_suffix(1);
  for (const std::string_view relativo : {" lo que", " lo q"}) {
    if (antes.ends_with(relativo)) return std::nullopt;
  }
  if ((ancla.ends_with(" se") || ancla.ends_with(" se ")) && !trasSe(resto)) return std::nullopt;
  for (const std::string_view union_ : {" y ", " pero ", " porque ", " aunque ", " o "}) {
    const auto p = resto.find(union_);
    if (p != std::string_view::npos && p > 0) resto = resto.substr(0, p);
  }
  for (const std::string_view cola : {" o q", " o que", " o no", " o k", " o que no"}) {
    if (resto.ends_with(cola)) resto.remove_suffix(cola.size());
  }
  std::size_t palabras = 0;
  for (std::size_t i = 0; i < resto.size(); ++i) {
    palabras += resto[i] != ' ' && (i == 0 || resto[i - 1] == ' ');
  }
  if (palabras > kMaxPalabrasEco) return std::nullopt;
  return resto;
}

bool esSignoFinal(char c) {
  switch (c) {
    case '?':
    case '!':
    case '.':
    case ',':
    case ';':
    case ':':
      return true;
    default:
      return false;
  }
}

// The reply without two blanks in a row and without a blank before a sign that closes
// a word ("promesa ?" becomes "promesa?"). A sign followed by something else than a
// blank, a sign or the end opens a face such as ":(" and keeps its blank.
void quitaBlancosDeMas(std::string& texto) {
  std::size_t escrito = 0;
  for (std::size_t i = 0; i < texto.size(); ++i) {
    const char c = texto[i];
    const bool trasBlanco = escrito > 0 && texto[escrito - 1] == ' ';
    if (c == ' ' && trasBlanco) continue;
    if (trasBlanco && esSignoFinal(c)) {
      const bool cierra =
          i + 1 == texto.size() || texto[i + 1] == ' ' || esSignoFinal(texto[i + 1]);
      if (cierra) --escrito;
    }
    texto[escrito++] = c;
  }
  texto.resize(escrito);
}

// A reply that asks something or asks for more waits for the answer, and one that says
// goodbye or thanks the user has said its last word: a phrase added after it would change the
// subject or say the same twice.
bool admiteAnadido(std::string_view texto) {
  const std::string t = " " + normaliza(texto) + " ";
  if (t.find('?') != std::string::npos) return false;
  for (const std::string_view cierre : {"gracias", "adios", " hasta ", "chao", "cuidate",
                                        "nos vemos", "buenas noches", "descansa", "cuentame"}) {
    if (t.find(cierre) != std::string::npos) return false;
  }
  return true;
}

// Whether two texts share a word of four letters or more ("aqui estoy para escuchar,
// aqui sigo").
bool compartenPalabra(std::string_view a, std::string_view b) {
  const std::string na = " " + normaliza(a) + " ";
  std::size_t inicio = 0;
  const std::string nb = normaliza(b);
  for (std::size_t i = 0; i <= nb.size(); ++i) {
    if (i < nb.size() && std::isalpha(static_cast<unsigned char>(nb[i]))) continue;
    if (i - inicio >= 4) {
      const std::string palabra = nb.substr(inicio, i - inicio);
      for (auto p = na.find(palabra); p != std::string::npos; p = na.find(palabra, p + 1)) {
        const auto antes = static_cast<unsigned char>(na[p - 1]);
        const auto despues = static_cast<unsigned char>(na[p + palabra.size()]);
        if (!std::isalpha(antes) && !std::isalpha(despues)) return true;
      }
    }
    inicio = i + 1;
  }
  return false;
}

}  // namespace

LectorPatrones TFormmotor::abrePatrones() { return LectorPatrones(imagenPatrones()); }

TFormmotor::Tramo TFormmotor::tramoDe(const std::shared_ptr<const ImagenPatrones>& imagen,
                                      std::string_view tag) {
  if (imagenTramos_ != imagen) {
    imagenTramos_ = imagen;
    tramos_.clear();
  }
  for (const auto& [nombre, tramo] : tramos_) {
    if (nombre == tag) return tramo;
  }
  LectorPatrones lector(imagen);
  BuscarEnFicheroCategoria(lector, tag);
  const std::size_t inicio = lector.posicion();
  const Tramo tramo{inicio, imagen->siguienteIgual(cierreDe(tag), inicio)};
  tramos_.emplace_back(std::string(tag), tramo);
  return tramo;
}

bool TFormmotor::buscaEnSeccion(LectorPatrones& lector, std::string_view tag,
                                std::string_view clave) {
  const Tramo tramo = tramoDe(lector.compartida(), tag);
  lector.situa(tramo.inicio);
  return BuscarPatronAntesDe(lector, clave, tramo.cierre);
}

bool TFormmotor::AccesoXML(std::string_view seccion, std::string_view clave) {
  LectorPatrones lector = abrePatrones();
  const Tramo tramo = tramoDe(lector.compartida(), seccion);
  lector.situa(tramo.inicio);
  for (;;) {
    // Every entry found lies before the closing tag, so the next search stops there too.
    if (!BuscarPatronAntesDe(lector, clave, tramo.cierre)) return false;
    const std::size_t trasEntrada = lector.posicion();
    patronCoincidente_ = TratarLinea(lector.imagen().linea(trasEntrada - 1).texto);
    // A section of no other kind is read as one of reply lines.
    const Seccion* s = seccionDe(seccion);
    const Entrada entrada = s ? s->entrada : Entrada::Patron;
    if (entrada == Entrada::Categoria) return BuscarRespuestaFrase(lector);
    if (entrada != Entrada::Verbo) {
      BuscarRespuesta(lector);
      return true;
    }
    if (BuscarRespuestaVerbos(lector, clave)) return true;
    // A template that cannot be applied: as if this entry had not matched.
    lector.situa(trasEntrada);
  }
}

void TFormmotor::BuscarRespuesta(LectorPatrones& lector) {
  separa(TratarLinea(lector.lee().texto));
}

void TFormmotor::separa(std::string_view texto) {
  const std::string t = normaliza(texto);
  alternativas_.clear();
  for (std::size_t inicio = 0;;) {
    const auto fin = t.find(';', inicio);
    alternativas_.push_back(std::string_view(t).substr(inicio, fin - inicio));
    if (fin == std::string::npos) break;
    inicio = fin + 1;
  }
  const std::string_view elegida = alternativas_[recientes_.elige(alternativas_, aleatorio_)];
  imprime(elegida, elegida);
}

std::optional<std::string_view> TFormmotor::BuscarRespuestaFraseConcat(LectorPatrones& lector) {
  auto items = recogeLista(lector);
  if (!items) return std::nullopt;
  aleatorio_.resiembra();
  return (*items)[recientes_.elige(*items, aleatorio_)];
}

bool TFormmotor::BuscarRespuestaFrase(LectorPatrones& lector) {
  const auto frase = BuscarRespuestaFraseConcat(lector);
  if (!frase) return false;
  imprime(*frase, *frase);
  return true;
}

bool TFormmotor::BuscarRespuestaVerbos(LectorPatrones& lector, std::string_view clave) {
  auto items = recogeLista(lector);
  if (!items) return false;
  aleatorio_.resiembra();
  const std::string_view elegida = (*items)[recientes_.elige(*items, aleatorio_)];
  const Plantilla plantilla = partePlantilla(elegida);
  if (plantilla.falta != FaltaPlantilla::Nada || plantilla.ancla.empty()) return false;
  const auto p = clave.find(plantilla.ancla);
  if (p == std::string_view::npos) return false;
  const auto eco =
      ecoDe(plantilla.ancla, clave.substr(0, p), clave.substr(p + plantilla.ancla.size()));
  if (!eco) return false;
  const std::string resto = cambiame(*eco, true);
  const bool niega = niegaAncla(clave.substr(0, p + 1));
  std::string respuesta(plantilla.primero);
  respuesta += niega ? "no" : "";
  respuesta += plantilla.medio;
  respuesta += resto;
  respuesta += plantilla.ultimo;
  imprime(respuesta, elegida);
  return true;
}

std::string TFormmotor::CogeVariable(std::string_view texto, std::size_t abre, std::size_t cierra) {
  const std::string prefijo(texto.substr(0, abre));
  const std::string sufijo(texto.substr(cierra + 1));
  const std::string_view nombre = texto.substr(abre + 1, cierra - abre - 1);
  if (nombre == "usuario") return prefijo + estado_.usuariomotor + sufijo;
  LectorPatrones lector = abrePatrones();
  // A name that "<Variables>" does not hold is replaced by the empty text.
  if (!buscaEnSeccion(lector, seccion::kVariables.tag, nombre)) return prefijo + sufijo;
  return prefijo + TratarLinea(lector.lee().texto) + sufijo;
}

std::string TFormmotor::sustituyeVariables(std::string texto) {
  for (int n = 0; n < kMaxSustituciones; ++n) {
    const auto abre = texto.find('[');
    if (abre == std::string::npos) break;
    const auto cierra = texto.find(']');
    // An unmatched bracket, often from the user's own words, ends the replacement.
    if (cierra == std::string::npos || cierra < abre) break;
    texto = CogeVariable(texto, abre, cierra);
  }
  return texto;
}

void TFormmotor::Imprime(std::string_view texto) { imprime(texto, texto); }

void TFormmotor::imprime(std::string_view texto, std::string_view alternativa, bool conAnadido) {
  recientes_.anota(alternativa);
  std::string t = sustituyeVariables(std::string(texto));
  if (conAnadido && aleatorio_.sorteo(6) == 5 && admiteAnadido(t)) {
    LectorPatrones lector = abrePatrones();
    if (buscaEnSeccion(lector, seccion::kFrases.tag, categoria::kHablaDeAlgo)) {
      // Each part's variables are replaced on its own, so the join sees the reply's end.
      // A phrase that says the user's name waits until the name is known.
      const auto frase = BuscarRespuestaFraseConcat(lector);
      const bool sinNombre =
          estado_.usuariomotor.empty() || estado_.usuariomotor == kUsuarioSinNombre;
      if (frase && !(sinNombre && frase->find("[usuario]") != std::string_view::npos)) {
        const std::string anadida = sustituyeVariables(std::string(*frase));
        if (!anadida.empty() && !compartenPalabra(t, anadida)) {
          t = uneFrase(std::move(t), anadida);
        }
      }
    }
  }
  normalizaEn(t);
  quitaBlancosDeMas(t);
  propietario_.escribecad(t);
}

}  // namespace zuk
