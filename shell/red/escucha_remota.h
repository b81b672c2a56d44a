// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The listening socket of the remote input path, on 127.0.0.1 only. Each read of a
// connection goes to the core's EntradaRemota; the reply, when a line was taken, is
// written back, and the connection is closed after every read.
#include <QObject>
#include <QTcpServer>
#include <cstdint>
#include <string>

#include "services/entrada_remota.h"
#include "services/sesion.h"

namespace zuk {

class EscuchaRemota : public QObject {
 public:
  explicit EscuchaRemota(Sesion& sesion);
  // Starts listening; false with a Spanish sentence in error when the port is taken.
  // While it listens, the session's modes follow the remote path's rules.
  bool escucha(std::uint16_t puerto, std::string& error);
  std::uint16_t puerto() const { return servidor_.serverPort(); }

 private:
  void atiende();

  Sesion& sesion_;
  EntradaRemota entrada_;
  QTcpServer servidor_;
};

}  // namespace zuk
