// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Why a socket failed, in Spanish: Qt's own texts are English and would break the
// sentence they end.
#include <QAbstractSocket>
#include <string>

namespace zuk {

// A short Spanish reason (UTF-8) for the error, "la dirección ya está en uso" and the like.
std::string motivoSocket(QAbstractSocket::SocketError error);

}  // namespace zuk
