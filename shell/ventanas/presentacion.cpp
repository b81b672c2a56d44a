// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/ventanas/presentacion.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

#include "shell/arte/arte.h"
#include "shell/ventanas/fuente_ventanas.h"

namespace zuk {
namespace {

constexpr QSize kTamano{329, 193};
const QRect kDibujo{QPoint(0, 0), kDibujoPresentacion};
const QRect kRotulo{0, 168, 329, 25};

// The panel drawn at the screen's pixel ratio, so the picture stays sharp at 200 %.
QPixmap panel(qreal proporcion) {
  QPixmap p(kTamano * proporcion);
  p.setDevicePixelRatio(proporcion);
  p.fill(Qt::white);
  QPainter pintor(&p);
  pintor.setRenderHint(QPainter::Antialiasing);
  // The picture has the shape of its place: drawn to fill it, it keeps its proportions.
  const QImage dibujo = arte::imagen(QStringLiteral("presentacion"), kDibujo.size(), proporcion);
  if (!dibujo.isNull()) pintor.drawImage(kDibujo, dibujo);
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
