// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/fecha_hora.h"

#include <QRegularExpression>

#include "engine/cp1252.h"

namespace zuk {
namespace {

// Spain's long time and short date, as a Spanish desktop shows them.
constexpr auto kHoraEspana = "H:mm:ss";
constexpr auto kFechaEspana = "dd/MM/yyyy";

// The format without its time zone field ("t" to "tttt"), with the blank or the
// brackets around it. Quoted literal text is left as it is.
QString sinZona(const QString& formato) {
  static const QRegularExpression zona(QStringLiteral("\\s*\\(?t+\\)?"));
  QString resultado;
  const QStringList partes = formato.split(QLatin1Char('\''));
  for (qsizetype i = 0; i < partes.size(); ++i) {
    if (i > 0) resultado += QLatin1Char('\'');
    resultado += i % 2 == 0 ? QString(partes[i]).remove(zona) : partes[i];
  }
  return resultado.trimmed();
}

}  // namespace

FechaHora::FechaHora(const QLocale& sistema) {
  if (sistema.language() == QLocale::Spanish) {
    locale_ = sistema;
    formatoHora_ = sinZona(sistema.timeFormat(QLocale::LongFormat));
    formatoFecha_ = sistema.dateFormat(QLocale::ShortFormat);
  } else {
    locale_ = QLocale(QLocale::Spanish, QLocale::Spain);
    formatoHora_ = QString::fromLatin1(kHoraEspana);
    formatoFecha_ = QString::fromLatin1(kFechaEspana);
  }
}

std::string FechaHora::horaLarga(QTime hora) const {
  return desdeUtf8(locale_.toString(hora, formatoHora_).toStdString());
}

std::string FechaHora::fechaCorta(QDate fecha) const {
  return desdeUtf8(locale_.toString(fecha, formatoFecha_).toStdString());
}

}  // namespace zuk
