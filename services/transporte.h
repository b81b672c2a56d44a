// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The narrow door from the network services to the network: a POP3 check, an SMTP send
// and a raw HTTP exchange. The front ends implement it (libcurl on a worker thread for
// the mail, non-blocking sockets for HTTP); tests implement it with a fake.
//
// Every outcome reaches its callback on the UI thread, as one event, never during the
// call that asked for it; a request carries copies of everything it needs, so a worker
// never reads the dialogue state.
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace zuk {

// How a mail connection is secured: the upgrade to TLS required (STLS, STARTTLS), TLS
// from the first byte, or plain text by the user's explicit choice.
enum class Cifrado { starttls, tls, ninguno };

// Who asked for a network operation: the user's order, or the program on its own.
enum class Origen { orden, periodica };

// One POP3 check: a copy of the account, taken when the check is asked for.
struct PeticionPop {
  std::string servidor;  // host name, Windows-1252 as typed
  std::uint16_t puerto = 110;
  std::string usuario, clave;
  Cifrado cifrado = Cifrado::starttls;
  std::string certificados;  // CA file for TLS; empty: the system's store
  std::chrono::milliseconds limite{30000};
};

// How a POP3 check ended. On `conectado`, mensajes and octetos are STAT's two numbers;
// `sinCifrado`: the connection could not be secured as asked, and no password was sent.
enum class FinPop { conectado, fallaConexion, fallo, servidorInvalido, autenticacion, sinCifrado };
struct ResultadoPop {
  FinPop fin = FinPop::fallo;
  long long mensajes = 0;
  long long octetos = 0;
};

// One mail to send, composed by the upload: headers as they go on the wire.
struct CorreoSaliente {
  std::string servidor;
  std::uint16_t puerto = 25;
  std::string saludo;     // the HELO/EHLO name
  std::string remitente;  // envelope sender
  std::string destinatario;
  std::string cabeceras;  // From, To, Reply-To, Subject, Date, X-Mailer; CR LF each
  std::string cuerpo;     // the body text, in the character set `juego`
  std::string juego;      // the body's character set label
  std::string adjunto;    // the attachment's bytes
  std::string nombreAdjunto;
  Cifrado cifrado = Cifrado::starttls;
  std::string certificados;
  std::chrono::milliseconds limite{30000};
};

// How a send ended: accepted, no connection to the mail host, a connection that could not
// be secured as asked (nothing was sent), or refused after connecting.
enum class FinEnvio { aceptado, fallaConexion, sinCifrado, fallo };

// One HTTP exchange: connect, send the request bytes as they are, then report what the
// server sends until it closes. Dropping the handle cancels it without further events.
struct PeticionHttp {
  std::string servidor;
  std::uint16_t puerto = 80;
  std::string bytes;
  std::chrono::milliseconds limite{30000};  // no end within this: an error
};
struct OyenteHttp {
  std::function<void(const std::string&)> alLeer;  // a chunk has arrived
  std::function<void()> alCerrar;                  // the peer closed after its answer
  std::function<void()> alError;                   // refused, unreachable, broken, late
};
class ConexionHttp {
 public:
  virtual ~ConexionHttp() = default;
};

class Transporte {
 public:
  virtual ~Transporte() = default;
  virtual void compruebaPop(PeticionPop cuenta, std::function<void(ResultadoPop)> alTerminar) = 0;
  virtual void envia(CorreoSaliente correo, std::function<void(FinEnvio)> alTerminar) = 0;
  virtual std::unique_ptr<ConexionHttp> pide(PeticionHttp peticion, OyenteHttp oyente) = 0;
};

}  // namespace zuk
