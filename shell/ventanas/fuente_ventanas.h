// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The windows' fonts, named as the windows were designed ("MS Sans Serif", "Verdana")
// and sized in pixels (fontconfig stands in the nearest installed sans serif family),
// and their colours.
#include <QColor>
#include <QFont>
#include <QPalette>
#include <QString>
#include <QWidget>

namespace zuk {

inline const QString kFuenteVentanas = QStringLiteral("MS Sans Serif");
inline constexpr QColor kAzulMarino{0, 0, 128};

QFont fuentePixeles(const QString& familia, int pixeles, bool negrita = true);

// The windows' navy where the background is light, as they are drawn; where it is dark
// (a high-contrast desktop), the desktop's link colour, which it chose to be read there.
QColor azulMarino(const QPalette& paleta);

// A window not covered by a picture takes the desktop's colours for text: white with
// black letters on a usual desktop, what a high-contrast desktop chose on one.
void coloresDelEscritorio(QWidget& ventana);

}  // namespace zuk
