// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The time and the date as the persona says them ("son las 6:03:41 del dia 22/12/2026"),
// for every front end: the process locale's long time and short date formats when it is
// a Spanish locale, Spain's otherwise, so that the persona never speaks English month
// names or "AM". The time zone is left out: the persona tells the time, not the zone.
#include <QDate>
#include <QLocale>
#include <QString>
#include <QTime>
#include <string>

namespace zuk {

class FechaHora {
 public:
  explicit FechaHora(const QLocale& sistema = QLocale::system());

  // Windows-1252, like every text of the core.
  std::string horaLarga(QTime hora) const;
  std::string fechaCorta(QDate fecha) const;
  std::string horaLarga() const { return horaLarga(QTime::currentTime()); }
  std::string fechaCorta() const { return fechaCorta(QDate::currentDate()); }

 private:
  QLocale locale_;
  QString formatoHora_, formatoFecha_;
};

}  // namespace zuk
