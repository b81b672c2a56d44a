// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/ventanas/presentacion.h"

#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QSvgRenderer>

#include "shell/arte/arte.h"
#include "shell/ventanas/fuente_ventanas.h"

namespace zuk {
namespace {

constexpr QSize kTamano{329, 193};
const QRect kDibujo{0, 0, 329, 168};
const QRect kRotulo{0, 168, 329, 25};

// The panel drawn at the screen's pixel ratio, so the picture stays sharp at 200 %.
QPixmap panel(qreal proporcion) {
  QPixmap p(kTamano * proporcion);
  p.setDevicePixelRatio(proporcion);
  p.fill(Qt::white);
  QPainter pintor(&p);
  pintor.setRenderHint(QPainter::Antialiasing);
  const QString ruta = rutaArte(QStringLiteral("presentacion"));
  QSvgRenderer dibujo;
  if (QFile::exists(ruta) && dibujo.load(ruta)) {
    dibujo.setAspectRatioMode(Qt::KeepAspectRatio);
    dibujo.render(&pintor, kDibujo);
  }
  pintor.setFont(fuentePixeles(kFuenteVentanas, 11));
  pintor.setPen(kAzulMarino);
  pintor.drawText(kRotulo, Qt::AlignCenter, QStringLiteral("Zuk 2001 · despertando a Vexo..."));
  return p;
}

}  // namespace

TSplashForm::TSplashForm(QScreen* pantalla)
    : QSplashScreen(pantalla ? pantalla : QGuiApplication::primaryScreen(),
                    panel(pantalla ? pantalla->devicePixelRatio() : qApp->devicePixelRatio())) {
  setObjectName(QStringLiteral("TSplashForm"));
  setAttribute(Qt::WA_DeleteOnClose);
}

void TSplashForm::muestra() {
  if (const QScreen* s = screen()) move(s->geometry().center() - rect().center());
  show();
  repaint();
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

}  // namespace zuk
