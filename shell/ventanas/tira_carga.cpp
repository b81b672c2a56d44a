// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/ventanas/tira_carga.h"

#include <QCoreApplication>

namespace zuk {
namespace {
constexpr QColor kAzulCielo{166, 202, 240};
}

TForm2::TForm2(QWidget* padre)
    : QWidget(padre, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
  setObjectName(QStringLiteral("TForm2"));
  setFixedSize(327, 16);
  setAutoFillBackground(true);
  QPalette p = palette();
  p.setColor(QPalette::Window, kAzulCielo);
  setPalette(p);

  pcarga_ = new QProgressBar(this);
  pcarga_->setObjectName(QStringLiteral("pcarga"));
  pcarga_->setAccessibleName(QStringLiteral("Cargando lo que sé"));
  pcarga_->setRange(0, 100);
  pcarga_->setValue(0);
  pcarga_->setTextVisible(false);
  pcarga_->setGeometry(3, 3, 321, 10);
  pcarga_->setStyleSheet(
      QStringLiteral("QProgressBar { border: 1px solid #000080; background: white; }"
                     "QProgressBar::chunk { background: #000080; }"));
}

void TForm2::muestraSobre(const QWidget& presentacion) {
  const QRect marco = presentacion.frameGeometry();
  move(marco.left() + (marco.width() - width()) / 2, marco.top() + marco.height());
  show();
  raise();
  repaint();
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void TForm2::avanza(int valor) {
  pcarga_->setValue(valor);
  if (valor < 100) {
    if (isVisible()) pcarga_->repaint();
    return;
  }
  hide();
  emit terminada();
}

}  // namespace zuk
