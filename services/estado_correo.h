// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The mail check's state, written by the mail check: estadocorreo while a check that the
// mail command asked for runs; correosesperando, the count last announced. The session
// resets both at start-up.
namespace zuk {

struct EstadoCorreo {
  bool estadocorreo = false;  // a mail check started by the mail command is running
  int correosesperando = 0;   // the mail count last announced
};

}  // namespace zuk
