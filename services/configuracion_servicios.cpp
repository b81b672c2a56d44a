#include "services/configuracion_servicios.h"

#include <sys/stat.h>

#include <utility>
#include <vector>

#include "engine/cp1252.h"
#include "engine/lineas.h"

namespace zuk {
namespace {

struct Clave {
  const char* seccion;
  const char* nombre;
  std::string ConfiguracionServicios::*campo;
};

const std::vector<Clave>& claves() {
  using C = ConfiguracionServicios;
  static const std::vector<Clave> k = {
      {"busqueda", "servidor", &C::buscador},
      {"actualizacion", "servidor", &C::servidorActualizacion},
      {"actualizacion", "fichero", &C::ficheroVersion},
      {"autor", "pagina", &C::paginaAutor},
      {"autor", "anuncio", &C::paginaAnuncio},
      {"autor", "producto", &C::paginaProducto},
      {"autor", "contacto", &C::contacto},
      {"envio", "servidor", &C::servidorCorreo},
      {"envio", "recogida", &C::direccionRecogida},
      {"envio", "saludo", &C::identidadSaludo},
      {"correo", "destinatario", &C::destinatarioCorreoNuevo},
  };
  return k;
}

std::string recorta(std::string s) {
  const auto inicio = s.find_first_not_of(" \t\r");
  if (inicio == std::string::npos) return {};
  const auto fin = s.find_last_not_of(" \t\r");
  return s.substr(inicio, fin - inicio + 1);
}

std::string porDefecto() {
  const ConfiguracionServicios c;
  std::string s = "# Servicios externos de Zuk. Se lee al arrancar.\n";
  std::string seccion;
  for (const auto& k : claves()) {
    if (seccion != k.seccion) {
      seccion = k.seccion;
      s += "\n[" + seccion + "]\n";
    }
    s += std::string(k.nombre) + " = " + c.*k.campo + "\n";
  }
  return s;
}

}  // namespace

ConfiguracionServicios cargaServicios(const std::string& dir, std::string& error) {
  ConfiguracionServicios c;
  const std::string ruta = dir + "/servicios.conf";
  auto datos = leeFichero(ruta);
  if (!datos) {
    struct stat st{};
    if (::stat(ruta.c_str(), &st) == 0 || !escribeFichero(ruta, porDefecto())) {
      error = "No se puede leer ni crear " + desdeUtf8(ruta) + "; uso los servicios por defecto.";
    }
    return c;
  }
  std::string seccion;
  for (auto linea : partirLineas(*datos)) {
    linea = recorta(linea);
    if (linea.empty() || linea[0] == '#' || linea[0] == ';') continue;
    if (linea.front() == '[' && linea.back() == ']') {
      seccion = recorta(linea.substr(1, linea.size() - 2));
      continue;
    }
    const auto igual = linea.find('=');
    if (igual == std::string::npos) continue;
    const std::string nombre = recorta(linea.substr(0, igual));
    for (const auto& k : claves()) {
      if (seccion == k.seccion && nombre == k.nombre) c.*k.campo = recorta(linea.substr(igual + 1));
    }
  }
  return c;
}

}  // namespace zuk
