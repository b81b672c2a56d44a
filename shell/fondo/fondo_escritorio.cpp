// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/fondo/fondo_escritorio.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>

#include "engine/cp1252.h"

namespace zuk {
namespace {

const QString kGsettings = QStringLiteral("gsettings");
const QString kXfconf = QStringLiteral("xfconf-query");
const QString kCanalXfce = QStringLiteral("xfce4-desktop");
// The first monitor's first workspace, for an Xfce that keeps no picture yet.
const QString kPropiedadXfce = QStringLiteral("/backdrop/screen0/monitor0/workspace0/last-image");

TipoEscritorio escritorioDeNombre(const QString& nombre) {
  const QString n = nombre.trimmed().toLower();
  if (n == u"gnome" || n == u"gnome-classic" || n == u"ubuntu" || n == u"unity") {
    return TipoEscritorio::gnome;
  }
  if (n == u"xfce" || n == u"xfce4" || n == u"xubuntu") return TipoEscritorio::xfce;
  if (n == u"kde" || n == u"plasma" || n == u"plasmawayland") return TipoEscritorio::kde;
  return TipoEscritorio::otro;
}

Orden gsettings(const QString& clave, const QString& uri) {
  return {kGsettings, {"set", "org.gnome.desktop.background", clave, uri}};
}

}  // namespace

TipoEscritorio escritorioDe(const QString& actual, const QString& sesion) {
  for (const QString& nombre : actual.split(u':', Qt::SkipEmptyParts)) {
    const TipoEscritorio e = escritorioDeNombre(nombre);
    if (e != TipoEscritorio::otro) return e;
  }
  return escritorioDeNombre(sesion);
}

TipoEscritorio escritorioActual() {
  return escritorioDe(qEnvironmentVariable("XDG_CURRENT_DESKTOP"),
                      qEnvironmentVariable("DESKTOP_SESSION"));
}

QString rutaFondo(std::string_view fila, const QString& dirdatos) {
  const QString ruta = QFile::decodeName(QByteArray::fromStdString(aUtf8(fila)));
  if (ruta.isEmpty()) return {};
  const QFileInfo fichero(QDir(dirdatos), ruta);
  return fichero.isFile() ? fichero.absoluteFilePath() : QString();
}

Orden ordenListaXfce() { return {kXfconf, {"-c", kCanalXfce, "-l"}}; }

std::vector<Orden> ordenesFondo(TipoEscritorio escritorio, const QString& ruta,
                                const QString& propiedadesXfce) {
  switch (escritorio) {
    case TipoEscritorio::gnome: {
      const QString uri = QUrl::fromLocalFile(ruta).toString(QUrl::FullyEncoded);
      return {gsettings("picture-uri", uri), gsettings("picture-uri-dark", uri)};
    }
    case TipoEscritorio::xfce: {
      std::vector<Orden> ordenes;
      for (const QString& linea : propiedadesXfce.split(u'\n', Qt::SkipEmptyParts)) {
        const QString propiedad = linea.trimmed();
        if (propiedad.startsWith(u'/') && propiedad.endsWith(u"/last-image")) {
          ordenes.push_back({kXfconf, {"-c", kCanalXfce, "-p", propiedad, "-s", ruta}});
        }
      }
      if (ordenes.empty()) {
        ordenes.push_back(
            {kXfconf, {"-c", kCanalXfce, "-p", kPropiedadXfce, "-n", "-t", "string", "-s", ruta}});
      }
      return ordenes;
    }
    case TipoEscritorio::kde:
      return {{QStringLiteral("plasma-apply-wallpaperimage"), {ruta}}};
    case TipoEscritorio::otro:
      break;
  }
  return {};
}

FondoEscritorio::FondoEscritorio(TipoEscritorio escritorio, QString dirdatos)
    : escritorio_(escritorio), dirdatos_(std::move(dirdatos)) {}

void FondoEscritorio::ponFondo(std::string_view fila) {
  if (escritorio_ == TipoEscritorio::otro) return;
  const QString ruta = rutaFondo(fila, dirdatos_);
  if (ruta.isEmpty()) return;
  if (escritorio_ == TipoEscritorio::xfce) {
    ponEnXfce(ruta);
    return;
  }
  for (const Orden& o : ordenesFondo(escritorio_, ruta))
    QProcess::startDetached(o.programa, o.argumentos);
}

// The properties are listed first, without waiting: the orders follow once the list
// is in.
void FondoEscritorio::ponEnXfce(const QString& ruta) {
  auto* lista = new QProcess(this);
  const Orden o = ordenListaXfce();
  QObject::connect(lista, &QProcess::finished, this, [lista, ruta] {
    const QString propiedades = QString::fromUtf8(lista->readAllStandardOutput());
    for (const Orden& orden : ordenesFondo(TipoEscritorio::xfce, ruta, propiedades)) {
      QProcess::startDetached(orden.programa, orden.argumentos);
    }
    lista->deleteLater();
  });
  QObject::connect(lista, &QProcess::errorOccurred, this, [lista](QProcess::ProcessError e) {
    if (e == QProcess::FailedToStart) lista->deleteLater();
  });
  lista->start(o.programa, o.argumentos);
}

}  // namespace zuk
