// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogue/despachador.h"

#include <algorithm>

#include "engine/contiene.h"
#include "engine/control.h"
#include "engine/explicacion.h"
#include "engine/normaliza.h"
#include "engine/preparacion.h"
#include "resources/frases.h"

namespace zuk {
namespace {

// Blanks and control characters off both ends.
std::string_view recorta(std::string_view t) {
  const auto esBlanco = [](char c) { return c == ' ' || esControl(c); };
  while (!t.empty() && esBlanco(t.front())) t.remove_prefix(1);
  while (!t.empty() && esBlanco(t.back())) t.remove_suffix(1);
  return t;
}

// The line with its closing signs as blanks, so that "la hora?" asks for the time as
// "la hora" does.
std::string signosComoBlancos(std::string t) {
  std::replace_if(
      t.begin(), t.end(),
      [](char c) { return std::string_view("?!.,;:").find(c) != std::string_view::npos; }, ' ');
  return t;
}

// "que hora es", "q hora es", "la hora?", "la fecha", "que dia es hoy"; not "ya es hora de
// comer", where the hour is a manner of speaking, nor "llevo una hora esperando", a length
// of time, nor "disculpe la hora", an apology for it.
bool preguntaPor(const std::string& t, std::string_view palabra) {
  for (auto p = t.find(palabra); p != std::string::npos; p = t.find(palabra, p + 1)) {
    const std::string_view antes = std::string_view(t).substr(0, p + 1);
    bool pedida = p == 0 || antes.ends_with(" que ") || antes.ends_with(" q ");
    if (!pedida && antes.ends_with(" la ")) {
      pedida = !contieneAlguna(antes.substr(antes.size() < 14 ? 0 : antes.size() - 14),
                               {"disculpa la ", "disculpe la ", "perdona la ", "perdone la ",
                                "perdon la ", " por la ", " a la ", " vaya la ", " mira la "});
    }
    if (pedida && t.compare(p + palabra.size(), 3, "de ") != 0) return true;
  }
  return false;
}

bool preguntaLaHora(const std::string& t) {
  return contiene(t, " que dia es ") || preguntaPor(t, " hora ") || preguntaPor(t, " fecha ");
}

}  // namespace

std::string limpiaControl(std::string_view texto) {
  std::string s(texto);
  std::replace_if(s.begin(), s.end(), esControl, ' ');
  return s;
}

void Despachador::entrada(std::string_view texto, bool estadistica, bool log, bool cortada) {
  // The line and the replies to it reach the log in one write, when the line is done.
  const Registro::Lote lote(p_.registro);
  // What happened to the files is asked once, before the line touches any of them.
  p_.vigia.revisa();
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
  despacha(t);
}

void Despachador::demasiadoLarga() { p_.salida.escribecad(frase(Frase::lineaLarga)); }

void Despachador::txtentradaKeyPress(std::string_view texto, bool cortada) {
  entrada(texto, true, !p_.opciones.escuchaRemota, cortada);
}

void Despachador::entradaRemota(std::string_view texto) { entrada(texto, false, false); }

void Despachador::txtentradaminKeyPress(std::string_view texto) { entrada(texto, false, true); }

void Despachador::TPortaTimer() {
  if (!p_.opciones.Entradaporportapapeles1) return;
  const auto texto = p_.plataforma.sistema.leePortapapeles();
  if (!texto || texto->empty() || *texto == p_.salida.textoportapapeles()) return;
  entrada(*texto, false, false);
}

void Despachador::guardaExplicacion(const std::string& t) { p_.conocimiento.guardaexplicacion(t); }

void Despachador::motor(std::string_view linea) {
  p_.vigia.revisa();
  despacha(linea);
}

void Despachador::despacha(std::string_view linea) {
  if (linea.size() > kMaxLinea) {
    demasiadoLarga();
    return;
  }
  std::string t = " " + std::string(linea) + " ";
  normalizaEn(t);
  quitaComillas(t);
  if (!p_.opciones.escuchaRemota && t == normaliza(" " + p_.nombres.nombrebot + " ")) {
    p_.conocimiento.saca("[afirma.dat]");
    modoorden_ = true;
    p_.plataforma.pantalla.estadoModo(frase(Frase::modoAtento));
  } else if (p_.busqueda.modo == ModoBusqueda::google) {
    p_.busqueda.modo = ModoBusqueda::ninguno;
    std::replace(t.begin(), t.end(), ' ', '+');
    p_.busqueda.palabrasbusca = t;
    p_.salida.escribecad(frase(Frase::buscando));
    p_.ordenes.busqueda();
  } else if (modoorden_) {
    p_.ordenes.ejecutaorden(t);
    modoorden_ = false;
    p_.plataforma.pantalla.estadoModo(frase(Frase::modoPreparado));
  } else {
    // What is said to the persona is read as meant: an order or a search keeps the
    // letters as typed.
    bajaMayusculasAcentuadas(t);
    acortaLetrasEstiradas(t);
    // The name, the time and the date are recognised whatever inverted signs the line
    // opens with; every step still gets the line as it was typed.
    std::string prueba = t;
    quitaSignosInvertidos(prueba);
    conversa(t, prueba);
  }
}

void Despachador::conversa(const std::string& t, const std::string& prueba) {
  if (p_.aprendizaje.modoaprende && !EsInterrogativa(t) &&
      pareceExplicacion(t, p_.aprendizaje.claveaprende)) {
    guardaExplicacion(t);
    p_.conocimiento.saca("[aprende.dat]");
    p_.aprendizaje.claveaprende.clear();
    p_.aprendizaje.modoaprende = false;
    return;
  }
  if (p_.aprendizaje.modoaprende) {
    // A question, or a line that goes on with something else, is no explanation: the
    // awaited one is given up, the line answered.
    p_.aprendizaje.claveaprende.clear();
    p_.aprendizaje.modoaprende = false;
  }
  contesta(t, prueba);
}

// The name comes after "me llamo" or "mi nombre (es)": in "muy bien, gracias, me llamo
// carmen" it is carmen, not the line's first word. Said the other way round ("carmen me
// llamo"), it is the first significant word, as before.
std::string Despachador::nombreDicho(const std::string& t) const {
  for (const std::string_view aviso : {"me llamo ", "mi nombre es ", "mi nombre "}) {
    const auto p = t.find(aviso);
    if (p == std::string::npos) continue;
    const std::string despues = p_.conocimiento.sacaclaves(" " + t.substr(p + aviso.size()));
    if (!despues.empty()) return despues;
  }
  return p_.conocimiento.sacaclaves(t);
}

void Despachador::contesta(const std::string& t, const std::string& prueba) {
  if ((contiene(prueba, "me llamo") || contiene(prueba, "mi nombre")) && !contiene(prueba, "?")) {
    const std::string nombre = nombreDicho(t);
    if (nombre.size() >= 3 && !p_.opciones.escuchaRemota) {
      p_.salida.escribecad(frase(Frase::nombreApuntado, {nombre}));
      p_.nombres.nombreusuario = nombre;
    } else {
      p_.salida.escribecad(frase(Frase::bonitoNombre));
    }
  } else if (contieneComoPalabra(prueba, p_.nombres.nombreusuario)) {
    p_.salida.escribecad(frase(Frase::hablasDeTi));
  } else if (preguntaLaHora(signosComoBlancos(prueba))) {
    p_.salida.escribecad(frase(Frase::horaYFecha, {p_.plataforma.sistema.horaLarga(),
                                                   p_.plataforma.sistema.fechaCorta()}));
  } else {
    const auto r = p_.motor.Motor(recorta(t), p_.nombres.nombreusuario);
    p_.trazas.avisa(r.traza);
    if (!r.ok()) p_.plataforma.sistema.error(r.error);
  }
}

}  // namespace zuk
