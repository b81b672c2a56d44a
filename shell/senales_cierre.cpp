#include "shell/senales_cierre.h"

#include <unistd.h>

#include <csignal>

namespace zuk {
namespace {

// The handler only writes to a pipe, which is safe in a signal handler.
int tuberia[2] = {-1, -1};

void alRecibirSenal(int) {
  const char c = 's';
  [[maybe_unused]] const auto n = ::write(tuberia[1], &c, 1);
}

}  // namespace

SenalesCierre::SenalesCierre(std::function<void()> alRecibir) {
  std::signal(SIGPIPE, SIG_IGN);
  if (::pipe(tuberia) != 0) return;
  aviso_ = std::make_unique<QSocketNotifier>(tuberia[0], QSocketNotifier::Read);
  QObject::connect(aviso_.get(), &QSocketNotifier::activated, this,
                   [alRecibir = std::move(alRecibir)] {
                     char c = 0;
                     [[maybe_unused]] const auto n = ::read(tuberia[0], &c, 1);
                     alRecibir();
                   });
  struct sigaction sa {};
  sa.sa_handler = alRecibirSenal;
  sigemptyset(&sa.sa_mask);
  for (int s : {SIGINT, SIGTERM, SIGHUP}) sigaction(s, &sa, nullptr);
}

SenalesCierre::~SenalesCierre() {
  struct sigaction sa {};
  sa.sa_handler = SIG_DFL;
  sigemptyset(&sa.sa_mask);
  for (int s : {SIGINT, SIGTERM, SIGHUP}) sigaction(s, &sa, nullptr);
  aviso_.reset();
  for (int& fd : tuberia) {
    if (fd >= 0) ::close(fd);
    fd = -1;
  }
}

}  // namespace zuk
