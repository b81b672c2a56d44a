// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The windows' fonts, named as the windows were designed ("MS Sans Serif", "Verdana")
// and sized in pixels; fontconfig stands in the nearest installed sans serif family.
#include <QColor>
#include <QFont>
#include <QString>

namespace zuk {

inline const QString kFuenteVentanas = QStringLiteral("MS Sans Serif");
inline constexpr QColor kAzulMarino{0, 0, 128};

QFont fuentePixeles(const QString& familia, int pixeles, bool negrita = true);

}  // namespace zuk
