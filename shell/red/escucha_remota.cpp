// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/red/escucha_remota.h"

#include <QHostAddress>
#include <QTcpSocket>

#include "shell/red/motivo_socket.h"

namespace zuk {

EscuchaRemota::EscuchaRemota(Sesion& sesion)
    : sesion_(sesion),
      entrada_([this](const std::string& linea) { return sesion_.entradaRemota(linea); }) {
  QObject::connect(&servidor_, &QTcpServer::newConnection, this, [this] { atiende(); });
}

bool EscuchaRemota::escucha(std::uint16_t puerto, std::string& error) {
  if (!servidor_.listen(QHostAddress::LocalHost, puerto)) {
    error = "no puedo escuchar en 127.0.0.1:" + std::to_string(puerto) + ": " +
            motivoSocket(servidor_.serverError()) + ".";
    return false;
  }
  sesion_.opciones().escuchaRemota = true;
  return true;
}

void EscuchaRemota::atiende() {
  while (QTcpSocket* s = servidor_.nextPendingConnection()) {
    QObject::connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
    QObject::connect(s, &QTcpSocket::errorOccurred, s, [s] { s->abort(); });
    QObject::connect(s, &QTcpSocket::readyRead, s, [this, s] {
      if (s->state() != QAbstractSocket::ConnectedState) return;
      const QByteArray datos = s->readAll();
      if (sesion_.cerrada()) {
        s->abort();
        return;
      }
      const auto respuesta = entrada_.recibe(std::string_view(datos.constData(), datos.size()));
      if (respuesta) s->write(respuesta->data(), static_cast<qint64>(respuesta->size()));
      s->disconnectFromHost();
    });
  }
}

}  // namespace zuk
