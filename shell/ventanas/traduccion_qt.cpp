// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/ventanas/traduccion_qt.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace zuk {

bool cargaTraduccionQt() {
  const QLocale espanol(QLocale::Spanish, QLocale::Spain);
  QLocale::setDefault(espanol);
  auto* traductor = new QTranslator(QCoreApplication::instance());
  if (!traductor->load(espanol, QStringLiteral("qtbase"), QStringLiteral("_"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    delete traductor;
    return false;
  }
  return QCoreApplication::installTranslator(traductor);
}

}  // namespace zuk
