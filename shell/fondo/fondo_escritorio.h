// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The desktop wallpaper, set through the running desktop's own setting: GNOME's
// gsettings (the light and the dark picture), Xfce's xfconf-query (every monitor and
// workspace it keeps a picture for) and KDE Plasma's plasma-apply-wallpaperimage.
// Elsewhere nothing. Programs are started with argument lists, never through a shell,
// and their outcome is not waited for.
//
//   ponFondo(ruta) -> rutaFondo -> ordenesFondo -> QProcess::startDetached, one per order
#include <QObject>
#include <QString>
#include <QStringList>
#include <string_view>
#include <vector>

namespace zuk {

enum class TipoEscritorio { gnome, xfce, kde, otro };

// The desktop named by $XDG_CURRENT_DESKTOP (a list split at ":"), or else by
// $DESKTOP_SESSION.
TipoEscritorio escritorioDe(const QString& actual, const QString& sesion);
TipoEscritorio escritorioActual();

struct Orden {
  QString programa;
  QStringList argumentos;
  bool operator==(const Orden&) const = default;
};

// The absolute path of the picture a wallpaper row names (Windows-1252); a relative
// path lies in the data directory. Empty when the row names no file: the desktop is
// then left as it is, as a desktop does with a picture it cannot open.
QString rutaFondo(std::string_view fila, const QString& dirdatos);

// Xfce keeps one picture property per monitor and workspace: this lists them.
Orden ordenListaXfce();
// The orders that make the picture at ruta (absolute) the wallpaper; for Xfce,
// propiedadesXfce is what ordenListaXfce printed.
std::vector<Orden> ordenesFondo(TipoEscritorio escritorio, const QString& ruta,
                                const QString& propiedadesXfce = {});

class FondoEscritorio : public QObject {
 public:
  FondoEscritorio(TipoEscritorio escritorio, QString dirdatos);

  // Makes the picture the wallpaper row names the desktop's wallpaper.
  void ponFondo(std::string_view fila);

 private:
  void ponEnXfce(const QString& ruta);

  TipoEscritorio escritorio_;
  QString dirdatos_;
};

}  // namespace zuk
