// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The ring round the hot spot that has the keyboard, drawn over a skinned window in
// the shape of the key painted under that hot spot (a round key, a pill, a tile), in the
// skin's own yellow and ink. Hot spots reach the keyboard only through Tab, so the ring
// shows only when the keyboard is in use.
#include <QHash>
#include <QRectF>
#include <QWidget>

namespace zuk {

class AnilloFoco : public QWidget {
 public:
  explicit AnilloFoco(QWidget* ventana);

  // The key drawn under that hot spot: its outline in the window and its corners' radius.
  void ponForma(QWidget* zona, QRectF tecla, qreal radio);

 protected:
  void paintEvent(QPaintEvent* evento) override;

 private:
  struct Forma {
    QRectF tecla;
    qreal radio = 0;
  };
  void sigue(QWidget* enfocado);

  QHash<QWidget*, Forma> formas_;
  Forma actual_;
};

}  // namespace zuk
