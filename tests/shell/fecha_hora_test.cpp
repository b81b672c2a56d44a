// SPDX-License-Identifier: GPL-3.0-or-later
// The time and date the persona tells: a Spanish locale's own formats, Spain's for any
// other locale, never English names, never the time zone.
#include "shell/fecha_hora.h"

#include <gtest/gtest.h>

#include <cctype>

namespace zuk {
namespace {

TEST(FechaHora, SpanishLocalesKeepTheirFormatsAnyOtherGetsSpains) {
  const struct {
    const char* locale;
    const char* hora;
    const char* fecha;
  } casos[] = {
      {"C", "6:03:41", "22/12/2026"},     {"en_US", "6:03:41", "22/12/2026"},
      {"de_DE", "6:03:41", "22/12/2026"}, {"ca_ES", "6:03:41", "22/12/2026"},
      {"es_ES", "6:03:41", "22/12/26"},   {"es_MX", "06:03:41", "22/12/26"},
      {"es_AR", "06:03:41", "22/12/26"},
  };
  for (const auto& c : casos) {
    const FechaHora f{QLocale(QString::fromLatin1(c.locale))};
    EXPECT_EQ(f.horaLarga(QTime(6, 3, 41)), c.hora) << c.locale;
    EXPECT_EQ(f.fechaCorta(QDate(2026, 12, 22)), c.fecha) << c.locale;
  }
}

TEST(FechaHora, AnAfternoonInALocaleWithATwelveHourClockIsSaidInSpanish) {
  const FechaHora f{QLocale(QStringLiteral("es_US"))};
  std::string hora = f.horaLarga(QTime(18, 3, 41));
  for (auto& ch : hora) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  // "p. m." with a no-break space (0xA0), not "PM", and no zone.
  EXPECT_EQ(hora, "6:03:41 p.\xA0m.") << hora;
}

}  // namespace
}  // namespace zuk
