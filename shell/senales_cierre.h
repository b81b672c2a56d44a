#pragma once
// SIGINT, SIGTERM and SIGHUP (Ctrl-C, the session's end, a closed terminal) delivered to
// the event loop, where ending the program through its one shutdown is safe: each
// arrives as a call of the function given. One object per process.
#include <QObject>
#include <QSocketNotifier>
#include <functional>
#include <memory>

namespace zuk {

class SenalesCierre : public QObject {
 public:
  explicit SenalesCierre(std::function<void()> alRecibir);
  ~SenalesCierre() override;

 private:
  std::unique_ptr<QSocketNotifier> aviso_;
};

}  // namespace zuk
