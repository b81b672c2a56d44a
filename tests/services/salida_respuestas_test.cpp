// SPDX-License-Identifier: GPL-3.0-or-later
// The output writer: repeat guard, faces, clipboard, minimised output and its countdown,
// the typing effect and the log.
#include "dialogue/salida_respuestas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>

#include "engine/cp1252.h"
#include "engine/lineas.h"
#include "engine/normaliza.h"
#include "tests/apoyo/sesion_prueba.h"

namespace zuk {
namespace {

using prueba::SesionPrueba;

TEST(SalidaRespuestas, TheSameReplyTwiceIsReplacedAndLoggedAfterItsReplacement) {
  SesionPrueba s;
  auto& salida = s.nucleo->salida;
  // Takes whatever has been replied up to here, so that r below holds just the outcome of the two
  // writes.
  s.respuestas();
  salida.escribecad("Hola, AMIGO");
  // Differs from the first write only in case. Replies are compared once normalised, so this
  // counts as a repeat and another text takes its place.
  salida.escribecad("hola, amigo");
  const auto r = s.respuestas();
  ASSERT_EQ(r.size(), 2u);
  EXPECT_EQ(r[0], "hola, amigo");
  std::vector<std::string> cambia;
  for (const char* texto :
       {"Creo que ya he dicho eso. Sigo escuchando.", "Me estoy repitiendo, perdón. Aquí sigo.",
        "Diría lo mismo otra vez. ¿Hay algo más que contar?",
        "Eso ya lo he dicho. Cuando apetezca, seguimos.",
        "Me quedo sin palabras nuevas para eso. Sigo aquí, escuchando."}) {
    // The texts here are UTF-8 while the writer puts out normalised cp1252, so each candidate goes
    // through the same conversion before it is compared.
    cambia.push_back(normaliza(desdeUtf8(texto)));
  }
  // Which replacement comes out is left to chance, so any of the five will do.
  EXPECT_NE(std::find(cambia.begin(), cambia.end(), r[1]), cambia.end()) << r[1];
  const auto log = partirLineas(leeFichero(s.dir.fichero("log.zuk")).value_or(""));
  ASSERT_GE(log.size(), 2u);
  // The replacement is written by a nested escribecad, which logs its line with the name prefix
  // before the outer call gets to log the refused reply, bare. Hence the refused text comes last.
  EXPECT_EQ(log[log.size() - 2], "Vexo > " + r[1]);
  EXPECT_EQ(log.back(), "hola, amigo");
}

// A reply set whose every pick repeats the previous reply: the guard gives up after a
// bounded number of picks and writes the reply once, instead of recursing without end.
TEST(SalidaRespuestas, TheRepeatGuardStopsWhenEveryPickRepeats) {
  prueba::DirectorioTemporal dir;
  Nombres nombres;
  nombres.nombrebot = "Vexo";
  Opciones opciones;
  prueba::PlataformaGrabadora plataforma;
  Transcripcion transcripcion;
  Registro registro(dir.str(), plataforma);
  int picks = 0;
  std::unique_ptr<SalidaRespuestas> salida;
  // Captures the pointer by reference while it is still null. It is filled before the first write,
  // and the callback runs only from inside a write.
  const auto sacaLoMismo = [&](std::string_view conjunto) {
    EXPECT_EQ(conjunto, "[cambia.dat]");
    ++picks;
    salida->escribecad("otra vez lo mismo");
  };
  salida = std::make_unique<SalidaRespuestas>(nombres, opciones, plataforma.plataforma(),
                                              transcripcion, registro, sacaLoMismo);
  salida->escribecad("otra vez lo mismo");
  // The first write has no equal reply before it, so nothing is picked.
  ASSERT_EQ(picks, 0);
  salida->escribecad("otra vez lo mismo");
  // The second write is refused and picks, the pick writes the same text and is refused in turn,
  // and so on down 16 levels. The write made by the 16th pick is let through.
  EXPECT_EQ(picks, 16);
  EXPECT_EQ(transcripcion.lineas(),
            (std::vector<std::string>{"Vexo > otra vez lo mismo", "Vexo > otra vez lo mismo"}));
  const auto log = partirLineas(leeFichero(dir.fichero("log.zuk")).value_or(""));
  // One bare line for each of the 16 refused calls; the two prefixed lines are the first write and
  // the one finally let through.
  EXPECT_EQ(std::count(log.begin(), log.end(), "otra vez lo mismo"), 16);
  EXPECT_EQ(std::count(log.begin(), log.end(), "Vexo > otra vez lo mismo"), 2);
}

TEST(SalidaRespuestas, FacesFollowTheReplyTheLastTestedStaysInFront) {
  // Faces are listed in the order they are shown, not the order of the text, and the match ignores
  // case: XD and xd give the same face.
  const struct {
    const char* respuesta;
    std::vector<Cara> caras;
  } casos[] = {
      {"jaja XD", {Cara::xd}},
      {"vaya :( xd", {Cara::caraenfado, Cara::xd}},
      {"un palmeo", {Cara::carapalmeo}},
      {"nada", {}},
  };
  for (const auto& c : casos) {
    // A new session for each case, so that no earlier reply or face can influence the result.
    SesionPrueba s;
    s.plataforma.caras.clear();
    s.nucleo->salida.escribecad(c.respuesta);
    EXPECT_EQ(s.plataforma.caras, c.caras) << c.respuesta;
  }
}

TEST(SalidaRespuestas, ClipboardAndSpeechGetTheBareNormalisedReply) {
  SesionPrueba s;
  s.nucleo->opciones.Entradaporportapapeles1 = true;
  s.nucleo->opciones.Activarsntesisdevoz1 = true;
  // \xE9 is an accented e in cp1252. The clipboard and the voice get it without accent or
  // capitals, and without the "Vexo > " prefix.
  s.nucleo->salida.escribecad("Qu\xE9 TAL");
  EXPECT_EQ(s.plataforma.portapapeles, "que tal");
  EXPECT_EQ(s.nucleo->salida.textoportapapeles(), "que tal");
  ASSERT_FALSE(s.plataforma.hablado.empty());
  EXPECT_EQ(s.plataforma.hablado.back(), "que tal");
}

TEST(SalidaRespuestas, MinimisedOutputStaysUpByLength) {
  EXPECT_EQ(SalidaRespuestas::esperaPara(9), 1);
  EXPECT_EQ(SalidaRespuestas::esperaPara(11), 2);
  EXPECT_EQ(SalidaRespuestas::esperaPara(100), 2);
  EXPECT_EQ(SalidaRespuestas::esperaPara(200), 3);
  EXPECT_EQ(SalidaRespuestas::esperaPara(302), 5);

  SesionPrueba s;
  // In this state a reply also goes to the minimised output, which the checks below depend on.
  s.nucleo->salida.ponPlano("segundo");
  s.nucleo->salida.escribecad("hola");
  EXPECT_EQ(s.plataforma.salidaMinimizada, "Vexo > hola");
  EXPECT_TRUE(s.plataforma.minimizadaVisible);
  // The wait is worked out from the whole line, prefix included: "Vexo > hola" has 11 characters,
  // which gives 2.
  EXPECT_EQ(s.nucleo->salida.minimizada().esperasalida, 2);
  int ticks = 0;
  // The limit of 10 turns an output that stays up for good into a failed check instead of an
  // endless loop.
  while (s.plataforma.minimizadaVisible && ticks < 10) {
    s.nucleo->salida.tunoTimer();
    ++ticks;
  }
  EXPECT_EQ(ticks, 3);  // up between 2 and 3 seconds
  EXPECT_EQ(s.nucleo->salida.minimizada().esperasalida, -1);
  // 295 characters plus the 7 of the prefix make the 302 checked above, so the wait is 5.
  s.nucleo->salida.escribecad(std::string(295, 'a'));
  EXPECT_EQ(s.nucleo->salida.minimizada().esperasalida, 5);
}

TEST(SalidaRespuestas, EveryIdleTickShowsOneOfTheFourIdleFaces) {
  SesionPrueba s;
  s.plataforma.caras.clear();
  for (int i = 0; i < 200; ++i) {
    const int intervalo = s.nucleo->salida.timercarasTimer(s.aleatorio);
    EXPECT_GE(intervalo, 10000);
    EXPECT_LT(intervalo, 30000);
  }
  ASSERT_EQ(s.plataforma.caras.size(), 200u);
  std::map<Cara, int> vistas;
  for (Cara c : s.plataforma.caras) ++vistas[c];
  // Checked before the loop below, because operator[] on the map would add a missing face and hide
  // its absence.
  EXPECT_EQ(vistas.size(), 4u);
  for (Cara c : {Cara::cara1, Cara::cara2, Cara::cara3, Cara::cara4}) {
    // 200 ticks over four faces average 50 each; a floor of 20 leaves ample room for chance.
    EXPECT_GT(vistas[c], 20) << static_cast<int>(c);
  }
}

TEST(Transcripcion, TheLinesAreALiveViewOfTheOneText) {
  Transcripcion t;
  const auto& lineas = t.lineas();
  EXPECT_TRUE(lineas.empty());
  t.anadeLinea("uno");
  t.anadeLinea("con\rretorno");  // a CR inside a line stays inside it
  t.anadeLinea("");
  EXPECT_EQ(lineas.size(), 3u) << "the view follows the transcript";
  EXPECT_EQ(lineas[1], "con\rretorno");
  EXPECT_EQ(lineas.back(), "");
  EXPECT_EQ(lineas, (std::vector<std::string>{"uno", "con\rretorno", ""}));
  // Every line, the empty one too, ends in CR LF; a lone CR does not split a line.
  EXPECT_EQ(t.texto(), "uno\r\ncon\rretorno\r\n\r\n");
  EXPECT_EQ(t.pantalla(), " \r\n") << "nothing typed yet";
}

// Without a display only the most recent lines are kept: the memory stays bounded
// however long the conversation, and what was just written can still be read.
TEST(Transcripcion, WithoutADisplayOnlyTheTailIsKept) {
  Transcripcion t;
  t.conservaSoloLaCola();
  const std::string relleno(60, 'x');
  for (int i = 0; i < 100000; ++i) t.anadeLinea(std::to_string(i) + relleno);
  const auto lineas = t.lineas();
  // The count and the indices cover every line ever added, dropped ones included, so an index
  // keeps meaning the same line.
  EXPECT_EQ(lineas.size(), 100000u);
  EXPECT_EQ(lineas.back(), "99999" + relleno);
  // A late line takes 67 bytes (5 digits, 60 of padding, CR LF), so this one lies about 67000
  // bytes from the end, still inside the tail.
  EXPECT_EQ(lineas[99000], "99000" + relleno);
  EXPECT_EQ(lineas[0], "") << "dropped long ago";
  EXPECT_GE(t.texto().size(), Transcripcion::kCola);
  // The text may grow to about twice kCola; the extra 80 leaves room for one more line.
  EXPECT_LE(t.texto().size(), 2 * Transcripcion::kCola + 80);
  const std::vector<std::string> cola = lineas;
  EXPECT_EQ(cola.front(), *lineas.begin());
  EXPECT_EQ(cola.back(), lineas.back());
  EXPECT_FALSE(t.tmrescribeTimer()) << "nothing is typed out";
}

TEST(Transcripcion, TheDisplayTrailsOneCharacterPerTick) {
  Transcripcion t;
  t.anadeLinea("ab");
  t.anadeLinea("c");
  EXPECT_EQ(t.texto(), "ab\r\nc\r\n");
  std::string tecleado;
  while (const auto c = t.tmrescribeTimer()) {
    tecleado += *c;
    // Each tick hands over exactly the character it appended.
    EXPECT_EQ(t.pantalla().back(), *c);
  }
  // The display's own first line, then the transcript from its second character; the
  // final line break is not copied.
  EXPECT_EQ(t.pantalla(), " \r\nb\r\nc");
  EXPECT_EQ(tecleado, "b\r\nc");
  EXPECT_FALSE(t.tmrescribeTimer()) << "a caught-up display types nothing";
  t.anadeLinea("d");
  // With "d" added, the line break held back after "c" is no longer the final one, so typing
  // resumes with its CR.
  EXPECT_EQ(t.tmrescribeTimer(), std::optional<char>('\r'));
}

}  // namespace
}  // namespace zuk
