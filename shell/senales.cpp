#include "shell/senales.h"

#include <unistd.h>

#include <csignal>
#include <cstring>

namespace zuk {
namespace {

// Written once before it can be read by the handler, which only reads it.
char rutaDic[4096] = {};

void alSenalDeArranque(int) {
  if (rutaDic[0] != '\0') ::unlink(rutaDic);
  ::_exit(0);
}

}  // namespace

void protegeArranque() {
  struct sigaction sa {};
  sa.sa_handler = alSenalDeArranque;
  sigemptyset(&sa.sa_mask);
  for (int s : {SIGINT, SIGTERM, SIGHUP}) sigaction(s, &sa, nullptr);
}

void dicDelArranque(const std::string& ruta) {
  if (ruta.size() >= sizeof rutaDic) return;  // too long to hold: left for the next start
  // Blocked while the path is copied, so the handler never sees half of it.
  sigset_t todas, antes;
  sigfillset(&todas);
  sigprocmask(SIG_BLOCK, &todas, &antes);
  std::memcpy(rutaDic, ruta.c_str(), ruta.size() + 1);
  sigprocmask(SIG_SETMASK, &antes, nullptr);
}

}  // namespace zuk
