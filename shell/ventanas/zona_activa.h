// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A hot spot of a skinned window: a transparent button over the picture, with a
// tool-tip hint, that acts when clicked (pressed and released inside it with the left
// button), when its Alt+letter is pressed, or, once Tab has reached it, with Space or
// Enter. A screen reader sees a button named by the hint, with a press action. It draws
// nothing but its text, if it has one: the window's AnilloFoco rings it while it has the
// keyboard.
#include <QAbstractButton>
#include <functional>

namespace zuk {

class ZonaActiva : public QAbstractButton {
 public:
  // pista: the hint, which is also its name for a screen reader; tecla: the letter that
  // presses it with Alt (shown in the hint), none when null.
  ZonaActiva(const QString& nombre, QRect lugar, const QString& pista, QWidget* padre,
             QChar tecla = {});

  void alPulsar(std::function<void()> accion) { accion_ = std::move(accion); }
  // The text drawn on it; unlike setText, keeps its Alt+letter.
  void ponTexto(const QString& texto);

 protected:
  bool event(QEvent* evento) override;
  void keyPressEvent(QKeyEvent* evento) override;
  void paintEvent(QPaintEvent* evento) override;

 private:
  std::function<void()> accion_;
};

}  // namespace zuk
