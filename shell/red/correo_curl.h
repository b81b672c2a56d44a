// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The mail operations on libcurl, run to their end on the calling (worker) thread: a
// POP3 login and STAT, and one SMTP send. Both upgrade to TLS with STLS / STARTTLS when
// the server offers it and verify its certificate; a certificate that cannot be
// verified fails the operation, it never falls back to plain text.
#include <atomic>

#include "services/transporte.h"

namespace zuk {

// The account's host, user and password are Windows-1252; they reach the server as UTF-8.
ResultadoPop compruebaPopCurl(const PeticionPop& cuenta, const std::atomic<bool>& parada);
FinEnvio enviaCurl(const CorreoSaliente& correo, const std::atomic<bool>& parada);

}  // namespace zuk
