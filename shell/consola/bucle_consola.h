// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The terminal conversation's loop: after start-up the greeting, then one line of standard
// input at a time, handled exactly as a line typed in the main input box; every reply
// printed as its transcript line, flushed at once, so that another program can hold a
// conversation through pipes. A line ends at LF, CR LF or a lone CR; however long a
// line without an end runs, the console keeps only as much of it as the dispatcher
// could take. End of input ends it once the outcomes still under way (a mail check, a
// search, an upload) have been said; Ctrl-C, SIGTERM and SIGHUP end it at once; all
// through the one shutdown.
#include <QObject>
#include <QSocketNotifier>
#include <QTimer>
#include <functional>
#include <memory>
#include <string>

#include "dialogue/lector_lineas.h"
#include "services/conversacion.h"
#include "services/sesion.h"
#include "shell/senales.h"

namespace zuk {

class BucleConsola : public QObject {
 public:
  // trasSaludo runs once start-up has greeted, before the first line is read. Both the
  // session and the conversation outlive the loop.
  BucleConsola(Sesion& sesion, Conversacion& conversacion, bool traza,
               std::function<void()> trasSaludo = {});
  // Runs until the conversation ends; the session is shut down when it returns. The
  // exit status: 0, or 1 when the settings and knowledge could not be saved.
  int ejecuta();

 private:
  void leeEntrada();
  void despacha(const std::vector<LectorLineas::Linea>& lineas);
  void termina();
  // At the end of input: ends once nothing is under way.
  void terminaAlAcabar();

  Sesion& sesion_;
  Conversacion& conversacion_;
  std::function<void()> trasSaludo_;
  // Input arrives in UTF-8, up to four bytes a character: room for one character more
  // than the dispatcher takes, so that a longer line is known to be too long.
  LectorLineas lector_{4 * (kMaxLinea + 1)};
  std::unique_ptr<QSocketNotifier> entrada_;
  std::unique_ptr<QSocketNotifier> vigia_;  // the files' watcher, read only when it speaks
  std::unique_ptr<SenalesDelBucle> senales_;
  QTimer correo_;  // the periodic mail check, every 60 s
  QTimer pendientes_;  // at the end of input, looks whether the outcomes have come
};

}  // namespace zuk
