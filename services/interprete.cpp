#include "services/interprete.h"

#include <initializer_list>

#include "engine/contiene.h"
#include "engine/cp1252.h"

namespace zuk {

void Interprete::ejecutaorden(std::string_view t) {
  const std::string clave = conocimiento_.sacaclaves(t);
  if (t == " salir ") {
    plataforma_.cierra();
  } else if (contieneAlguna(t, {" ejecuta", " carga ", " abre ", " abrir ", " ve "})) {
    lanza(t);
  } else if (contieneAlguna(t, {"correo", "mail"})) {
    if (contieneAlguna(t, {" escribir ", " escribe ", " manda"})) {
      plataforma_.abre("mailto:" + desdeUtf8(servicios_.destinatarioCorreoNuevo));
    } else {
      correo_.miracorreo(Origen::orden);
    }
  } else if (contieneAlguna(t, {"defin"})) {
    if (!buscaendic(clave)) salida_.escribecad("No encuentro la deficici\xF3n de " + clave);
  } else if (contieneAlguna(t, {" busca", " google ", " busqued"})) {
    salida_.escribecad(
        "\xBFQue palabras exactas quieres que busque?... separalas con espacio por favor. "
        "Cuantas m\xE1s palabras a\xF1"
        "adas, mas exacta ser\xE1 la web encontrada.");
    estado_.palabrasbusca = "google";
  } else {
    salida_.escribecad("No reconozco esa orden...");
  }
}

void Interprete::lanza(std::string_view t) {
  salida_.escribecad("Buscando aplicaci\xF3n o p\xE1gina para ejecutar.");
  bool encontrado = false;
  for (const auto& celda : conocimiento_.datafrase2().filas(9)) {
    // target, " [", keyword; a cell without "[" names no keyword.
    const auto p = celda.find('[');
    if (p == std::string::npos) continue;
    const std::string palabra = celda.substr(p + 1);
    if (palabra.empty() || t.find(palabra) == std::string_view::npos) continue;
    const std::string destino = celda.substr(0, p);
    salida_.escribecad("Ejecutando: " + destino);
    plataforma_.abre(destino);
    encontrado = true;
  }
  if (!encontrado) {
    salida_.escribecad(
        "No encuentro el programa o p\xE1gina al que te refieres, revisa la configuraci\xF3n... ");
  }
}

bool Interprete::buscaendic(std::string_view palabra) {
  const std::string ruta = estado_.dirdatos + "/dic.zuk";
  const auto busqueda = diccionario_.exacta(ruta, palabra);
  if (!busqueda.leido) {
    plataforma_.error("No se puede leer el diccionario " + ruta + ".");
    return true;  // the define command ends without an answer of its own
  }
  if (!busqueda.definicion) return false;
  salida_.escribecad(*busqueda.definicion);
  return true;
}

}  // namespace zuk
