// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Settings of the outside services, kept in servicios.conf in the data directory (UTF-8,
// as read; the core converts what it uses): a
// small INI file written with defaults on first start and read at every start. Host
// names, addresses and paths are settings here, never part of the logic.
#include <chrono>
#include <cstdint>
#include <string>

#include "services/transporte.h"

namespace zuk {

struct ConfiguracionServicios {
  std::string buscador = "www.google.com";  // [busqueda] servidor
  std::string puertoBusqueda = "80";
  std::string servidorActualizacion = "actualizaciones.zuk.example";  // [actualizacion]
  std::string puertoVersion = "80";
  std::string ficheroVersion = "/zuk/version.txt";
  std::string paginaAutor = "http://www.zuk.example";  // [autor] pagina
  std::string paginaAnuncio = "http://www.zuk.example/anuncio.html";
  std::string paginaProducto = "http://www.zuk.example/zuk";  // the tray's "Ir a la web de Zuk"
  std::string contacto = "contacto@zuk.example";
  std::string servidorCorreo = "smtp.zuk.example";  // [envio] servidor
  std::string puertoCorreo = "25";
  std::string cifradoCorreo = "starttls";  // [envio] cifrado: starttls, tls or ninguno
  std::string direccionRecogida = "registros@zuk.example";
  std::string identidadSaludo = "zuk.example";
  std::string destinatarioCorreoNuevo = "destinatario@correo.example";  // [correo]
  std::string puertoBuzon = "110";  // the POP3 port; the host is the user's setting
  std::string cifradoBuzon = "starttls";  // [correo] cifrado
  std::string certificados;         // [red] CA file for TLS; empty: the system's store
  std::string espera = "30";        // seconds a server may take before it counts as gone

  // The settings as numbers; a value that is not one gives the default. With TLS from
  // the first byte, a mail port left at its plain default is TLS's own (465, 995).
  std::uint16_t puertoBuscador() const { return puerto(puertoBusqueda, 80); }
  std::uint16_t puertoActualizacion() const { return puerto(puertoVersion, 80); }
  std::uint16_t puertoEnvio() const { return puertoCorreoCifrado(puertoCorreo, 25, 465, envioCifrado()); }
  std::uint16_t puertoPop() const { return puertoCorreoCifrado(puertoBuzon, 110, 995, buzonCifrado()); }
  // "tls" and "ninguno" as written; anything else is the safe default, starttls.
  Cifrado envioCifrado() const { return cifrado(cifradoCorreo); }
  Cifrado buzonCifrado() const { return cifrado(cifradoBuzon); }
  std::chrono::milliseconds limite() const;

 private:
  static std::uint16_t puerto(const std::string& valor, std::uint16_t defecto);
  static std::uint16_t puertoCorreoCifrado(const std::string& valor, std::uint16_t plano,
                                          std::uint16_t tls, Cifrado c);
  static Cifrado cifrado(const std::string& valor);
};

// Reads dir/servicios.conf, writing it with the defaults first when it is missing. Keys
// it does not know are ignored; keys it lacks keep their defaults. error receives a
// Spanish sentence when the file could not be read or written.
ConfiguracionServicios cargaServicios(const std::string& dir, std::string& error);

}  // namespace zuk
