// SPDX-License-Identifier: GPL-3.0-or-later
// The dispatcher's branches and the three input paths, on a whole session.
#include "dialogue/despachador.h"

#include <gtest/gtest.h>

#include "engine/lineas.h"
#include "tests/apoyo/sesion_prueba.h"

namespace zuk {
namespace {

using prueba::SesionPrueba;
using prueba::w;

// A log that cannot be read counts as empty text here, so a test that indexes from the end of the
// list must check its size first.
std::vector<std::string> log(const SesionPrueba& s) {
  return partirLineas(leeFichero(s.dir.fichero("log.zuk")).value_or(""));
}

// Case and an acute accent do not matter, but everything else on the line does: "vexó" enters the
// mode, while "vexo " with one trailing space is an ordinary line.
TEST(Despachador, ThePersonasNameAloneEntersCommandMode) {
  const struct {
    const char* linea;
    bool orden;
  } casos[] = {{"Vexo", true},   {"VEXO", true},       {"vexó", true},
               {"vexo ", false}, {"vexo hola", false}, {"hola vexo", false}};
  for (const auto& c : casos) {
    // Command mode outlasts the line that switches it on, so a session shared between rows would
    // carry it from "Vexo" into the rows that expect false.
    SesionPrueba s;
    const auto r = s.di(c.linea);
    EXPECT_EQ(s.nucleo->despachador.modoorden(), c.orden) << c.linea;
    if (c.orden) {
      EXPECT_EQ(s.plataforma.estado, "Atento...");
      ASSERT_EQ(r.size(), 1u);
    }
  }
}

// The mode lasts for one line other than the name, whether or not that line is a known command.
// "me llamo ana" goes to the interpreter here and not to name capture, which is why it comes back
// as an unknown command.
TEST(Despachador, InCommandModeTheNextLineIsTheCommand) {
  SesionPrueba s;
  s.di("vexo");
  s.di("vexo");  // the name again keeps the mode
  EXPECT_TRUE(s.nucleo->despachador.modoorden());
  EXPECT_EQ(s.di("me llamo ana"), (std::vector<std::string>{"no reconozco esa orden..."}));
  EXPECT_FALSE(s.nucleo->despachador.modoorden());
  EXPECT_EQ(s.plataforma.estado, "Preparado");
  // The unknown command above used up the mode, so the name has to be said again before "salir"
  // can count as a command.
  s.di("vexo");
  s.di("salir");
  EXPECT_EQ(s.plataforma.cierres, 1);
}

// A search takes three lines: the name, the command that sets the search mode, and then the words
// themselves.
TEST(Despachador, SearchWordsReachTheSearchJoinedByPlus) {
  SesionPrueba s;
  s.di("vexo");
  s.di("busca algo");
  EXPECT_EQ(s.nucleo->busqueda.modo, ModoBusqueda::google);
  EXPECT_EQ(s.di("gatos siameses"), (std::vector<std::string>{"buscando..."}));
  ASSERT_EQ(s.transporte.http.size(), 2u);  // the update check of start-up, then the search
  // A plus sign goes before each word and one more after the last, so "gatos siameses" becomes
  // "+gatos+siameses+". Calling rfind with position 0 makes this a test of the request's
  // beginning, leaving the rest of it free.
  EXPECT_EQ(s.transporte.http[1].peticion.bytes.rfind("GET /search?hl=es&q=+gatos+siameses+&", 0),
            0u);
}

TEST(Despachador, NameCaptureAndTheUsersNameInALine) {
  SesionPrueba s;
  // "al" gets a reply but is not taken as a name, so the default "Usuario" must survive it. "Ana"
  // is taken, and is kept in lower case.
  EXPECT_EQ(s.di("me llamo al"), (std::vector<std::string>{"bonito nombre..."}));
  EXPECT_EQ(s.nucleo->ajustes.nombres.nombreusuario, "Usuario");
  EXPECT_EQ(s.di("Me llamo Ana"), (std::vector<std::string>{"lo apunto ana"}));
  EXPECT_EQ(s.nucleo->ajustes.nombres.nombreusuario, "ana");
  // A question about the name has the same words as a statement of it. Neither "como" nor an empty
  // name may replace the stored "ana".
  s.di("¿como me llamo?");
  EXPECT_EQ(s.nucleo->ajustes.nombres.nombreusuario, "ana");
  // The name is the one said after "me llamo", wherever it stands in the line.
  const struct {
    // The last row has nothing after "me llamo", so the word before it is taken: "Pedro me llamo"
    // gives "pedro". "como me llamo" has the same shape, which is why the question above is
    // checked as well.
    const char *linea, *nombre;
  } casos[] = {{"Muy bien, gracias. Me llamo Carmen", "carmen"},
               {"hola, mi nombre es Rosa", "rosa"},
               {"Pedro me llamo", "pedro"}};
  for (const auto& c : casos) {
    SesionPrueba otra;
    otra.di(c.linea);
    EXPECT_EQ(otra.nucleo->ajustes.nombres.nombreusuario, c.nombre) << c.linea;
  }
}

// The user's name in a line is answered without guessing whether the user is a man or
// a woman, and only where it stands as a word of its own.
TEST(Despachador, TheUsersNameInALineIsAskedAboutWithoutAGender) {
  // The name must match whatever its accent or case and with punctuation beside it, but not as the
  // beginning of a longer word such as "lucianita".
  const struct {
    const char* linea;
    bool hablaDeTi;
  } casos[] = {{"Lucía está cansada", true},
               {"¿lucia, estas ahi?", true},
               {"hola LUCIA", true},
               {"lucianita vino", false},
               {"la luciernaga brilla", false}};
  for (const auto& c : casos) {
    SesionPrueba s;
    EXPECT_EQ(s.di("me llamo Lucía"), (std::vector<std::string>{"lo apunto lucia"}));
    const auto r = s.di(c.linea);
    ASSERT_EQ(r.size(), 1u) << c.linea;
    // Comparing the two truth values checks both directions at once: the question must appear for
    // a mention and must not appear for the other rows.
    EXPECT_EQ(r[0] == w("¿hablas de ti?"), c.hablaDeTi) << c.linea << ": " << r[0];
    // "mismo" is the masculine form, so a reply with it would assume that the user is a man.
    EXPECT_EQ(r[0].find("mismo"), std::string::npos) << c.linea;
  }
  SesionPrueba ana;
  // "mañana" ends in "ana" right after the ñ. A word boundary test that took only a to z for
  // letters would see a separate word there and report a mention.
  ana.di("me llamo ana");
  EXPECT_NE(ana.di("hasta mañana"), std::vector<std::string>{w("¿hablas de ti?")})
      << "the name inside a longer word is no mention";
}

// Two sessions with the same seed, one told each line as written and the other the same
// line without its inverted signs or its quotes, say exactly the same: the signs choose
// neither the pattern nor the dispatcher's step.
TEST(Despachador, AStretchedWordIsAnsweredAsTheWordAndASearchKeepsItsLetters) {
  // Runs of a repeated letter are reduced before a line is matched, and this also reaches the name
  // that gets stored: "anaaa" must be answered just as "ana" is.
  const struct {
    const char* estirada;
    const char* normal;
  } casos[] = {{"holaaaa", "hola"},
               {"graciaaas!!", "gracias!!"},
               {"que significa casaaa?", "que significa casa?"},
               {"me llamo anaaa", "me llamo ana"}};
  for (const auto& c : casos) {
    SesionPrueba con, sin;
    EXPECT_EQ(con.di(c.estirada), sin.di(c.normal)) << c.estirada;
  }
  SesionPrueba s;
  s.di("vexo");
  s.di("busca algo");
  // Words for a search are sent as typed. Reducing the run here would turn "zzz" into a different
  // query.
  s.di("zzz top");
  ASSERT_EQ(s.transporte.http.size(), 2u);
  EXPECT_EQ(s.transporte.http[1].peticion.bytes.rfind("GET /search?hl=es&q=+zzz+top+&", 0), 0u);
}

TEST(Despachador, InvertedSignsAndQuotesDoNotChangeTheReply) {
  // Several rows also differ in accents and capitals, so they rely on those being levelled too. In
  // the row with "dijo" the quotation mark is all that parts two words, so it has to act as a
  // space: dropping it would join them into "dijoadios".
  const struct {
    const char* linea;
    const char* sinSignos;
  } casos[] = {
      {"¿Qué día es hoy?", "que dia es hoy?"},
      {"¿me dices la hora?", "me dices la hora?"},
      {"¡Dime la fecha!", "dime la fecha!"},
      {"hola, ¿qué tal?", "hola, que tal?"},
      {"¡hola!", "hola!"},
      {"¿Cómo te llamas?", "como te llamas?"},
      {"¿¿de verdad??", "de verdad??"},
      {"que significa \"empatia\"?", "que significa empatia?"},
      {"que es “amistad”", "que es amistad"},
      {"«casa» es una palabra", "casa es una palabra"},
      {"dijo\"adios\"", "dijo adios"},
  };
  for (const auto& c : casos) {
    SesionPrueba con, sin;
    const auto r = con.di(c.linea);
    ASSERT_EQ(r.size(), 1u) << c.linea;
    EXPECT_EQ(r, sin.di(c.sinSignos)) << c.linea;
    // Equality alone would also hold if both sessions gave the same unwanted reply, so this text
    // is ruled out separately.
    EXPECT_EQ(r[0].find("operaciones de usuario"), std::string::npos) << c.linea;
  }
  SesionPrueba s;
  EXPECT_EQ(s.di("¿Qué día es hoy?"),
            (std::vector<std::string>{"son las 10:20:30 del dia 22/12/26"}));
}

TEST(Despachador, TimeAndDateNeedTheWholeWord) {
  // Standing as a whole word is needed but is not enough. "ahora no" fails because "hora" is only
  // part of a word, while "llevo una hora esperando" has the whole word and still does not ask for
  // the time.
  const struct {
    const char* linea;
    bool hora;
  } casos[] = {{"que hora es", true},
               {"¿me dices la hora?", true},
               {"la fecha, por favor", true},
               {"¿Qué día es hoy?", true},
               {"ahora no", false},
               {"las horas pasan", false},
               {"fechas de examen", false},
               {"ya es hora de comer", false},
               {"hora?", true},
               {"llevo una hora esperando", false},
               {"la fecha de mi boda", false},
               {"q hora es??", true},
               {"disculpe la hora, pero no duermo", false},
               {"perdona la hora que es", false}};
  for (const auto& c : casos) {
    SesionPrueba s;
    const auto r = s.di(c.linea);
    ASSERT_EQ(r.size(), 1u) << c.linea;
    // Questions about the time and about the date share one sentence, fixed by the session's
    // clock. The other rows still get a reply, just not this one.
    EXPECT_EQ(r[0] == "son las 10:20:30 del dia 22/12/26", c.hora) << c.linea << ": " << r[0];
  }
}

// Only a line that reads as an explanation is kept as the word's meaning. A question, a
// refusal, or the user going on with their own news ends learning mode and is answered
// as any line would be, and the word stays unexplained.
TEST(Despachador, ALineThatIsNoExplanationIsAnsweredAsAnyOther) {
  for (const char* linea :
       {"¿y eso que es?", "no se, que es?", "? no", "ni idea", "no lo se",
        "me ha dejado mi novia y estoy fatal", "gracias", "hoy he ido al medico por la tos"}) {
    // The second session never enters learning mode and serves as the reference. Equal replies
    // show that leaving the mode adds nothing to the answer and does not change which one is
    // chosen.
    SesionPrueba s, sinEspera;
    auto& aprendizaje = s.nucleo->aprendizaje;
    aprendizaje.modoaprende = true;
    aprendizaje.claveaprende = "zorblax";
    const auto& conceptos = s.nucleo->conocimiento.datafrase2();
    // The end of the concepts column is noted before the line is said, so that a stored
    // explanation would show up as growth.
    const auto filas = conceptos.fin(kColConceptos);
    EXPECT_EQ(s.di(linea), sinEspera.di(linea)) << "answered as any line: " << linea;
    EXPECT_FALSE(aprendizaje.modoaprende) << linea;
    // The check is for a different word and not for an empty one, because answering the line may
    // itself leave another word there.
    EXPECT_NE(aprendizaje.claveaprende, "zorblax") << linea;
    EXPECT_EQ(conceptos.fin(kColConceptos), filas) << linea;
  }
}

TEST(Despachador, AnExplanationIsStoredAndFoundAgain) {
  // The meaning is stored as the persona would say it, with the person switched: "me gusta"
  // becomes "te gusta" and "estoy" becomes "estas". The expected texts also have a space at each
  // end.
  const struct {
    const char* explicacion;
    const char* dicha;  // as the persona says it back
  } casos[] = {
      {"es un bicho que me gusta", " es un bicho que te gusta "},
      {"un saludo", " un saludo "},
      {"dinero", " dinero "},
      {"cuando algo da verguenza ajena", " cuando algo da verguenza ajena "},
      {"el flurpo vive en marte y come piedras", " el flurpo vive en marte y come piedras "},
      {"significa que estoy contento", " significa que estas contento "},
  };
  for (const auto& c : casos) {
    SesionPrueba s;
    // Learning mode is set by hand, so the test does not depend on a line that would make the
    // persona ask about "flurpo".
    s.nucleo->aprendizaje.modoaprende = true;
    s.nucleo->aprendizaje.claveaprende = "flurpo";
    const auto r = s.di(c.explicacion);
    ASSERT_EQ(r.size(), 1u);
    EXPECT_FALSE(s.nucleo->aprendizaje.modoaprende);
    EXPECT_TRUE(s.nucleo->aprendizaje.claveaprende.empty());
    // With the mode over, saying the bare word looks it up, which shows that the explanation was
    // stored under that word.
    const auto otra = s.di("flurpo");
    ASSERT_EQ(otra.size(), 1u);
    EXPECT_EQ(otra[0], c.dicha) << c.explicacion;
  }
}

TEST(Despachador, InputPathsDifferInEchoStatisticsAndLog) {
  SesionPrueba s;
  // The echo and the log hold the line after normalising, so "HOLá" is looked for as "hola" below.
  // Of the two typed paths, only this one raises the statistics count: it stays at 1 after the
  // second.
  s.nucleo->despachador.txtentradaKeyPress(w("HOLá"));
  EXPECT_EQ(s.plataforma.estadisticas, 1);
  s.nucleo->despachador.txtentradaminKeyPress("buenas");
  EXPECT_EQ(s.plataforma.estadisticas, 1);
  s.nucleo->opciones.Entradaporportapapeles1 = true;
  s.plataforma.portapapeles = "desde el portapapeles";
  s.nucleo->despachador.TPortaTimer();
  // This is a reference to the live transcript, so its size below includes whatever the later tick
  // might add.
  const auto& t = s.nucleo->transcripcion.lineas();
  EXPECT_NE(std::find(t.begin(), t.end(), "Usuario > hola"), t.end());
  EXPECT_NE(std::find(t.begin(), t.end(), "Usuario > buenas"), t.end());
  EXPECT_NE(std::find(t.begin(), t.end(), "Usuario > desde el portapapeles"), t.end());
  const auto l = log(s);
  EXPECT_NE(std::find(l.begin(), l.end(), "hola"), l.end());
  EXPECT_NE(std::find(l.begin(), l.end(), "buenas"), l.end());
  EXPECT_EQ(std::find(l.begin(), l.end(), "desde el portapapeles"), l.end());
  // The reply replaced the clipboard's text, so the next tick takes nothing.
  const auto lineas = t.size();
  s.nucleo->despachador.TPortaTimer();
  EXPECT_EQ(t.size(), lineas);
}

TEST(Despachador, AClipboardTextThatGotNoReplyIsTakenAgain) {
  SesionPrueba s;
  s.nucleo->opciones.Entradaporportapapeles1 = true;
  // Without this file the engine gives no reply, so the clipboard keeps the user's text. Renaming
  // it lets the test bring it back later.
  std::filesystem::rename(s.dir.fichero("bot.qzml"), s.dir.fichero("otro"));
  s.plataforma.portapapeles = "hola";
  const auto& t = s.nucleo->transcripcion.lineas();
  const auto antes = t.size();
  s.nucleo->despachador.TPortaTimer();
  s.nucleo->despachador.TPortaTimer();
  EXPECT_EQ(t.size(), antes + 2);  // no reply: the same text is taken again
  std::filesystem::rename(s.dir.fichero("otro"), s.dir.fichero("bot.qzml"));
  s.nucleo->despachador.TPortaTimer();
  // Counting from the start: two failed ticks add one user line each, giving 2, and the successful
  // one adds a line and a reply, giving 4. The last tick finds the reply on the clipboard and adds
  // nothing.
  EXPECT_EQ(t.size(), antes + 4);  // the line and its reply, now on the clipboard
  EXPECT_EQ(s.plataforma.portapapeles, s.nucleo->salida.textoportapapeles());
  s.nucleo->despachador.TPortaTimer();
  EXPECT_EQ(t.size(), antes + 4);
}

TEST(Despachador, AnEngineFailureIsReportedAndTheNextLineWorks) {
  SesionPrueba s;
  std::filesystem::rename(s.dir.fichero("bot.qzml"), s.dir.fichero("otro"));
  EXPECT_TRUE(s.di("hola").empty());
  // The failure produces one error and no reply, and it does not end the session: once the file is
  // back, the same session answers "hola".
  ASSERT_EQ(s.plataforma.errores.size(), 1u);
  std::filesystem::rename(s.dir.fichero("otro"), s.dir.fichero("bot.qzml"));
  EXPECT_EQ(s.di("hola").size(), 1u);
}

TEST(Despachador, ALineTooLongIsRefusedWithAMessage) {
  SesionPrueba s;
  const auto r = s.di(std::string(3 * kMaxLinea, 'x'));
  ASSERT_EQ(r.size(), 1u);
  EXPECT_NE(r[0].find("demasiado largo"), std::string::npos);
  const auto l = log(s);
  // The size is unsigned, so with fewer than two lines the subtraction below would wrap round to a
  // huge index.
  ASSERT_GE(l.size(), 2u);
  // The user's line is next to last because the refusal is logged after it. Of the 3 * kMaxLinea
  // characters typed, only the first kMaxLinea are kept.
  EXPECT_EQ(l[l.size() - 2], std::string(kMaxLinea, 'x'));  // logged up to the limit
}

}  // namespace
}  // namespace zuk
