// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/red/escucha_remota.h"

#include <QHostAddress>
#include <QTcpSocket>
#include <QTimer>
#include <memory>

#include "shell/red/motivo_socket.h"

namespace zuk {

// Answers one-line requests over local TCP. escucha opens the port, atiende gives each accepted
// socket its own frame and handlers, and lee feeds arriving bytes to that frame until it is
// refused or complete. A complete line goes through entrada_ to the conversation, and the answer
// leaves on the same socket. It all runs from Qt signals, so an event loop must be running.
EscuchaRemota::EscuchaRemota(Conversacion& conversacion)
    : conversacion_(conversacion),
      entrada_([this](const std::string& linea) { return conversacion_.entradaRemota(linea); }) {
  QObject::connect(&servidor_, &QTcpServer::newConnection, this, [this] { atiende(); });
}

bool EscuchaRemota::escucha(std::uint16_t puerto, std::string& error) {
  if (!servidor_.listen(QHostAddress::LocalHost, puerto)) {
    error = "no puedo escuchar en 127.0.0.1:" + std::to_string(puerto) + ": " +
            motivoSocket(servidor_.serverError()) + ".";
    return false;
  }
  // Switched only once the port is bound: a failed listen leaves the conversation as it was.
  conversacion_.escuchaRemota();
  return true;
}

void EscuchaRemota::atiende() {
  // One newConnection signal may stand for several waiting connections, so the queue is drained
  // until it gives null.
  while (QTcpSocket* s = servidor_.nextPendingConnection()) {
    // The frame lives as long as its socket: the lambdas below share it.
    auto trama = std::make_shared<TramaRemota>();
    QObject::connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
    QObject::connect(s, &QTcpSocket::errorOccurred, s, [s] { s->abort(); });
    QObject::connect(s, &QTcpSocket::readyRead, s, [this, s, trama] { lee(s, *trama); });
    // Counted from acceptance and not restarted by data, so a peer that trickles bytes is still
    // cut off. With s as context, nothing fires once the socket is deleted.
    QTimer::singleShot(kEsperaTrama, s, [s] { s->abort(); });
  }
}

void EscuchaRemota::lee(QTcpSocket* s, TramaRemota& trama) {
  if (s->state() != QAbstractSocket::ConnectedState) return;
  const QByteArray datos = s->readAll();
  if (conversacion_.cerrada()) {
    s->abort();
    return;
  }
  switch (trama.recibe(std::string_view(datos.constData(), datos.size()))) {
    case TramaRemota::Estado::incompleta:
      return;
    case TramaRemota::Estado::rechazada:
      s->abort();
      return;
    case TramaRemota::Estado::completa: {
      // Whatever the peer sends after its line is not read: the answer closes it.
      QObject::disconnect(s, &QTcpSocket::readyRead, nullptr, nullptr);
      const std::string respuesta = entrada_.responde(trama);
      s->write(respuesta.data(), static_cast<qint64>(respuesta.size()));
      // write only queues the reply; this sends what is queued before closing, where abort would
      // discard it.
      s->disconnectFromHost();
      return;
    }
  }
}

}  // namespace zuk
