// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/senales.h"

#include <fcntl.h>
#include <unistd.h>

#include <csignal>
#include <cstring>

namespace zuk {
namespace {

constexpr int kSenales[] = {SIGINT, SIGTERM, SIGHUP};

// Written once before it can be read by the handler, which only reads it.
char rutaDic[4096] = {};

void alSenalDeArranque(int) {
  if (rutaDic[0] != '\0') ::unlink(rutaDic);
  ::_exit(0);
}

// Signals reach the event loop through this pipe, where handling them is safe.
int tuberia[2] = {-1, -1};

void alSenalDelBucle(int) {
  const char c = 's';
  [[maybe_unused]] const auto n = ::write(tuberia[1], &c, 1);
}

void instala(void (*manejador)(int)) {
  struct sigaction sa {};
  sa.sa_handler = manejador;
  sigemptyset(&sa.sa_mask);
  for (int s : kSenales) sigaction(s, &sa, nullptr);
}

}  // namespace

void protegeArranque() { instala(alSenalDeArranque); }

void dicDelArranque(const std::string& ruta) {
  if (ruta.size() >= sizeof rutaDic) return;  // too long to hold: left for the next start
  // Blocked while the path is copied, so the handler never sees half of it.
  sigset_t todas, antes;
  sigfillset(&todas);
  sigprocmask(SIG_BLOCK, &todas, &antes);
  std::memcpy(rutaDic, ruta.c_str(), ruta.size() + 1);
  sigprocmask(SIG_SETMASK, &antes, nullptr);
}

SenalesDelBucle::SenalesDelBucle(std::function<void()> alLlegar) : alLlegar_(std::move(alLlegar)) {
  if (::pipe2(tuberia, O_CLOEXEC | O_NONBLOCK) != 0) return;  // the start-up handlers stay
  aviso_ = std::make_unique<QSocketNotifier>(tuberia[0], QSocketNotifier::Read);
  QObject::connect(aviso_.get(), &QSocketNotifier::activated, this, [this] {
    char c[16];
    while (::read(tuberia[0], c, sizeof c) > 0) {
    }
    if (alLlegar_) alLlegar_();
  });
  instala(alSenalDelBucle);
}

SenalesDelBucle::~SenalesDelBucle() {
  if (!aviso_) return;
  instala(alSenalDeArranque);  // the way out from here on is as quick as the way in
  aviso_.reset();
  ::close(tuberia[0]);
  ::close(tuberia[1]);
  tuberia[0] = tuberia[1] = -1;
}

}  // namespace zuk
