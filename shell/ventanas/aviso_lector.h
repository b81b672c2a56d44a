// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What tells a screen reader each reply once, whole, as it is written: a hidden child
// of the window whose accessible role is Notification, given the text and shown again.
// The window's own display is left alone, however it types the reply out.
#include <QWidget>

namespace zuk {

class AvisoLector : public QWidget {
  Q_OBJECT
 public:
  explicit AvisoLector(QWidget* ventana);

  void anuncia(const QString& texto);
};

}  // namespace zuk
