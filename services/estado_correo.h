#pragma once
// The mail check's state: estadocorreo is set by the interpreter's mail command for the
// check it starts; correosesperando is the mail service's count last announced. The
// session resets both at start-up.
namespace zuk {

struct EstadoCorreo {
  bool estadocorreo = false;  // a mail check started by the mail command is running
  int correosesperando = 0;   // the mail count last announced
};

}  // namespace zuk
