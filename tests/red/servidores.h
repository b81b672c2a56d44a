// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Real peers for the network tests, each on 127.0.0.1 on a free port, started and
// stopped by the test with bounded waits: Dovecot (POP3, plain or with STLS), aiosmtpd
// (SMTP, plain or with STARTTLS), lighttpd (HTTP), and a small server of our own for what
// the real ones will not do on demand (refuse, drop, never answer, answer slowly, garbage).
#include <sys/types.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "tests/apoyo/hijo.h"

namespace zuk::prueba {

// A port nothing listens on right now.
std::uint16_t puertoLibre();
// True once a connection to 127.0.0.1:puerto is accepted, within the limit.
bool esperaPuerto(std::uint16_t puerto, std::chrono::milliseconds limite);

// A directory for a peer that drops privileges: short (unix socket paths are short),
// readable by every user, removed with everything in it.
class DirectorioPar {
 public:
  DirectorioPar();
  ~DirectorioPar();
  DirectorioPar(const DirectorioPar&) = delete;
  DirectorioPar& operator=(const DirectorioPar&) = delete;
  const std::string& str() const { return ruta_; }
  std::string fichero(const std::string& nombre) const { return ruta_ + "/" + nombre; }

 private:
  std::string ruta_;
};

void escribe(const std::string& ruta, const std::string& bytes);
std::string lee(const std::string& ruta);

// A server program as a direct child in the foreground: SIGTERM and a bounded wait at
// the end, SIGKILL past it. Server programs are named by their full path: /usr/sbin is
// not on every PATH.
class ProcesoServidor {
 public:
  explicit ProcesoServidor(const std::vector<std::string>& args);

 private:
  Hijo hijo_;
};

// An EC test CA and a certificate for 127.0.0.1 and localhost signed by it, made by
// openssl: dir/ca.pem, dir/servidor.pem, dir/servidor.key.
bool hazCertificados(const std::string& dir);

// Dovecot serving one mailbox of user "ana", password "secreta".
class Dovecot {
 public:
  // With tls, STLS on puerto() and TLS from the first byte on puertoTls().
  explicit Dovecot(bool tls);
  std::uint16_t puerto() const { return puerto_; }
  std::uint16_t puertoTls() const { return puertoTls_; }
  const std::string& ca() const { return ca_; }
  bool listo() const { return listo_; }
  // Replaces the mailbox with these messages (each its headers and body, LF lines).
  void buzon(const std::vector<std::string>& mensajes);
  // STAT's answer as the server gives it to a plain client of our own ("+OK n m").
  std::string stat();

 private:
  DirectorioPar dir_;
  std::uint16_t puerto_;
  std::uint16_t puertoTls_ = 0;
  std::string ca_;
  std::unique_ptr<ProcesoServidor> proceso_;
  bool listo_ = false;
};

// aiosmtpd keeping every mail it receives as a file of its maildir.
class Aiosmtpd {
 public:
  explicit Aiosmtpd(bool tls);
  std::uint16_t puerto() const { return puerto_; }
  const std::string& ca() const { return ca_; }
  bool listo() const { return listo_; }
  std::vector<std::string> recibidos() const;  // paths of the stored mails
  const DirectorioPar& dir() const { return dir_; }

 private:
  DirectorioPar dir_;
  std::uint16_t puerto_;
  std::string ca_;
  std::unique_ptr<ProcesoServidor> proceso_;
  bool listo_ = false;
};

// lighttpd serving the files put under its document root.
class Lighttpd {
 public:
  Lighttpd();
  std::uint16_t puerto() const { return puerto_; }
  bool listo() const { return listo_; }
  void fichero(const std::string& ruta, const std::string& contenido);

 private:
  DirectorioPar dir_;
  std::uint16_t puerto_;
  std::unique_ptr<ProcesoServidor> proceso_;
  bool listo_ = false;
};

// A server of our own: every accepted connection is handed to `atiende` on the
// server's thread, which closes it afterwards. Stopping it ends a connection still held.
class ServidorPropio {
 public:
  using Atiende = std::function<void(int fd, const std::atomic<bool>& parada)>;
  explicit ServidorPropio(Atiende atiende);
  ~ServidorPropio();
  ServidorPropio(const ServidorPropio&) = delete;
  ServidorPropio& operator=(const ServidorPropio&) = delete;
  std::uint16_t puerto() const { return puerto_; }
  int conexiones() const { return conexiones_; }

 private:
  int escucha_ = -1;
  std::uint16_t puerto_ = 0;
  std::atomic<bool> parada_{false};
  std::atomic<int> conexiones_{0};
  std::thread hilo_;
};

// For the handlers of ServidorPropio: whole writes, and reads bounded in time.
void envia(int fd, const std::string& bytes);
// Reads until the text holds `fin` or the time is up; what was read.
std::string leeHasta(int fd, const std::string& fin, std::chrono::milliseconds limite,
                     const std::atomic<bool>& parada);
// Waits, in short steps so that a stopping server does not wait for it.
void duerme(std::chrono::milliseconds tiempo, const std::atomic<bool>& parada);

}  // namespace zuk::prueba
