// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/red/motivo_socket.h"

namespace zuk {

// Turns Qt socket errors into fixed Spanish phrases, with no capital and no full stop, because the
// caller sets them inside a sentence of its own: a taken port makes escucha's message end in ": la
// dirección ya está en uso.".
std::string motivoSocket(QAbstractSocket::SocketError error) {
  using E = QAbstractSocket::SocketError;
  switch (error) {
    case E::ConnectionRefusedError:
      return "el otro extremo rechazó la conexión";
    case E::RemoteHostClosedError:
      return "el otro extremo cerró la conexión";
    case E::HostNotFoundError:
      return "no se encuentra el servidor";
    case E::SocketAccessError:
      return "permiso denegado";
    case E::SocketResourceError:
      return "no quedan recursos en el sistema";
    case E::SocketTimeoutError:
      return "se agotó el tiempo de espera";
    case E::NetworkError:
      return "error de la red";
    case E::AddressInUseError:
      return "la dirección ya está en uso";
    case E::SocketAddressNotAvailableError:
      return "la dirección no es de esta máquina";
    case E::UnsupportedSocketOperationError:
      return "el sistema no admite esta operación";
    case E::TemporaryError:
      return "error pasajero; prueba otra vez";
    // Errors without a phrase keep Qt's number, so they can still be told apart:
    // DatagramTooLargeError, 6, gives "error de conexión 6".
    default:
      return "error de conexión " + std::to_string(static_cast<int>(error));
  }
}

}  // namespace zuk
