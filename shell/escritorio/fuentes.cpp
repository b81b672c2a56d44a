// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/escritorio/fuentes.h"

#include <QFontDatabase>
#include <QFontInfo>

namespace zuk {
namespace {

const QString kComicSans = QStringLiteral("Comic Sans MS");
const QString kComicNeue = QStringLiteral("Comic Neue");

bool resuelveAComic(const QString& familia) {
  return QFontInfo(QFont(familia)).family().contains(QStringLiteral("Comic"), Qt::CaseInsensitive);
}

}  // namespace

void preparaFuentes() {
  if (resuelveAComic(kComicSans)) return;
  const QString dir = QStringLiteral("/usr/share/fonts/opentype/comic-neue/");
  for (const char* fichero : {"ComicNeue-Bold.otf", "ComicNeue-Regular.otf"}) {
    QFontDatabase::addApplicationFont(dir + QLatin1String(fichero));
  }
  QFont::insertSubstitution(kComicSans, kComicNeue);
}

QFont fuentePantalla() {
  QFont f(kComicSans);
  f.setPixelSize(12);
  f.setBold(true);
  return f;
}

}  // namespace zuk
