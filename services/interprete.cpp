// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/interprete.h"

#include <initializer_list>

#include "engine/contiene.h"
#include "engine/cp1252.h"
#include "resources/frases.h"

namespace zuk {

// Picks one command per line by testing substrings in a fixed order, where the first match wins: "
// abre el correo " goes to the shortcuts and " busca correo " to the mail check, not the web
// search. Leaving is the exception, as the whole line must equal " salir ". Shortcuts and
// definitions are answered within the call, while a search only sets the mode in the shared state.
void Interprete::ejecutaorden(std::string_view t) {
  const std::string clave = p_.conocimiento.sacaclaves(t);
  if (t == " salir ") {
    p_.sistema.cierra();
  } else if (contieneAlguna(t, {" ejecuta", " carga ", " abre ", " abrir ", " ve "})) {
    lanza(t);
  } else if (contieneAlguna(t, {"correo", "mail"})) {
    if (contieneAlguna(t, {" escribir ", " escribe ", " manda"})) {
      const std::string enlace = "mailto:" + desdeUtf8(p_.servicios.destinatarioCorreoNuevo);
      const auto r = p_.sistema.abreDireccion(enlace);
      if (!r.abierto) p_.salida.escribecad(frase(Frase::noSeAbre, {enlace, r.motivo}));
    } else {
      p_.miracorreo.miracorreo(Origen::orden);
    }
  } else if (contieneAlguna(t, {"defin"})) {
    if (!buscaendic(clave)) p_.salida.escribecad(frase(Frase::sinDefinicion, {clave}));
  } else if (contieneAlguna(t, {" busca", " google ", " busqued"})) {
    p_.salida.escribecad(frase(Frase::palabrasBusqueda));
    p_.busqueda.modo = ModoBusqueda::google;
    // Words left from an earlier search must not mix with the ones now awaited.
    p_.busqueda.palabrasbusca.clear();
  } else {
    p_.salida.escribecad(frase(Frase::ordenDesconocida));
  }
}

void Interprete::lanza(std::string_view t) {
  p_.salida.escribecad(frase(Frase::buscandoAtajo));
  bool encontrado = false;
  // The loop does not stop at a match: each shortcut whose keyword occurs in the line is opened.
  for (const auto& celda : p_.conocimiento.datafrase2().filas(kColAtajos)) {
    // target, " [", keyword; a cell without "[" names no keyword.
    const auto p = celda.find('[');
    if (p == std::string::npos) continue;
    const std::string palabra = celda.substr(p + 1);
    // An empty keyword would be found in every line. With "juego.exe [cartas", the line " abre
    // cartas " matches "cartas" and opens "juego.exe ", blank included.
    if (palabra.empty() || t.find(palabra) == std::string_view::npos) continue;
    const std::string destino = celda.substr(0, p);
    // Said after the attempt: "Ejecutando" only for what did start.
    const auto r = p_.sistema.abre(destino);
    if (r.abierto) {
      p_.salida.escribecad(frase(Frase::ejecutando, {destino}));
    } else {
      // Drops the blank before "[" from the message; for an all-blank target npos + 1 wraps to 0,
      // giving an empty name.
      const auto fin = destino.find_last_not_of(' ');
      p_.salida.escribecad(
          frase(Frase::noSeAbre, {std::string_view(destino).substr(0, fin + 1), r.motivo}));
    }
    // Counts a failed opening too, so its message is not followed by atajoDesconocido.
    encontrado = true;
  }
  if (!encontrado) {
    p_.salida.escribecad(frase(Frase::atajoDesconocido));
  }
}

bool Interprete::buscaendic(std::string_view palabra) {
  const std::string ruta = p_.dirdatos + "/dic.zuk";
  const auto busqueda = p_.diccionario.exacta(ruta, palabra);
  if (!busqueda.leido) {
    p_.sistema.error(frase(Frase::errorDiccionario, {ruta}));
    return true;  // the define command ends without an answer of its own
  }
  if (!busqueda.definicion) return false;
  p_.salida.escribecad(*busqueda.definicion);
  return true;
}

}  // namespace zuk
