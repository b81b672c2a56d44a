// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Signals, before and after the event loop runs.
//
// Until a front end takes them over, SIGINT, SIGTERM and SIGHUP end the program at once:
// start-up has learned nothing yet, so nothing is saved, and whatever was loaded is left
// as it was. The dictionary file, once this process holds the data directory, is
// removed on the way out; a temporary file of a write cut short is left for the next
// start to clear (limpiaTemporales).
//
// Once start-up is over, SenalesDelBucle takes them: each reaches the event loop through
// a pipe, where the front end ends the conversation through the one shutdown, which
// saves.
#include <QObject>
#include <QSocketNotifier>
#include <functional>
#include <memory>
#include <string>

namespace zuk {

// Installs the start-up handlers. Call it first thing in main.
void protegeArranque();

// From now on the dictionary file at ruta belongs to this process, which removes it if a
// signal ends the start-up. REQUIRES: the data directory is held (reservaDirectorio).
void dicDelArranque(const std::string& ruta);

// While it lives, SIGINT, SIGTERM and SIGHUP call alLlegar on the event loop. One at a
// time in a process. REQUIRES: start-up is over (the knowledge is loaded whole).
class SenalesDelBucle : public QObject {
 public:
  explicit SenalesDelBucle(std::function<void()> alLlegar);
  ~SenalesDelBucle() override;
  SenalesDelBucle(const SenalesDelBucle&) = delete;
  SenalesDelBucle& operator=(const SenalesDelBucle&) = delete;

 private:
  std::function<void()> alLlegar_;
  std::unique_ptr<QSocketNotifier> aviso_;
};

}  // namespace zuk
