// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/configuracion_servicios.h"

#include <sys/stat.h>

#include <optional>
#include <utility>
#include <vector>

#include "engine/cp1252.h"
#include "engine/lineas.h"

namespace zuk {
namespace {

// Ties a section and key of the file to the field that holds its value, so writing the defaults
// and reading the file share one table.
struct Clave {
  const char* seccion;
  const char* nombre;
  std::string ConfiguracionServicios::*campo;
};

// Keys of one section must stay adjacent: porDefecto writes a header whenever the section changes,
// so a scattered section would get its header twice.
const std::vector<Clave>& claves() {
  using C = ConfiguracionServicios;
  static const std::vector<Clave> k = {
      {"busqueda", "servidor", &C::buscador},
      {"busqueda", "puerto", &C::puertoBusqueda},
      {"actualizacion", "servidor", &C::servidorActualizacion},
      {"actualizacion", "puerto", &C::puertoVersion},
      {"actualizacion", "fichero", &C::ficheroVersion},
      {"autor", "pagina", &C::paginaAutor},
      {"autor", "anuncio", &C::paginaAnuncio},
      {"autor", "producto", &C::paginaProducto},
      {"autor", "contacto", &C::contacto},
      {"envio", "servidor", &C::servidorCorreo},
      {"envio", "puerto", &C::puertoCorreo},
      {"envio", "cifrado", &C::cifradoCorreo},
      {"envio", "recogida", &C::direccionRecogida},
      {"envio", "saludo", &C::identidadSaludo},
      {"correo", "destinatario", &C::destinatarioCorreoNuevo},
      {"correo", "puerto", &C::puertoBuzon},
      {"correo", "cifrado", &C::cifradoBuzon},
      {"red", "certificados", &C::certificados},
      {"red", "espera", &C::espera},
  };
  return k;
}

// Dropping "\r" as well lets a file with CR LF ends give the same values. Text made only of blanks
// becomes empty.
std::string recorta(std::string s) {
  const auto inicio = s.find_first_not_of(" \t\r");
  if (inicio == std::string::npos) return {};
  const auto fin = s.find_last_not_of(" \t\r");
  return s.substr(inicio, fin - inicio + 1);
}

// The values come from a default-constructed ConfiguracionServicios, so the written file follows
// the initialisers in the header. An empty default, such as certificados, is written as a key with
// nothing after "=".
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

// A whole decimal number from 1 to tope, or nothing.
std::optional<unsigned long> numero(const std::string& valor, unsigned long tope) {
  // Nine digits at most fit an unsigned long, so std::stoul cannot throw here; signs, blanks and
  // decimals are refused too.
  if (valor.empty() || valor.size() > 9 ||
      valor.find_first_not_of("0123456789") != std::string::npos)
    return std::nullopt;
  const unsigned long n = std::stoul(valor);
  if (n == 0 || n > tope) return std::nullopt;
  return n;
}

}  // namespace

// "0", "80a" and "70000" all give defecto; what passes is at most 65535, so the cast keeps it
// whole.
std::uint16_t ConfiguracionServicios::puerto(const std::string& valor, std::uint16_t defecto) {
  return static_cast<std::uint16_t>(numero(valor, 65535).value_or(defecto));
}

// The plain default doubles as "not chosen": with tls, 25 becomes 465 even when it was typed in,
// and so does an unusable value, while 2525 stays.
std::uint16_t ConfiguracionServicios::puertoCorreoCifrado(const std::string& valor,
                                                        std::uint16_t plano, std::uint16_t tls,
                                                        Cifrado c) {
  const std::uint16_t p = puerto(valor, plano);
  return c == Cifrado::tls && p == plano ? tls : p;
}

// The comparison is exact, so "TLS" in capitals gives starttls.
Cifrado ConfiguracionServicios::cifrado(const std::string& valor) {
  if (valor == "tls") return Cifrado::tls;
  if (valor == "ninguno") return Cifrado::ninguno;
  return Cifrado::starttls;
}

// Accepts 1 to 3600 seconds; "0" or "5000" gives 30.
std::chrono::milliseconds ConfiguracionServicios::limite() const {
  return std::chrono::seconds(numero(espera, 3600).value_or(30));
}

ConfiguracionServicios cargaServicios(const std::string& dir, std::string& error) {
  ConfiguracionServicios c;
  const std::string ruta = dir + "/servicios.conf";
  const auto lectura = leeFicheroEntero(ruta, kMaxServicios);
  if (!lectura.datos) {
    // Defaults are written only where nothing at all is: a link to nothing is left alone.
    struct stat st {};
    // lstat looks at the link itself, so a dangling link counts as present and is reported rather
    // than written through.
    if (::lstat(ruta.c_str(), &st) == 0) {
      // A non-zero rutaAjena takes precedence over the read error as the reason shown.
      const int ajena = rutaAjena(ruta);
      error = "No se puede leer " + desdeUtf8(ruta) + ": " +
              motivoError(ajena ? ajena : lectura.error) + "; uso los servicios por defecto.";
    } else if (!escribeFichero(ruta, porDefecto())) {
      error = "No se puede crear " + desdeUtf8(ruta) + "; uso los servicios por defecto.";
    }
    return c;
  }
  std::string seccion;
  for (auto linea : partirLineas(*lectura.datos)) {
    linea = recorta(linea);
    if (linea.empty() || linea[0] == '#' || linea[0] == ';') continue;
    // One character cannot be both brackets, so the line has at least two and size() - 2 cannot
    // wrap.
    if (linea.front() == '[' && linea.back() == ']') {
      seccion = recorta(linea.substr(1, linea.size() - 2));
      continue;
    }
    // Only the first "=" splits, so a value may hold others.
    const auto igual = linea.find('=');
    if (igual == std::string::npos) continue;
    const std::string nombre = recorta(linea.substr(0, igual));
    for (const auto& k : claves()) {
      // A repeated key takes its last value, and an empty value replaces the default. A key before
      // the first header matches no section.
      if (seccion == k.seccion && nombre == k.nombre) c.*k.campo = recorta(linea.substr(igual + 1));
    }
  }
  return c;
}

}  // namespace zuk
