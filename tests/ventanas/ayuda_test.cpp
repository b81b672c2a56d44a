// SPDX-License-Identifier: GPL-3.0-or-later
// The help window: the questions and answers, and the viewer of saved conversations.
#include <gtest/gtest.h>

#include <QPlainTextEdit>

#include "dialogue/ficheros_conversacion.h"
#include "engine/lineas.h"
#include "shell/ventanas/texto_qt.h"
#include "shell/ventanas/ventana_ayuda.h"
#include "tests/apoyo/directorio_temporal.h"
#include "tests/ventanas/impresion_qt.h"

namespace zuk {
namespace {

using prueba::w;

// Opens a fresh help window for each test and reads its two text panes by object name.
// Label15Click brings up the questions and answers, and abreCharla loads a saved conversation,
// giving back an empty string on success and a message on failure. Conversations are first written
// into the fixture's own temporary directory and then opened from there. The two ways in share one
// window, so each has to hide the other's pane and set its own caption.
struct Ayuda : testing::Test {
  QPlainTextEdit* panel(const char* nombre) {
    return ventana.findChild<QPlainTextEdit*>(QString::fromLatin1(nombre));
  }
  // The names of the panes that are visible, for one-visible-pane checks.
  QStringList visibles() {
    QStringList r;
    for (const char* n : {"txtayuda", "txtcharlas"}) {
      // isVisibleTo tells whether the pane would show if the window did, so the answer does not
      // depend on the window itself being open.
      if (panel(n)->isVisibleTo(&ventana)) r << QString::fromLatin1(n);
    }
    return r;
  }

  prueba::DirectorioTemporal dir;
  Tfrmayuda ventana;
};

TEST_F(Ayuda, StartsHiddenWithItsOwnCaptionSizeAndPlace) {
  EXPECT_FALSE(ventana.isVisible());
  EXPECT_EQ(ventana.windowTitle(), "Ayuda Zuk 2001");
  EXPECT_EQ(ventana.size(), QSize(423, 400));
  EXPECT_EQ(ventana.pos(), QPoint(242, 110));
  for (const char* n : {"txtayuda", "txtcharlas"}) {
    ASSERT_NE(panel(n), nullptr) << n;
    // Both panes fill the same rectangle, so one would cover the other if both were left visible.
    EXPECT_EQ(panel(n)->geometry(), QRect(8, 8, 409, 353)) << n;
    EXPECT_EQ(panel(n)->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn) << n;
  }
  EXPECT_TRUE(panel("txtayuda")->isReadOnly());
}

TEST_F(Ayuda, TheQuestionsAndAnswersOpenWithThePersonaAndAskEveryQuestion) {
  const QString texto = panel("txtayuda")->toPlainText();
  EXPECT_TRUE(texto.startsWith("Vexo responde.\n"));
  const QStringList preguntas = {"> ¿Que es Vexo?",
                                 "> ¿Es el programa inteligente?",
                                 "> ¿Hay que hablar de un modo especial con Vexo?",
                                 "> ¿Qué órdenes reconoce Vexo?",
                                 "> ¿Puedo colaborar en el proyecto?",
                                 "> ¿Puedo conseguir de algún modo el código de Vexo?"};
  // Each search begins where the previous question was found, which checks the order as well as
  // the presence. A missing question gives -1 and fails, but leaves the starting place alone, so
  // the remaining ones are still looked for.
  qsizetype desde = 0;
  for (const QString& p : preguntas) {
    const qsizetype en = texto.indexOf("\n" + p + "\n", desde);
    EXPECT_GT(en, desde) << p.toStdString() << " missing or out of order";
    if (en > 0) desde = en;
  }
  for (const char* ejemplo :
       {"ej. Mira el correo, tengo correo?...",
        "ej. Carga la página 'clave', ejecuta mi programa 'clave'...",
        "ej. Buscar web, buscame una página... ", "ej. Define abrazar, definicion de abrazar..."}) {
    EXPECT_TRUE(texto.contains(QString::fromUtf8(ejemplo))) << ejemplo;
  }
  for (const char* fichero : {"bot.qzml", "zuk.ini", "log.zuk", "servicios.conf", "dic.zuk"}) {
    EXPECT_TRUE(texto.contains(QLatin1String(fichero))) << fichero;
  }
}

TEST_F(Ayuda, HelpShowsOnlyItsPaneCaptionedFAQWhicheverPaneWasShown) {
  ventana.Label15Click();
  EXPECT_TRUE(ventana.isVisible());
  EXPECT_EQ(ventana.windowTitle(), "F.A.Q.");
  EXPECT_EQ(visibles(), QStringList{"txtayuda"});

  // The viewer comes up in between, so the second Label15Click starts from the other pane and the
  // other caption.
  guardaConversacion(dir.fichero("a.cnv"), {"Vexo > hola", "Usuario > que tal"});
  ASSERT_EQ(ventana.abreCharla(QString::fromStdString(dir.fichero("a.cnv"))), "");
  EXPECT_EQ(visibles(), QStringList{"txtcharlas"});
  ventana.Label15Click();
  EXPECT_EQ(ventana.windowTitle(), "F.A.Q.");
  EXPECT_EQ(visibles(), QStringList{"txtayuda"});
}

TEST_F(Ayuda, ASavedConversationReopensWithExactlyItsLines) {
  const std::vector<std::string> transcripcion = {w("#Inicio de la charla: 22/12/2026  7:10:00"),
                                                  "", w("Usuario > ¿qué tal, señor?"),
                                                  w("Vexo > muy bien, ¿y tú?")};
  const std::string ruta = dir.fichero("MiConversacion.cnv");
  ASSERT_EQ(guardaConversacion(ruta, transcripcion), "");

  EXPECT_EQ(ventana.abreCharla(QString::fromStdString(ruta)), "");
  EXPECT_TRUE(ventana.isVisible());
  EXPECT_EQ(ventana.windowTitle(), "Charla cargada");
  EXPECT_EQ(visibles(), QStringList{"txtcharlas"});
  // Four lines joined by three breaks: the empty second line stays as a blank one, and the last
  // reply is not lost although the viewer drops whatever follows a file's final line break.
  EXPECT_EQ(panel("txtcharlas")->toPlainText(),
            "#Inicio de la charla: 22/12/2026  7:10:00\n\nUsuario > ¿qué tal, señor?\n"
            "Vexo > muy bien, ¿y tú?");
}

TEST_F(Ayuda, TheViewerLeavesOutTheFilesLastLine) {
  // The viewer drops what comes after the last break: "uno\r\ndos\r\ntres" shows "uno\ndos", and
  // "hola", with no break at all, shows nothing. An empty file opens without an error.
  const struct {
    const char* nombre;
    std::string contenido;
    QString visto;
  } casos[] = {
      {"una linea sin salto", "hola", ""},
      {"tres lineas", "uno\r\ndos\r\ntres", "uno\ndos"},
      {"vacio", "", ""},
  };
  // The same window opens every case, so text left over from "tres lineas" would make the empty
  // file fail.
  for (const auto& c : casos) {
    const std::string ruta = dir.fichero("c.cnv");
    ASSERT_TRUE(escribeFichero(ruta, c.contenido));
    EXPECT_EQ(ventana.abreCharla(QString::fromStdString(ruta)), "") << c.nombre;
    EXPECT_EQ(panel("txtcharlas")->toPlainText(), c.visto) << c.nombre;
  }
}

TEST_F(Ayuda, AFileThatCannotBeReadIsReportedAndChangesNothing) {
  const std::string ruta = dir.fichero("a.cnv");
  ASSERT_EQ(guardaConversacion(ruta, {"Vexo > hola"}), "");
  ASSERT_EQ(ventana.abreCharla(QString::fromStdString(ruta)), "");
  // A good conversation is loaded and the window hidden first, so that a failed opening has both a
  // text to spoil and a window to bring up by mistake.
  ventana.hide();

  const QString error = ventana.abreCharla(QString::fromStdString(dir.fichero("no-esta.cnv")));
  EXPECT_FALSE(error.isEmpty());
  EXPECT_FALSE(ventana.isVisible());
  EXPECT_EQ(panel("txtcharlas")->toPlainText(), "Vexo > hola");
}

}  // namespace
}  // namespace zuk
