// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The listening socket of the remote input path, on 127.0.0.1 only. Each connection
// keeps its own TramaRemota; once it holds a line, the line goes to the core's
// EntradaRemota, the reply is written back and the connection is closed. A connection
// that is refused (it speaks HTTP, or grows too long) is closed without a reply, and so
// is one that brings no complete line within kEsperaTrama.
#include <QObject>
#include <QTcpServer>
#include <chrono>
#include <cstdint>
#include <string>

#include "services/conversacion.h"
#include "services/entrada_remota.h"

class QTcpSocket;

namespace zuk {

inline constexpr std::chrono::milliseconds kEsperaTrama{10000};

class EscuchaRemota : public QObject {
 public:
  // The conversation must outlive the listener.
  explicit EscuchaRemota(Conversacion& conversacion);
  // Starts listening; false with a Spanish sentence in error when the port is taken.
  // While it listens, the conversation's modes follow the remote path's rules.
  bool escucha(std::uint16_t puerto, std::string& error);
  std::uint16_t puerto() const { return servidor_.serverPort(); }

 private:
  void atiende();
  void lee(QTcpSocket* s, TramaRemota& trama);

  Conversacion& conversacion_;
  EntradaRemota entrada_;
  QTcpServer servidor_;
};

}  // namespace zuk
