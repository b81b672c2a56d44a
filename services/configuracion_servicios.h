#pragma once
// Settings of the outside services, kept in servicios.conf in the data directory (UTF-8,
// as read; the core converts what it uses): a
// small INI file written with defaults on first start and read at every start. Host
// names, addresses and paths are settings here, never part of the logic.
#include <string>

namespace zuk {

struct ConfiguracionServicios {
  std::string buscador = "www.google.com";             // [busqueda] servidor
  std::string servidorActualizacion = "actualizaciones.zuk.example";  // [actualizacion]
  std::string ficheroVersion = "/zuk/version.txt";
  std::string paginaAutor = "http://www.zuk.example";  // [autor] pagina
  std::string paginaAnuncio = "http://www.zuk.example/anuncio.html";
  std::string paginaProducto = "http://www.zuk.example/zuk";  // the tray's "Ir a la web de Zuk"
  std::string contacto = "contacto@zuk.example";
  std::string servidorCorreo = "smtp.zuk.example";      // [envio] servidor
  std::string direccionRecogida = "registros@zuk.example";
  std::string identidadSaludo = "zuk.example";
  std::string destinatarioCorreoNuevo = "destinatario@correo.example";  // [correo]
};

// Reads dir/servicios.conf, writing it with the defaults first when it is missing. Keys
// it does not know are ignored; keys it lacks keep their defaults. error receives a
// Spanish sentence when the file could not be read or written.
ConfiguracionServicios cargaServicios(const std::string& dir, std::string& error);

}  // namespace zuk
