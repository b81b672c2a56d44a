#pragma once
// The terminal conversation: after start-up the greeting, then one line of standard
// input at a time, handled exactly as a line typed in the main input box; every reply
// printed as its transcript line, flushed at once, so that another program can hold a
// conversation through pipes. End of input, Ctrl-C, SIGTERM and SIGHUP end it through
// the one shutdown.
#include <QObject>
#include <QSocketNotifier>
#include <QTimer>
#include <memory>
#include <string>

#include "services/sesion.h"

namespace zuk {

class Consola : public QObject {
 public:
  Consola(Sesion& sesion, bool traza);
  // Runs until the conversation ends; the session is shut down when it returns.
  int ejecuta();

 private:
  void leeEntrada();
  void despachaLineas(bool final);
  void termina();

  Sesion& sesion_;
  std::string pendiente_;
  std::unique_ptr<QSocketNotifier> entrada_;
  std::unique_ptr<QSocketNotifier> senales_;
  QTimer correo_;  // the periodic mail check, every 60 s
};

}  // namespace zuk
