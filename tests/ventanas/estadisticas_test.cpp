// SPDX-License-Identifier: GPL-3.0-or-later
// The statistics window over a real session: what each label shows after a few turns.
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>
#include <fstream>
#include <sstream>

#include "shell/ventanas/ventana_estadisticas.h"
#include "tests/apoyo/sesion_prueba.h"
#include "tests/ventanas/impresion_qt.h"

namespace zuk {
namespace {

// Talks to a real session and compares the labels of the statistics window with counts worked out
// from that same session. The window reads the session's knowledge directly, so no test hands it a
// number. A call to estadistica refreshes the knowledge counters, while muestra also recounts the
// experience from log.zuk and shows the window. Turns said after such a call are not expected in
// the labels until the next one.
struct Estadistica : testing::Test {
  QString valor(const char* nombre) {
    auto* l = ventana.findChild<QLabel*>(QString::fromLatin1(nombre));
    // A missing label gives a text that no expectation matches, so the test fails with a readable
    // message instead of following a null pointer.
    return l ? l->text() : QStringLiteral("(no label)");
  }
  // Lines of log.zuk after the first, counted here from the file itself.
  int lineasDelRegistroTrasLaPrimera() {
    std::ifstream f(s.dir.fichero("log.zuk"), std::ios::binary);
    std::stringstream ss;
    ss << f.rdbuf();
    const std::string t = ss.str();
    int saltos = 0;
    // Writing i + 1 < size keeps the unsigned arithmetic from wrapping round on an empty file.
    for (std::size_t i = 0; i + 1 < t.size(); ++i) saltos += (t[i] == '\r' && t[i + 1] == '\n');
    // A last line without a break still counts: "a\r\nb\r\nc" has two breaks and three lines, so
    // the result is 2. An empty or absent file gives 0, not -1.
    const bool ultimaSinSalto = !t.empty() && t.back() != '\n';
    const int lineas = saltos + (ultimaSinSalto ? 1 : 0);
    return lineas > 0 ? lineas - 1 : 0;
  }
  // Answers a learning question with an explanation, or counts the word as filed.
  // The word in a sentence: said alone it would always be asked about.
  void ensena(const std::string& palabra, int& aprendidas, int& archivadas) {
    const auto r = s.di(palabra + " suena raro");
    ASSERT_EQ(r.size(), 1u) << palabra;
    // The flag is read after the turn: if set, the reply was a question about the word, and it is
    // answered at once so that the next word begins a turn of its own.
    if (s.nucleo->aprendizaje.modoaprende) {
      s.di("una cosa que no conozco");
      ++aprendidas;
    } else {
      ++archivadas;
    }
  }

  // The session must stay declared before the window, whose initializer already uses its nucleo.
  prueba::SesionPrueba s;
  zuk::Test ventana{s.nucleo->conocimiento, QStringLiteral("http://www.zuk.example/")};
};

TEST_F(Estadistica, StartsWithZerosAndTheVersionCaption) {
  EXPECT_EQ(ventana.windowTitle(), "Estadísticas");
  EXPECT_TRUE(ventana.windowFlags().testFlag(Qt::Tool));
  EXPECT_EQ(ventana.palette().color(QPalette::Window), QColor(Qt::white));
  for (const char* n : {"lblexp", "lblconc", "lbladq", "lblpreg", "lblpal"}) {
    EXPECT_EQ(valor(n), "0") << n;
  }
  EXPECT_EQ(valor("Label1"), "Versión");
  EXPECT_EQ(valor("Label20"), "Enviar datos");
  EXPECT_EQ(valor("Label19"), "www.zuk.example");
}

TEST_F(Estadistica, AFreshSessionShowsTheBuiltInKnowledge) {
  ventana.estadistica();
  EXPECT_EQ(valor("lblconc"), "282");
  EXPECT_EQ(valor("lbladq"), "0");
  EXPECT_EQ(valor("lblpreg"), "1");
  EXPECT_EQ(valor("lblpal"), "0");
  EXPECT_EQ(valor("Label1"), "Versión: 1.1b6");
}

TEST_F(Estadistica, AfterAFewTurnsTheCountersFollowWhatWasLearnedAndFiled) {
  int aprendidas = 0, archivadas = 0;
  for (const char* p : {"zapirulo", "trombisco", "melandro", "quirofilo", "pantuflete", "garabuco",
                        "ostrimo", "velunda"}) {
    ensena(p, aprendidas, archivadas);
  }
  // Both outcomes have to occur at least once, or the sums below would prove nothing about one of
  // the counters.
  ASSERT_GT(aprendidas, 0) << "the seed gave no learning question; pick other words";
  ASSERT_GT(archivadas, 0);
  s.di("¿glorbatito?");  // nothing answers it: filed as an unanswered question

  ventana.estadistica();
  // If five of the eight words were learned, this would be 287, with 5 acquired and 3 filed. The
  // unanswered question takes lblpreg from its initial 1 to 2.
  EXPECT_EQ(valor("lblconc"), QString::number(282 + aprendidas));
  EXPECT_EQ(valor("lbladq"), QString::number(aprendidas));
  EXPECT_EQ(valor("lblpal"), QString::number(archivadas));
  EXPECT_EQ(valor("lblpreg"), "2");
}

TEST_F(Estadistica, TheExperienceIsCountedOnlyWhenTheWindowIsOpened) {
  s.di("hola");
  s.di("que tal estas");
  ventana.estadistica();
  EXPECT_EQ(valor("lblexp"), "0");

  ventana.muestra();
  EXPECT_TRUE(ventana.isVisible());
  const int esperado = lineasDelRegistroTrasLaPrimera();
  EXPECT_GE(esperado, 4);  // the greeting, two lines and two replies
  EXPECT_EQ(valor("lblexp"), QString::number(esperado));

  s.di("adios");
  // The log has grown by now, but estadistica leaves the experience as it was; only the next
  // muestra counts the file again.
  ventana.estadistica();
  EXPECT_EQ(valor("lblexp"), QString::number(esperado));
  ventana.muestra();
  EXPECT_EQ(valor("lblexp"), QString::number(lineasDelRegistroTrasLaPrimera()));
}

TEST_F(Estadistica, WithoutALogTheExperienceIsZeroAndTheRestIsFilled) {
  std::filesystem::remove(s.dir.fichero("log.zuk"));
  ventana.muestra();
  EXPECT_EQ(valor("lblexp"), "0");
  EXPECT_EQ(valor("lblconc"), "282");
}

TEST_F(Estadistica, TheLinksAskForTheMakersPageAndForTheUpload) {
  QSignalSpy abre(&ventana, &zuk::Test::abre);
  QSignalSpy envia(&ventana, &zuk::Test::enviaDatos);
  ventana.show();
  QTest::mouseClick(ventana.findChild<QLabel*>("Label19"), Qt::LeftButton);
  ASSERT_EQ(abre.count(), 1);
  // The signal carries the address exactly as given to the constructor, while the label shows it
  // without the scheme and the final slash.
  EXPECT_EQ(abre.at(0).at(0).toString(), "http://www.zuk.example/");
  EXPECT_EQ(envia.count(), 0);

  QTest::mouseClick(ventana.findChild<QLabel*>("Label20"), Qt::LeftButton);
  EXPECT_EQ(envia.count(), 1);
  EXPECT_EQ(abre.count(), 1);
}

}  // namespace
}  // namespace zuk
