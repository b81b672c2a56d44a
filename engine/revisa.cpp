// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/revisa.h"

#include <algorithm>
#include <array>
#include <optional>
#include <ostream>
#include <set>
#include <string_view>
#include <utility>

#include "engine/codificador.h"
#include "engine/cp1252.h"
#include "engine/formato_patrones.h"
#include "engine/imagen_patrones.h"
#include "engine/lineas.h"
#include "engine/normaliza.h"
#include "engine/patron.h"
#include "engine/preparacion.h"

namespace zuk {
namespace {

constexpr std::size_t kNinguna = static_cast<std::size_t>(-1);

// Message texts are written here in UTF-8 and kept in Windows-1252 like every text.
std::string cp(std::string_view utf8) { return desdeUtf8(utf8); }

std::string cita(std::string_view t) {
  std::string s = "\xAB";
  s += t;
  s += "\xBB";
  return s;
}

std::string deLinea(std::size_t indice) { return std::to_string(indice + 1); }

// Capital letters that normalisation leaves as they are: Á É Í Ó Ú Ñ Ü.
constexpr std::string_view kMayusculasFijas = "\xC1\xC9\xCD\xD3\xDA\xD1\xDC";

bool enBlanco(std::string_view l) {
  return l.find_first_not_of(" \t") == std::string_view::npos;
}

std::string_view sinBlancos(std::string_view t) {
  const auto a = t.find_first_not_of(' ');
  if (a == std::string_view::npos) return {};
  return t.substr(a, t.find_last_not_of(' ') - a + 1);
}

// The opening tag of a tagged line ("<p>"), or empty.
std::string_view etiquetaDe(std::string_view l) {
  if (l.empty() || l.front() != '<') return {};
  const auto k = l.find('>');
  return k == std::string_view::npos ? std::string_view{} : l.substr(0, k + 1);
}

bool mismoPatron(const Patron& a, const Patron& b) {
  return a.tipo == b.tipo && a.texto == b.texto;
}

// Why a pattern compared with the padded, normalised user line can never match; empty
// when it can.
std::string nuncaCoincide(const Patron& p, bool soloAfirmaciones) {
  if (p.tipo == Patron::Tipo::Nunca || p.texto.empty()) {
    return cp("patrón que nunca coincide: queda vacío");
  }
  for (const char c : p.texto) {
    if (kMayusculasFijas.find(c) != std::string_view::npos) {
      return cp("patrón que nunca coincide: lleva la mayúscula ") + cita(std::string(1, c));
    }
  }
  if (p.tipo == Patron::Tipo::Igual &&
      (p.texto.size() < 2 || p.texto.front() != ' ' || p.texto.back() != ' ')) {
    return cp("patrón que nunca coincide: sin «*» tiene que ir entre blancos");
  }
  if (p.texto.find('"') != std::string::npos) {
    return cp("patrón que nunca coincide: las comillas se quitan de la línea antes de buscar");
  }
  // " me voy " is a farewell only when the user leaves now: "me voy de viaje" reaches
  // the patterns.
  for (const auto& d : kDespedidas) {
    if (d.siempre && p.texto.find(d.texto) != std::string::npos) {
      return cp("patrón que nunca coincide: antes responde la despedida ") + cita(d.texto);
    }
  }
  if (soloAfirmaciones && p.texto.find('?') != std::string::npos) {
    return cp("patrón que nunca coincide: lleva «?» y aquí solo llegan afirmaciones");
  }
  return {};
}

// What is wrong with a verb template, for the entry whose pattern is given; empty when
// nothing is.
std::string fallaPlantilla(std::string_view t, const Patron& patron, std::size_t lineaPatron) {
  const Plantilla plantilla = partePlantilla(t);
  switch (plantilla.falta) {
    case FaltaPlantilla::Corchete: return cp("plantilla sin «[»");
    case FaltaPlantilla::Neg: return cp("plantilla sin «<neg>» antes del «[»");
    case FaltaPlantilla::Suc: return cp("plantilla sin «<suc>» antes del «[»");
    case FaltaPlantilla::Orden: return cp("plantilla con «<suc>» antes de «<neg>»");
    case FaltaPlantilla::Nada: break;
  }
  const std::string_view ancla = plantilla.ancla;
  if (ancla.empty()) return cp("plantilla con el ancla vacía tras «[»");
  if (normaliza(ancla) != ancla) {
    return cp("el ancla ") + cita(ancla) +
           cp(" lleva mayúsculas o tildes: nunca está en la línea normalizada");
  }
  const std::string_view nucleo = sinBlancos(ancla);
  if (patron.tipo != Patron::Tipo::Nunca && !nucleo.empty() &&
      patron.texto.find(nucleo) == std::string::npos) {
    return cp("el ancla ") + cita(ancla) + cp(" no está en el patrón de la línea ") +
           deLinea(lineaPatron);
  }
  return {};
}

class Revisor {
 public:
  explicit Revisor(const std::vector<std::string>& lineas) : l_(lineas) {
    norm_.reserve(l_.size());
    contenido_.reserve(l_.size());
    for (const auto& l : l_) {
      norm_.push_back(normaliza(l));
      contenido_.push_back(preparaPatron(TratarLinea(l)));
    }
    cierreFalso_.assign(l_.size(), false);
  }

  std::vector<Hallazgo> revisa() {
    localizaSecciones();
    for (std::size_t s = 0; s < kSecciones.size(); ++s) {
      if (ext_[s].apertura == kNinguna) continue;
      const std::size_t a = ext_[s].apertura + 1;
      const std::size_t b = ext_[s].finEstructura;
      if (kSecciones[s].entrada == Entrada::Palabra) {
        revisaPalabras(a, b);
      } else {
        revisaEntradas(kSecciones[s], a, b);
      }
    }
    revisaCategorias();
    revisaUsosDeVariables();
    revisaLineasSueltas();
    revisaUtf8();
    std::stable_sort(h_.begin(), h_.end(),
                     [](const Hallazgo& x, const Hallazgo& y) { return x.linea < y.linea; });
    return std::move(h_);
  }

 private:
  struct Extension {
    std::size_t apertura = kNinguna;
    std::size_t cierre = kNinguna;      // the exact closing line, if any
    std::size_t finLectura = 0;         // where the engine's reading of it stops
    std::size_t finEstructura = 0;      // where its entries are taken to end
  };

  // A file saved as UTF-8: its accented patterns never match the user's Windows-1252
  // lines. One finding, on the first such line, for the whole file.
  void revisaUtf8() {
    std::size_t primera = kNinguna, cuantas = 0;
    for (std::size_t i = 0; i < l_.size(); ++i) {
      if (!esUtf8NoAscii(l_[i])) continue;
      if (primera == kNinguna) primera = i;
      ++cuantas;
    }
    if (primera == kNinguna) return;
    anota(primera, cp("texto en UTF-8 en ") + std::to_string(cuantas) +
                       cp(cuantas == 1 ? " línea" : " líneas") +
                       cp(": sus acentos no coinciden nunca; guarda el fichero en Windows-1252 "
                          "o conviértelo con zuk --cod"));
  }

  void anota(std::size_t indice, std::string mensaje) {
    h_.push_back({indice + 1, std::move(mensaje)});
  }

  bool salta(std::size_t i) const { return enBlanco(l_[i]) || cierreFalso_[i]; }

  std::size_t indiceDe(std::string_view tag) const {
    for (std::size_t s = 0; s < kSecciones.size(); ++s) {
      if (kSecciones[s].tag == tag) return s;
    }
    return kNinguna;
  }

  // The engine's entry search: the first line from desde whose content matches the key,
  // stopping at the exact closing line; the last line of the file is never examined.
  std::optional<std::size_t> buscaEntrada(std::size_t desde, std::string_view clave,
                                          std::string_view cierre) const {
    const std::string k = normaliza(clave);
    for (std::size_t i = desde; i + 1 < l_.size(); ++i) {
      if (l_[i] == cierre) return std::nullopt;
      if (coincide(contenido_[i], k)) return i;
    }
    return std::nullopt;
  }

  void localizaSecciones() {
    for (std::size_t s = 0; s < kSecciones.size(); ++s) {
      const Patron tag = preparaPatron(kSecciones[s].tag);
      for (std::size_t i = 0; i < l_.size(); ++i) {
        if (!coincide(tag, norm_[i])) continue;
        if (ext_[s].apertura == kNinguna) {
          ext_[s].apertura = i;
        } else {
          anota(i, cp("la sección ") + std::string(kSecciones[s].tag) + cp(" ya empieza en la línea ") +
                       deLinea(ext_[s].apertura) + cp(": esta no se lee"));
          repetida_.insert(i);
        }
      }
      if (ext_[s].apertura == kNinguna) {
        h_.push_back({1, cp("falta la sección ") + std::string(kSecciones[s].tag)});
      }
    }
    for (std::size_t s = 0; s < kSecciones.size(); ++s) {
      Extension& e = ext_[s];
      if (e.apertura == kNinguna) continue;
      const std::string cierre = cierreDe(kSecciones[s].tag);
      const std::string cierreNorm = normaliza(cierre);
      std::size_t primerFalso = kNinguna;
      for (std::size_t i = e.apertura + 1; i < l_.size(); ++i) {
        if (l_[i] == cierre) {
          e.cierre = i;
          break;
        }
        if (norm_[i] == cierreNorm) {
          anota(i, cita(l_[i]) + cp(" no cierra la sección: el cierre es exactamente ") +
                       cita(cierre));
          cierreFalso_[i] = true;
          if (primerFalso == kNinguna) primerFalso = i;
        }
      }
      if (e.cierre != kNinguna) {
        e.finLectura = e.finEstructura = e.cierre;
        continue;
      }
      anota(e.apertura, cp("la sección ") + std::string(kSecciones[s].tag) +
                            cp(" no se cierra: falta la línea ") + cita(cierre));
      e.finLectura = l_.size();
      // Its entries are taken to end where the author probably meant to close it.
      e.finEstructura = std::min(primerFalso, l_.size());
      for (const auto& otra : ext_) {
        if (otra.apertura != kNinguna && otra.apertura > e.apertura) {
          e.finEstructura = std::min(e.finEstructura, otra.apertura);
        }
      }
    }
  }

  // A tagged line must end in a closing tag one character longer than its opening tag,
  // or the content the engine cuts out of it is not the text between the tags.
  bool cierraBien(std::size_t i) {
    const std::string& l = l_[i];
    const std::string_view tag = etiquetaDe(l);
    if (tag.empty()) return true;
    const std::size_t largo = tag.size() + 1;
    if (l.size() >= tag.size() + largo && l.back() == '>' && l[l.size() - largo] == '<' &&
        l[l.size() - largo + 1] == '/') {
      return true;
    }
    anota(i, cp("la línea no acaba en ") + cita(cierreDe(tag)) +
                 cp(": su contenido sale mal recortado"));
    return false;
  }

  // A pattern line of a section compared with the padded user line.
  void compruebaPatron(std::size_t i, bool soloAfirmaciones,
                       std::vector<std::size_t>& anteriores) {
    if (!cierraBien(i)) return;
    const Patron& p = contenido_[i];
    const std::string motivo = nuncaCoincide(p, soloAfirmaciones);
    if (!motivo.empty()) {
      anota(i, motivo);
      return;
    }
    for (const std::size_t j : anteriores) {
      const Patron& q = contenido_[j];
      if (mismoPatron(p, q)) {
        anota(i, cp("patrón repetido: ya está en la línea ") + deLinea(j));
        return;
      }
      if (q.tipo == Patron::Tipo::Contiene && p.texto.find(q.texto) != std::string::npos) {
        anota(i, cp("patrón que nunca se alcanza: antes coincide el de la línea ") + deLinea(j));
        return;
      }
    }
    anteriores.push_back(i);
  }

  // The name line of a category or a variable. The engine looks it up with the name as
  // the key from the start of its section, every line being examined as an entry line.
  void compruebaNombre(std::size_t i, std::size_t a, std::string_view cierre,
                       const std::string& que, std::vector<std::size_t>& anteriores) {
    if (!cierraBien(i)) return;
    const Patron& nombre = contenido_[i];
    if (nombre.tipo == Patron::Tipo::Nunca || nombre.texto.empty()) {
      anota(i, que + cp(" sin nombre"));
      return;
    }
    for (const std::size_t j : anteriores) {
      if (mismoPatron(contenido_[j], nombre)) {
        anota(i, que + cp(" repetida: ya está en la línea ") + deLinea(j));
        return;
      }
    }
    anteriores.push_back(i);
    const auto hallada = buscaEntrada(a, TratarLinea(l_[i]), cierre);
    if (hallada && *hallada != i) {
      anota(i, que + cp(" que nunca se alcanza: antes coincide la línea ") + deLinea(*hallada));
    }
  }

  // The variables a reply uses, replaced as the engine does: first "[" and first "]".
  void registraVariables(std::size_t i, std::string t) {
    std::set<std::string> vistas;
    for (int n = 0; n < 64; ++n) {
      const auto abre = t.find('[');
      if (abre == std::string::npos) return;
      const auto cierra = t.find(']');
      if (cierra == std::string::npos) {
        anota(i, cp("«[» sin su «]»: la variable no se sustituye"));
        return;
      }
      if (cierra < abre) {
        anota(i, cp("«]» antes de «[»: las variables de la línea no se sustituyen"));
        return;
      }
      std::string nombre = t.substr(abre + 1, cierra - abre - 1);
      t = t.substr(0, abre) + t.substr(cierra + 1);
      if (nombre != "usuario" && vistas.insert(nombre).second) {
        usos_.emplace_back(i, std::move(nombre));
      }
    }
  }

  struct Lista {
    std::size_t primero, fin, siguiente;  // items [primero, fin), next entry at siguiente
  };

  // A list block opening at line j, inside a section that ends at b.
  Lista leeLista(std::size_t j, std::size_t b) {
    const std::string& apertura = l_[j];
    const std::string cierre = cierreDe(apertura);
    std::size_t k = j + 1;
    while (k < b && l_[k] != cierre && l_[k] != apertura) ++k;
    if (k < b && l_[k] == cierre) {
      if (k == j + 1) anota(j, cp("lista vacía"));
      return {j + 1, k, k + 1};
    }
    anota(j, cp("lista sin cerrar: falta la línea ") + cita(cierre));
    // The same opening line again starts the next list: its entry is the line before.
    if (k < b) return {j + 1, std::max(k - 1, j + 1), std::max(k - 1, j + 1)};
    return {j + 1, b, b};
  }

  // How an entry of each kind that lacks what follows its first line is told: what it
  // then is, and what its first line is called.
  struct Forma {
    std::string_view sinSegunda;
    std::string_view primera;
  };
  static Forma formaDe(Entrada e) {
    switch (e) {
      case Entrada::Categoria: return {"categoría sin lista", ""};
      case Entrada::Patron: return {"entrada sin respuesta", "el patrón "};
      case Entrada::Verbo: return {"verbo sin plantillas", "el patrón "};
      case Entrada::Variable: return {"variable sin valor", "el nombre "};
      case Entrada::Palabra: break;
    }
    return {};
  }

  // What the entries of one section have shown so far.
  struct Vistos {
    std::vector<std::size_t> primeras;          // the name or pattern lines checked
    std::string_view tagPatron, tagRespuesta;  // the tags of the last reply line's entry
  };

  // The entries of a section of pairs: a first line, a name or a pattern, and what
  // follows it, a list block or one line.
  void revisaEntradas(const Seccion& seccion, std::size_t a, std::size_t b) {
    const Forma forma = formaDe(seccion.entrada);
    Vistos vistos;
    for (std::size_t i = a; i < b;) {
      if (salta(i) || !revisaPrimera(seccion, i, a, vistos)) {
        ++i;
        continue;
      }
      const std::size_t j = i + 1;
      if (j >= b || cierreFalso_[j]) {
        anota(i, cp(forma.sinSegunda) + cp(": ") + cp(forma.primera) +
                     cp("es la última línea de la sección"));
        break;
      }
      if (enBlanco(l_[j])) {
        anota(i, cp(forma.sinSegunda) + cp(": la línea siguiente está vacía"));
        i = j + 1;
        continue;
      }
      i = revisaSegunda(seccion, i, j, b, vistos);
    }
  }

  // The first line of an entry at i; false when it is no entry's.
  bool revisaPrimera(const Seccion& seccion, std::size_t i, std::size_t a, Vistos& vistos) {
    switch (seccion.entrada) {
      case Entrada::Categoria:
        compruebaNombre(i, a, cierreDe(seccion.tag), cp("categoría"), vistos.primeras);
        return true;
      case Entrada::Variable:
        compruebaNombre(i, a, cierreDe(seccion.tag), cp("variable"), vistos.primeras);
        return true;
      case Entrada::Patron: {
        const std::string_view tag = etiquetaDe(l_[i]);
        if (!vistos.tagRespuesta.empty() && tag == vistos.tagRespuesta &&
            tag != vistos.tagPatron) {
          anota(i, cp("respuesta sin patrón delante"));
          return false;
        }
        compruebaPatron(i, soloAfirmaciones(seccion), vistos.primeras);
        return true;
      }
      case Entrada::Verbo:
        compruebaPatron(i, soloAfirmaciones(seccion), vistos.primeras);
        return true;
      case Entrada::Palabra: break;
    }
    return false;
  }

  // What follows the first line i of an entry, from j on; where the next entry starts.
  std::size_t revisaSegunda(const Seccion& seccion, std::size_t i, std::size_t j, std::size_t b,
                            Vistos& vistos) {
    switch (seccion.entrada) {
      case Entrada::Categoria: {
        const Lista lista = leeLista(j, b);
        for (std::size_t k = lista.primero; k < lista.fin; ++k) {
          if (enBlanco(l_[k])) {
            anota(k, cp("respuesta vacía en la lista"));
          } else {
            registraVariables(k, l_[k]);
          }
        }
        return lista.siguiente;
      }
      case Entrada::Verbo: {
        const Lista lista = leeLista(j, b);
        for (std::size_t k = lista.primero; k < lista.fin; ++k) {
          const std::string falta =
              enBlanco(l_[k]) ? cp("plantilla vacía") : fallaPlantilla(l_[k], contenido_[i], i);
          if (!falta.empty()) anota(k, falta);
        }
        return lista.siguiente;
      }
      case Entrada::Patron: return revisaRespuesta(i, j, b, vistos);
      case Entrada::Variable:
        if (cierraBien(j)) {
          const std::string valor = TratarLinea(l_[j]);
          if (valor.empty()) {
            anota(j, cp("variable sin valor: la línea de valor queda vacía"));
          } else {
            registraVariables(j, valor);
          }
        }
        return j + 1;
      case Entrada::Palabra: break;
    }
    return j;
  }

  // The reply line j of the pattern line i.
  std::size_t revisaRespuesta(std::size_t i, std::size_t j, std::size_t b, Vistos& vistos) {
    // A line with the pattern's own tag is another pattern when it reads like one or
    // when a line with another tag follows it.
    const std::string_view tag = etiquetaDe(l_[i]);
    const std::string respuesta = TratarLinea(l_[j]);
    const bool otroPatron =
        !tag.empty() && etiquetaDe(l_[j]) == tag &&
        ((!respuesta.empty() && respuesta.front() == '*') ||
         (j + 1 < b && !etiquetaDe(l_[j + 1]).empty() && etiquetaDe(l_[j + 1]) != tag));
    if (otroPatron) {
      anota(i, cp("entrada sin respuesta: la línea siguiente es otro patrón"));
      return j;
    }
    vistos.tagPatron = tag;
    vistos.tagRespuesta = etiquetaDe(l_[j]);
    if (l_[j].find('>') == std::string::npos) {
      anota(j, cp("respuesta sin etiquetas: el motor la lee vacía"));
    } else if (cierraBien(j)) {
      if (respuesta.empty()) {
        anota(j, cp("respuesta vacía"));
      } else {
        registraVariables(j, respuesta);
      }
    }
    return j + 1;
  }

  void revisaPalabras(std::size_t a, std::size_t b) {
    std::vector<std::pair<std::string_view, std::size_t>> vistas;
    for (std::size_t i = a; i < b; ++i) {
      if (salta(i)) continue;
      const std::string& p = l_[i];
      const auto sep = std::find_if(p.begin(), p.end(), esSeparadorClave);
      if (p.find('<') != std::string::npos && p.find('>') != std::string::npos) {
        anota(i, cp("la lista lleva palabras sueltas, sin etiquetas"));
      } else if (sep != p.end()) {
        anota(i, *sep == ' ' ? cp("palabra que nunca se salta: lleva un blanco")
                             : cp("palabra que nunca se salta: lleva el separador ") +
                                   cita(std::string(1, *sep)));
      } else if (norm_[i] != p) {
        anota(i, cp("palabra que nunca se salta: tiene que ir en minúsculas y sin tildes"));
      } else {
        const auto it = std::find_if(vistas.begin(), vistas.end(),
                                     [&](const auto& v) { return v.first == p; });
        if (it != vistas.end()) {
          anota(i, cp("palabra repetida: ya está en la línea ") + deLinea(it->second));
        } else {
          vistas.emplace_back(p, i);
        }
      }
    }
  }

  void revisaCategorias() {
    const std::size_t s = indiceDe(seccion::kFrases.tag);
    const Extension& e = ext_[s];
    if (e.apertura == kNinguna) return;
    const std::string cierre = cierreDe(kSecciones[s].tag);
    for (const auto c : kCategorias) {
      if (!buscaEntrada(e.apertura + 1, c, cierre)) {
        anota(e.apertura, cp("falta la categoría ") + cita(c) + cp(" en <Frases>"));
      }
    }
  }

  void revisaUsosDeVariables() {
    const std::size_t s = indiceDe(seccion::kVariables.tag);
    const Extension& e = ext_[s];
    if (e.apertura == kNinguna) return;
    const std::string cierre = cierreDe(kSecciones[s].tag);
    for (const auto& [i, nombre] : usos_) {
      if (!buscaEntrada(e.apertura + 1, nombre, cierre)) {
        anota(i, cp("variable ") + cita(nombre) + cp(" sin definir en <Variables>"));
      }
    }
  }

  // Lines that no section holds: the engine never reads them.
  void revisaLineasSueltas() {
    std::vector<bool> leida(l_.size(), false);
    for (const auto& e : ext_) {
      if (e.apertura == kNinguna) continue;
      const std::size_t fin = e.cierre != kNinguna ? e.cierre + 1 : e.finLectura;
      for (std::size_t i = e.apertura; i < fin; ++i) leida[i] = true;
    }
    for (std::size_t i = 0; i < l_.size();) {
      if (leida[i] || enBlanco(l_[i]) || repetida_.count(i) > 0) {
        ++i;
        continue;
      }
      std::size_t k = i;
      while (k + 1 < l_.size() && !leida[k + 1] && repetida_.count(k + 1) == 0) ++k;
      while (enBlanco(l_[k])) --k;
      anota(i, k == i ? cp("línea fuera de las secciones: el motor no la lee")
                      : cp("líneas fuera de las secciones hasta la línea ") + deLinea(k) +
                            cp(": el motor no las lee"));
      i = k + 1;
    }
  }

  const std::vector<std::string>& l_;
  std::vector<std::string> norm_;
  std::vector<Patron> contenido_;
  std::vector<bool> cierreFalso_;
  std::set<std::size_t> repetida_;
  std::array<Extension, kSecciones.size()> ext_{};
  std::vector<std::pair<std::size_t, std::string>> usos_;
  std::vector<Hallazgo> h_;
};

}  // namespace

std::vector<Hallazgo> revisaPatrones(const std::vector<std::string>& lineas) {
  return Revisor(lineas).revisa();
}

std::vector<std::string> seccionesIncompletas(const ImagenPatrones& imagen) {
  std::vector<std::string> faltan;
  for (const auto& s : kSecciones) {
    const std::size_t abre = imagen.primeraQueCoincide(s.tag);
    if (abre == imagen.size() || imagen.siguienteIgual(cierreDe(s.tag), abre + 1) == imagen.size()) {
      faltan.emplace_back(s.tag);
    }
  }
  return faltan;
}

bool esPatronesPlano(const std::vector<std::string>& lineas) {
  const Patron frases = preparaPatron(seccion::kFrases.tag);
  return std::any_of(lineas.begin(), lineas.end(),
                     [&](const std::string& l) { return coincide(frases, normaliza(l)); });
}

int ejecutaRevisa(const std::string& ruta, std::ostream& salida, std::ostream& errores) {
  const auto lectura = leeFicheroEntero(ruta, kMaxPatrones);
  if (!lectura.datos) {
    errores << "No se puede leer el fichero de patrones " << ruta << ": "
            << aUtf8(motivoError(lectura.error)) << ".\n";
    return 2;
  }
  auto lineas = partirLineas(*lectura.datos);
  if (!esPatronesPlano(lineas)) {
    for (auto& l : lineas) l = decodifica(l);
  }
  const auto hallazgos = revisaPatrones(lineas);
  for (const auto& h : hallazgos) {
    salida << ruta << ':' << h.linea << ": " << aUtf8Visible(h.mensaje) << '\n';
  }
  return hallazgos.empty() ? 0 : 1;
}

}  // namespace zuk
