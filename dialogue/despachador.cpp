#include "dialogue/despachador.h"

#include <algorithm>

#include "engine/contiene.h"
#include "engine/normaliza.h"

namespace zuk {
namespace {

// Blanks and control characters off both ends.
std::string_view recorta(std::string_view t) {
  const auto esBlanco = [](char c) { return static_cast<unsigned char>(c) <= ' '; };
  while (!t.empty() && esBlanco(t.front())) t.remove_prefix(1);
  while (!t.empty() && esBlanco(t.back())) t.remove_suffix(1);
  return t;
}

}  // namespace

std::string limpiaControl(std::string_view texto) {
  std::string s(texto);
  std::replace_if(
      s.begin(), s.end(), [](char c) { return static_cast<unsigned char>(c) < ' '; }, ' ');
  return s;
}

void Despachador::entrada(std::string_view texto, bool estadistica, bool log, bool cortada) {
  // A line too long to dispatch is echoed and logged only up to the limit.
  const std::string t = normaliza(limpiaControl(texto.substr(0, kMaxLinea + 1)));
  const std::string_view eco = std::string_view(t).substr(0, kMaxLinea);
  p_.transcripcion.anadeLinea(p_.nombres.nombreusuario + " > " + std::string(eco));
  if (estadistica) p_.plataforma.pantalla.refrescaEstadisticas();
  if (log) p_.registro.alog(eco);
  if (cortada) {
    demasiadoLarga();
    return;
  }
  motor(t);
}

void Despachador::demasiadoLarga() {
  p_.salida.escribecad(
      "Eso es demasiado largo para m\xED de una vez: d\xEDmelo en menos palabras.");
}

void Despachador::txtentradaKeyPress(std::string_view texto, bool cortada) {
  entrada(texto, true, true, cortada);
}

void Despachador::txtentradaminKeyPress(std::string_view texto) { entrada(texto, false, true); }

void Despachador::TPortaTimer() {
  if (!p_.opciones.Entradaporportapapeles1) return;
  const auto texto = p_.plataforma.sistema.leePortapapeles();
  if (!texto || texto->empty() || *texto == p_.salida.textoportapapeles()) return;
  entrada(*texto, false, false);
}

void Despachador::guardaExplicacion(const std::string& t) { p_.conocimiento.guardaexplicacion(t); }

void Despachador::motor(std::string_view linea) {
  if (linea.size() > kMaxLinea) {
    demasiadoLarga();
    return;
  }
  std::string t = " " + std::string(linea) + " ";
  normalizaEn(t);
  if (t == normaliza(" " + p_.nombres.nombrebot + " ")) {
    p_.conocimiento.saca("[afirma.dat]");
    modoorden_ = true;
    p_.plataforma.pantalla.estadoModo("Atento...");
  } else if (p_.busqueda.palabrasbusca == "google") {
    std::replace(t.begin(), t.end(), ' ', '+');
    p_.busqueda.palabrasbusca = t;
    p_.salida.escribecad("Buscando...");
    p_.plataforma.sistema.busqueda(p_.busqueda.palabrasbusca);
  } else if (modoorden_) {
    p_.ordenes.ejecutaorden(t);
    modoorden_ = false;
    p_.plataforma.pantalla.estadoModo("Preparado");
  } else if (p_.aprendizaje.modoaprende) {
    guardaExplicacion(t);
    p_.conocimiento.saca("[aprende.dat]");
    p_.aprendizaje.claveaprende.clear();
    p_.aprendizaje.modoaprende = false;
  } else if ((contiene(t, "me llamo") || contiene(t, "mi nombre")) && !contiene(t, "?")) {
    const std::string nombre = p_.conocimiento.sacaclaves(t);
    if (nombre.size() >= 3) {
      p_.salida.escribecad("lo apunto " + nombre);
      p_.nombres.nombreusuario = nombre;
    } else {
      p_.salida.escribecad("Bonito nombre...");
    }
  } else if (!p_.nombres.nombreusuario.empty() && contiene(t, p_.nombres.nombreusuario)) {
    p_.salida.escribecad("te estas refiriendo a ti mismo?");
  } else if (contiene(t, " hora ") || contiene(t, " fecha ") || contiene(t, " que dia es ")) {
    p_.salida.escribecad("Son las " + p_.plataforma.sistema.horaLarga() + " del dia " +
                         p_.plataforma.sistema.fechaCorta());
  } else {
    const auto r = p_.motor.Motor(recorta(t), p_.nombres.nombreusuario);
    p_.trazas.avisa(r.traza);
    if (!r.ok()) p_.plataforma.sistema.error(r.error);
  }
}

}  // namespace zuk
