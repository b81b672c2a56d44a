#include "dialogue/ficheros_conversacion.h"

#include "data/frases.h"
#include "engine/cp1252.h"
#include "engine/lineas.h"
#include "knowledge/ficheros_privados.h"

namespace zuk {

std::string alog(const std::string& dirdatos, std::string_view texto) {
  std::string linea(texto);
  linea += "\r\n";
  return anadeFicheroPrivado(dirdatos + "/log.zuk", linea);
}

std::string guardaConversacion(const std::string& ruta, const std::vector<std::string>& lineas) {
  if (!escribeFichero(ruta, unirLineas(lineas) + "\r\n")) {
    return frase(Frase::errorGuardaConversacion, {desdeUtf8(ruta)});
  }
  return {};
}

std::string leeConversacion(const std::string& ruta, std::string& texto) {
  const auto datos = leeFichero(ruta);
  if (!datos) return frase(Frase::errorAbreConversacion, {desdeUtf8(ruta)});
  auto lineas = partirLineas(*datos);
  if (!lineas.empty()) lineas.pop_back();
  texto = unirLineas(lineas);
  return {};
}

}  // namespace zuk
