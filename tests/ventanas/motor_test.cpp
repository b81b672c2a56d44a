// SPDX-License-Identifier: GPL-3.0-or-later
// The engine's test window: Ok and Enter drive the engine, Cod and Decod convert the
// pattern file, and every engine call of the session shows in the trace.
#include <gtest/gtest.h>

#include <QHeaderView>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <filesystem>

#include "engine/lineas.h"
#include "shell/ventanas/ventana_motor.h"
#include "tests/apoyo/sesion_prueba.h"
#include "tests/ventanas/impresion_qt.h"

namespace zuk {
namespace {

// Drives the engine's test window with keys and clicks, then looks at the trace table, the
// transcript and the pattern files on disk. A line in Edit1 goes to the session's engine, is
// copied to Memo1 and leaves a row in trazas whose first column names the step that answered. The
// window and the session share one nucleo, so lines said through s.di leave rows too when they
// reach the engine. Button2 writes botnc.qzml out of bot.qzml, Button3 goes the other way, and
// failures come out through the error signal.
struct Motor : testing::Test {
  template <typename T>
  T* hijo(const char* nombre) {
    // The result is null when either the name or the type differs, so a control that changes its
    // class is reported as missing.
    return ventana.findChild<T*>(QString::fromLatin1(nombre));
  }
  QLineEdit* Edit1() { return hijo<QLineEdit>("Edit1"); }
  QPlainTextEdit* Memo1() { return hijo<QPlainTextEdit>("Memo1"); }
  QTableWidget* trazas() { return hijo<QTableWidget>("trazas"); }
  QPushButton* boton(const char* nombre) { return hijo<QPushButton>(nombre); }
  QString ultimo(int columna) {
    const int n = trazas()->rowCount();
    // New calls go in at the bottom, so the last row is the latest. An empty table gives an empty
    // text instead of asking for row -1.
    return n ? trazas()->item(n - 1, columna)->text() : QString();
  }
  std::size_t lineasTranscripcion() { return s.nucleo->transcripcion.lineas().size(); }

  prueba::SesionPrueba s;
  // The window is bound to the session's nucleo, so s has to be declared first and is destroyed
  // last.
  VentanaMotor ventana{*s.nucleo};
};

TEST_F(Motor, HasItsCaptionAndControls) {
  EXPECT_EQ(ventana.objectName(), "TFormmotor");
  EXPECT_EQ(ventana.windowTitle(), "Formmotor");
  EXPECT_FALSE(ventana.isVisible());
  ASSERT_NE(Edit1(), nullptr);
  EXPECT_EQ(Edit1()->toolTip(), "escribe algo");
  ASSERT_NE(Memo1(), nullptr);
  ASSERT_NE(trazas(), nullptr);
  EXPECT_EQ(boton("Button1")->text(), "Ok");
  EXPECT_EQ(boton("Button3")->text(), "Cod");
  EXPECT_EQ(boton("Button2")->text(), "Decod");
}

TEST_F(Motor, EnterSendsTheLineToTheEngineAndTheReplyToTheTranscript) {
  ventana.show();
  const auto antes = lineasTranscripcion();
  QTest::keyClicks(Edit1(), "adios");
  QTest::keyClick(Edit1(), Qt::Key_Return);

  EXPECT_EQ(Edit1()->text(), "");
  EXPECT_EQ(Memo1()->toPlainText(), "adios");
  // The engine's reply reaches the transcript through the output writer; the user's
  // line does not, since the window calls the engine directly.
  ASSERT_EQ(lineasTranscripcion(), antes + 1);
  // Searching backwards from position 0 can match only at the very start, so this is a prefix
  // check; the wording of the reply is left open.
  EXPECT_EQ(s.nucleo->transcripcion.lineas().back().rfind("Vexo > ", 0), 0u);
  EXPECT_EQ(ultimo(0), "desped");
  EXPECT_EQ(ultimo(1), "");
}

TEST_F(Motor, OkTracesTheStepThatAnsweredEachLine) {
  const struct {
    const char* linea;
    const char* paso;
  } casos[] = {
      {"x", "unasolaletra"},   {"", "nohaescritonada"},           {"\"adios\"", "desped"},
      {"nos vemos", "desped"}, {"¿glorbatito?", "fallapregunta"},
  };
  for (const auto& c : casos) {
    Edit1()->setText(QString::fromUtf8(c.linea));
    QTest::mouseClick(boton("Button1"), Qt::LeftButton);
    EXPECT_EQ(ultimo(0), c.paso) << c.linea;
  }
  // One row per click, the empty line included: it reaches the engine like the others and also
  // leaves a blank line in Memo1.
  EXPECT_EQ(trazas()->rowCount(), int(std::size(casos)));
  EXPECT_EQ(Memo1()->toPlainText(), QString::fromUtf8("x\n\n\"adios\"\nnos vemos\n¿glorbatito?"));
}

TEST_F(Motor, TheTraceKeepsOnlyTheLatestCalls) {
  for (int i = 0; i < VentanaMotor::kMaxTrazas + 5; ++i) {
    // The last i is kMaxTrazas + 4, so the final line is "adios" only while kMaxTrazas is even.
    // With an odd limit the two steps expected below would change places.
    Edit1()->setText(i % 2 ? QStringLiteral("x") : QStringLiteral("adios"));
    QTest::keyClick(Edit1(), Qt::Key_Return);
  }
  ASSERT_EQ(trazas()->rowCount(), VentanaMotor::kMaxTrazas);
  // The last call is the last row and the one before it the row above: the oldest went.
  EXPECT_EQ(ultimo(0), "desped");
  EXPECT_EQ(trazas()->item(VentanaMotor::kMaxTrazas - 2, 0)->text(), "unasolaletra");
}

TEST_F(Motor, LinesOfTheMainWindowAreTracedTooWithTheirDetail) {
  const int antes = trazas()->rowCount();
  s.di("que significa efimero");
  ASSERT_EQ(trazas()->rowCount(), antes + 1);
  EXPECT_FALSE(ultimo(0).isEmpty());
  s.di("me llamo ana");  // the dispatcher answers it itself: no engine call, no trace
  EXPECT_EQ(trazas()->rowCount(), antes + 1);
}

TEST_F(Motor, AMissingPatternFileIsReportedAndTracedAsAnError) {
  QSignalSpy error(&ventana, &VentanaMotor::error);
  // The file goes once the session is already up, so the error has to come from the engine call
  // itself. The failed call still leaves its row in the trace.
  std::filesystem::remove(s.dir.fichero("bot.qzml"));
  Edit1()->setText("hola");
  QTest::mouseClick(boton("Button1"), Qt::LeftButton);
  ASSERT_EQ(error.count(), 1);
  EXPECT_FALSE(error.at(0).at(0).toString().isEmpty());
  EXPECT_EQ(ultimo(0), "error");
}

TEST_F(Motor, DecodThenCodRoundTripsThePatternFile) {
  QSignalSpy error(&ventana, &VentanaMotor::error);
  const auto original = leeFichero(s.dir.fichero("bot.qzml"));
  ASSERT_TRUE(original);

  QTest::mouseClick(boton("Button2"), Qt::LeftButton);
  const auto plano = leeFichero(s.dir.fichero("botnc.qzml"));
  ASSERT_TRUE(plano);
  EXPECT_NE(plano->find("<Frases>"), std::string::npos);

  // With the original gone, the comparison below can succeed only if Cod has rebuilt the file from
  // botnc.qzml.
  std::filesystem::remove(s.dir.fichero("bot.qzml"));
  QTest::mouseClick(boton("Button3"), Qt::LeftButton);
  // leeFichero gives an empty optional for a file that is not there, which would not equal the
  // original either.
  EXPECT_EQ(leeFichero(s.dir.fichero("bot.qzml")), original);
  EXPECT_EQ(error.count(), 0);
}

TEST_F(Motor, CodWithoutAPlainPatternFileIsReported) {
  QSignalSpy error(&ventana, &VentanaMotor::error);
  const auto original = leeFichero(s.dir.fichero("bot.qzml"));
  // Decod has not run in this test, so the session's directory has no botnc.qzml to convert.
  QTest::mouseClick(boton("Button3"), Qt::LeftButton);
  EXPECT_EQ(error.count(), 1);
  // The failed conversion must leave the existing pattern file byte for byte as it was.
  EXPECT_EQ(leeFichero(s.dir.fichero("bot.qzml")), original);
}

}  // namespace
}  // namespace zuk
