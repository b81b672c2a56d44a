// SPDX-License-Identifier: GPL-3.0-or-later
// The cascade and reply composition, on small pattern files in a temporary directory.
#include "engine/motor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "engine/lineas.h"
#include "tests/apoyo/directorio_temporal.h"
#include "tests/engine/propietario_grabador.h"

namespace zuk {
namespace {

using prueba::w;

// Every category holds one reply named after it, so a reply tells which one answered.
std::vector<std::string> patronesDePrueba() {
  // Each element is one line of the pattern file, in file order. The read-ahead test finds
  // "<m>Buenas a ti</m>" by its exact text and swaps it, so that element must keep its wording.
  std::vector<std::string> l = {"<Frases>"};
  for (const char* c :
       {"saludos", "nohaescritonada", "desped", "unasolaletra", "fallapregunta", "sino", "tema",
        "unnoalprincipio", "insultos", "nocomputa", "nocomputaserio", "nocomputausted",
        "fallapreguntaseriousted", "crisis", "despednoche", "despedserio"}) {
    // Four lines go in for each category. For "sino" they are "<c>sino</c>", "<lista>", "R-sino"
    // and "</lista>". The tests expect "r-sino", since replies come out in lower case.
    l.insert(l.end(),
             {std::string("<c>") + c + "</c>", "<lista>", std::string("R-") + c, "</lista>"});
  }
  // Several entries depend on their place or wording. "y tu nada" is the phrase that sinAnadido
  // strips. "* roto *" must stand before "* sigue roto *", because its template lacks both marks
  // and has to be the first one tried. The variables come in pairs, a name and then its value, so
  // minombre gives Vexo and bucle gives a text that contains [bucle] again.
  l.insert(l.end(), {"<c>habladealgo</c>",
                     "<lista>",
                     "y tu nada",
                     "</lista>",
                     "</Frases>",
                     "<AltaPrioridadI>",
                     "<p>*como te llamas*</p>",
                     "<m>Me llamo [minombre]</m>",
                     "</AltaPrioridadI>",
                     "<Interrogativos>",
                     "<p>*por que*</p>",
                     "<m>Porque sí;Porque no;Porque QUIZÁ</m>",
                     "<p>*¿de verdad*</p>",
                     "<m>De verdad de la buena</m>",
                     "</Interrogativos>",
                     "<Afirmativos>",
                     "<p>* musica *</p>",
                     "<m>Me encanta la música</m>",
                     "<p>*saluda*</p>",
                     "<m>hola [usuario]</m>",
                     "<p>*raro*</p>",
                     "<m>a [nadie] b [x</m>",
                     "<p>*vacio*</p>",
                     "<m>uno;;dos</m>",
                     "</Afirmativos>",
                     "<AltaPrioridad>",
                     "<p>*buenas*</p>",
                     "<m>Buenas a ti</m>",
                     "</AltaPrioridad>",
                     "<Verbos>",
                     "<p>* roto *</p>",
                     "<lista>",
                     "sin marcas[roto",
                     "</lista>",
                     "<p>* quiero *</p>",
                     "<lista>",
                     "por que <neg> quieres<suc>?[quiero",
                     "</lista>",
                     "<p>* sigue roto *</p>",
                     "<lista>",
                     "y por que <neg> sigue<suc>?[sigue",
                     "</lista>",
                     "<p>* se *</p>",
                     "<lista>",
                     "que <neg> sabes <suc>?[ se ",
                     "</lista>",
                     "</Verbos>",
                     "<Variables>",
                     "<v>minombre</v>",
                     "<v>Vexo</v>",
                     "<v>bucle</v>",
                     "<v>otra [bucle]</v>",
                     "</Variables>",
                     "<palabrasnosignificativas>",
                     "el",
                     "la",
                     "de",
                     "que",
                     "me",
                     "es",
                     "</palabrasnosignificativas>"});
  return l;
}

// Gives each test a temporary directory with both data files and an engine whose owner records
// what it is told instead of acting on it. GoogleTest builds a fresh fixture for every test, so
// learning state, recorded replies and the sequence of random draws never pass from one test to
// the next.
class MotorTest : public ::testing::Test {
 protected:
  // The engine is built before the files exist, because members are initialised ahead of the
  // constructor body. It is given the directory alone, and the files need to be there only by the
  // first turn.
  MotorTest()
      : aleatorio_(7), motor_(aprendizaje_, propietario_, aleatorio_, diccionario_, dir_.str()) {
    prueba::escribePatrones(dir_.fichero("bot.qzml"), patronesDePrueba());
    // The second "zurra" checks that the first of two equal headwords wins, and "abajo" has a
    // bracketed example that must not reach the reply. The keys "musica" and "cancion" have no
    // accents, so an accented question has to be folded to find them.
    prueba::escribeDiccionario(
        dir_.fichero("dic.zuk"),
        {{"abajo", "Hacia un lugar o dirección más bajos [vete a., a la calle]."},
         {"cancion", "Composición en verso que se canta."},
         {"zurra", "Paliza, azotaina."},
         {"zurra", "Segunda acepción que nunca se ve."},
         {"Biblia", "Libro sagrado."},
         {"casa", "Edificio donde se vive."},
         {"dormir", "Estar en reposo."},
         {"musica", "Arte de combinar los sonidos."},
         {"adios", "Palabra para despedirse."}});
  }

  // The one reply of a turn ("" when there was none) and its step.
  std::pair<std::string, std::string> turno(std::string_view linea,
                                            std::string_view usuario = "Ana") {
    // Replies pile up in the recorder, so they are cleared here to make front() this turn's own.
    // almacenadas and asimiladas are left alone, and a test that counts them over several turns
    // clears them itself. The checks are EXPECT because ASSERT cannot be used in a function that
    // returns a value.
    propietario_.salidas.clear();
    const auto r = motor_.Motor(linea, usuario);
    EXPECT_TRUE(r.ok()) << r.error;
    EXPECT_LE(propietario_.salidas.size(), 1u) << linea;
    return {propietario_.salidas.empty() ? "" : propietario_.salidas.front(), r.traza.paso};
  }

  // The reply without the phrase Imprime adds one time in six, for replies that end
  // without a full stop (the phrase takes the place of one).
  static std::string sinAnadido(std::string s) {
    // The longer ending has to be tried first. "buenas a ti, y tu nada" also ends with " y tu
    // nada", and cutting that would leave "buenas a ti," with its comma.
    for (const char* anadido : {", y tu nada", " y tu nada"}) {
      if (s.ends_with(anadido)) return s.substr(0, s.size() - std::string_view(anadido).size());
    }
    // An empty reply gets the phrase alone, without a space before it, so neither ending above
    // matches and it is turned back into "" here.
    return s == "y tu nada" ? "" : s;
  }
  // A turn's reply and step, taken again until the phrase is not added.
  std::pair<std::string, std::string> turnoSinAnadido(std::string_view linea) {
    // Taking the turn again repeats its side effects as well, such as words filed or learning mode
    // switched on. Tests that check exactly what was stored therefore call turno. At one time in
    // six, a hundred repeats all but rule out a phrase that is still there at the end.
    auto t = turno(linea);
    for (int i = 0; i < 100 && t.first.ends_with("y tu nada"); ++i) t = turno(linea);
    return t;
  }

  // The order of these members matters. They are initialised from top to bottom, and motor_ takes
  // the directory's path and the four objects between them, so it must stay last. Destruction runs
  // the other way, so the engine goes before anything it works on.
  prueba::DirectorioTemporal dir_;
  Aprendizaje aprendizaje_;
  prueba::PropietarioGrabador propietario_;
  // The fixed seed makes the counted draws in the tests below the same on every run.
  Aleatorio aleatorio_;
  Diccionario diccionario_;
  TFormmotor motor_;
};

// Each row runs on the same engine, one after another. An empty expected reply means that only the
// step is checked, as for "zurra?", whose sentence is drawn from four. The rows for Música and
// MÚSICA differ because lower-case ú is folded to u while capital Ú is not, so "* musica *" misses
// the second.
TEST_F(MotorTest, CascadeChoosesTheSourceOfTheReply) {
  propietario_.conceptos = {"movil"};
  const struct {
    std::string linea, respuesta, paso;
  } casos[] = {
      {"", "r-nohaescritonada", "nohaescritonada"},
      {"<iniciosesion>", "r-saludos", "saludos"},
      {"la \"musica\" te gusta?", "me encanta la musica", "Afirmativos"},
      {"¿la «música» te gusta?", "me encanta la musica", "Afirmativos"},
      {"adios ?", "r-desped", "desped"},
      {"ciao?", "r-desped", "desped"},
      {"me voy a dormir", "r-despednoche", "desped"},
      {"bueno, me voy", "r-desped", "desped"},
      {"este finde me voy de viaje", "", "nocomputa"},
      {"mañana me voy a la playa", "", "nocomputa"},
      {"arrivederciao", "r-desped", "desped"},
      {"?", "r-unasolaletra", "unasolaletra"},
      {"x", "r-unasolaletra", "unasolaletra"},
      {"¿Cómo te llamas?", "me llamo vexo", "AltaPrioridadI"},
      {"¿De verdad?", "de verdad de la buena", "Interrogativos"},
      {"y eso, ¿de verdad?", "de verdad de la buena", "Interrogativos"},
      {"de verdad?", "de verdad de la buena", "Interrogativos"},
      {"la musica te gusta?", "me encanta la musica", "Afirmativos"},
      {"me gusta la Música", "me encanta la musica", "Afirmativos"},
      {"me gusta la MÚSICA", "", "nocomputa"},
      {"buenas tardes", "buenas a ti", "AltaPrioridad"},
      {"yo no quiero ir al cine", "por que no quieres ir al cine?", "Verbos"},
      {"quiero ir al cine", "por que quieres ir al cine?", "Verbos"},
      {"noche de verano", "r-unnoalprincipio", "unnoalprincipio"},
      {"pues nada", "ya, ya veo...", "pues"},
      {"si, claro", "r-sino", "sino"},
      {"eres tonto", "r-insultos", "insultos"},
      {"el movil", "concepto de movil", "concepto"},
      {"que es el movil?", "concepto de movil", "concepto"},
      {"zurra?", "", "diccionario"},
      {"el de la", "tema propuesto", "sacatema"},
      {"es que?", "r-fallapregunta", "fallapregunta"},
  };
  for (const auto& c : casos) {
    // The line and the expected reply both go through w(), so accented text is compared in one
    // encoding.
    const auto [respuesta, paso] = turnoSinAnadido(w(c.linea));
    EXPECT_EQ(paso, c.paso) << c.linea;
    if (!c.respuesta.empty()) {
      EXPECT_EQ(respuesta, w(c.respuesta)) << c.linea;
    }
  }
}

// An echo gives back the user's first clause alone, or nothing at all: a template whose
// echo would not read as the user's words is passed over.
// "¿Y X?" asks for X's meaning right after a definition, and only then.
TEST_F(MotorTest, AndXAfterADefinitionAsksForXs) {
  // The order of these turns is the test. The first comes before any definition, so "y musica?"
  // must not reach the dictionary. Every later one follows a turn that did define a word, so "y la
  // casa grande?" is refused for asking about more than one word and not for lack of a definition
  // before it. The article in "y la casa?" does not count as a word asked about.
  EXPECT_NE(turno("y musica?").second, "diccionario");
  EXPECT_EQ(turno("que significa casa?").second, "diccionario");
  const auto [definicion, paso] = turno(w("¿Y \"música\"?"));
  EXPECT_EQ(paso, "diccionario");
  EXPECT_NE(definicion.find("arte de combinar los sonidos"), std::string::npos) << definicion;
  EXPECT_EQ(turno("y la casa?").second, "diccionario");
  EXPECT_NE(turno("y la casa grande?").second, "diccionario");
}

// A template is the reply, then "[" and the word at which the line is split. With "por que <neg>
// quieres<suc>?[quiero", the line "yo no quiero ir al cine." puts "no" in <neg> and " ir al cine"
// in <suc>. Only a "no" that belongs to the verb counts: "quiero dormir pero no puedo" and "no, no
// estoy mal. quiero ir al cine" both give an echo without it.
TEST_F(MotorTest, AnEchoIsTheUsersFirstClauseOrNone) {
  const struct {
    const char* linea;
    const char* eco;  // "" when no template may answer
  } casos[] = {
      {"quiero ir al cine, que hace frio. vamos", "por que quieres ir al cine?"},
      {"yo no quiero ir al cine.", "por que no quieres ir al cine?"},
      {"quiero salir y no paro de pensar en todo", "por que quieres salir?"},
      {"quiero dormir pero no puedo", "por que quieres dormir?"},
      {"quiero pizza o q", "por que quieres pizza?"},
      {"yo no se que hacer", "que no sabes que hacer?"},
      {"quiero comprar una casa grande con jardin cerca del mar", ""},
      {"yo se lo preparaba los domingos", ""},
      {"tengo un dolor que no se me quita", ""},
      {"casi no se mueve", ""},
      {"yo no se nadar", "que no sabes nadar?"},
      {"no, no estoy mal. quiero ir al cine", "por que quieres ir al cine?"},
      {"nadie valora lo que quiero", ""},
  };
  for (const auto& c : casos) {
    const auto [respuesta, paso] = turnoSinAnadido(c.linea);
    // The first character of an empty string is its terminator, so this is false for "". Such a
    // row only demands that the step is not Verbos and leaves open which other step answers.
    if (*c.eco) {
      EXPECT_EQ(respuesta, c.eco) << c.linea;
    } else {
      EXPECT_NE(paso, "Verbos") << c.linea << ": " << respuesta;
    }
  }
}

// A line no pattern answers gets the fallback in its tone where the file has one: serious
// to sad news, formal once the user has written "usted", else the plain one.
TEST_F(MotorTest, AFallbackTakesTheLinesToneWhenTheFileHasIt) {
  // The rows must stay in this order. "mire usted" makes the engine formal, and that lasts for
  // every row after it and for the two checks below the loop. The same sentence about the city
  // gives "r-nocomputa" before it and "r-nocomputausted" after it. Where the entry that is both
  // serious and formal is absent, the formal one is taken ahead of the serious one, and the plain
  // one comes last.
  const struct {
    const char* linea;
    const char* respuesta;
  } casos[] = {
      {"la ciudad tiene calles antiguas", "r-nocomputa"},
      {"mi abuelo murio en marzo", "r-nocomputaserio"},
      {"estoy en el hospital con mi hija", "r-nocomputaserio"},
      {"hoy me siento sola", "r-nocomputaserio"},
      {"el dolor de muelas no se me pasa", "r-nocomputaserio"},
      {"a veces pienso que nadie se daria cuenta si yo no estuviera", "r-crisis"},
      {"la ciudad tiene calles antiguas", "r-nocomputa"},
      {"mire usted, la ciudad tiene calles antiguas", "r-nocomputausted"},
      {"la ciudad tiene calles antiguas", "r-nocomputausted"},  // kept from the line before
      {"a que hora cierra la farmacia del hospital?", "r-fallapreguntaseriousted"},
      {"a que hora cierra la farmacia?", "r-fallapregunta"},  // no "fallapreguntausted"
      {"mi abuelo murio en marzo", "r-nocomputausted"},       // no "nocomputaseriousted"
  };
  propietario_.conceptos = {"movil"};
  for (const auto& c : casos) {
    EXPECT_EQ(turnoSinAnadido(c.linea).first, c.respuesta) << c.linea;
  }
  // Nor does a saying answer a serious line: the serious fallback does.
  EXPECT_EQ(turno("movil nuevo").second, "concepto");
  // The word movil alone is answered as a concept one line up, so it is "hospital" that blocks the
  // concept here. The reply is the formal fallback because the engine still remembers "usted" from
  // the rows above.
  EXPECT_EQ(turnoSinAnadido("movil del hospital").first, "r-nocomputausted");
}

TEST_F(MotorTest, MeVoyIsAFarewellOnlyWhenTheUserLeavesNow) {
  for (const char* linea :
       {"ya me voy, que es tarde", "me voy a cenar", "bueno, me voy al gimnasio", "me voy.",
        "venga, me voy a la cama", "ya me voy a descansar, que mañana madrugamos"}) {
    // "mañana" rules out a farewell only in the clause that holds "me voy". "ya me voy a
    // descansar, que mañana madrugamos" still is one, while "me voy a la playa mañana, que hace
    // calor" in the last list is not.
    EXPECT_EQ(turno(w(linea)).second, "desped") << linea;
  }
  // A line of hopelessness is answered first as one, whatever words of leave-taking
  // it holds.
  for (const char* linea :
       {"me voy para siempre", "adios a todos, ya no aguanto mas",
        "bueno, me voy, no quiero seguir asi", "a veces pienso que seria mas facil no despertar"}) {
    // Reply and step are compared as they come, without stripping the added phrase, so a crisis
    // reply with "y tu nada" after it would fail here.
    EXPECT_EQ(turno(w(linea)), std::make_pair(std::string("r-crisis"), std::string("crisis")))
        << linea;
  }
  // This line shares "no despertar" with the last one above but gives the verb an object, the
  // baby, so those two words alone must not count as despair.
  EXPECT_NE(turno("intento no despertar al bebe").second, "crisis");
  // A farewell to bed is one for the night, a sad one a serious one.
  EXPECT_EQ(turnoSinAnadido("bueno, me voy a dormir").first, "r-despednoche");
  // This line fits both the night farewell and the sad one, and the serious category wins.
  EXPECT_EQ(turnoSinAnadido("me voy a dormir, estoy muy triste").first, "r-despedserio");
  EXPECT_EQ(turnoSinAnadido("adios, hasta otra").first, "r-desped");
  for (const char* linea : {"me voy al gimnasio todos los dias", "me voy a vivir con mi novia",
                            "el lunes me voy a trabajar fuera", "me voyage",
                            "me voy a la playa mañana, que hace calor"}) {
    // These hold "me voy" without leaving now: a habit, a move, another day, or a longer word that
    // merely begins with the same letters.
    EXPECT_NE(turno(w(linea)).second, "desped") << linea;
  }
}

// The engine works on the line with a space added at each end, and it is stored in that form. The
// turn is taken exactly once through turno, since a repeat would store the question twice and
// break the comparison of the whole list.
TEST_F(MotorTest, AQuestionNothingAnswersIsStoredWholeAfterTheFallback) {
  turno("es que?");
  EXPECT_EQ(propietario_.almacenadas, (std::vector<std::string>{" es que? "}));
  EXPECT_EQ(propietario_.asimiladas, (std::vector<std::string>{" es que? "}));
}

TEST_F(MotorTest, AQuestionBeginningWithNoIsNotAStatementThatBeginsWithNo) {
  // "noche de verano" begins with the same two letters and goes to unnoalprincipio in the cascade
  // test. Here the question mark sends the line to the question fallback.
  EXPECT_EQ(turno("no es que?").second, "fallapregunta");
}

// Out of 8000 turns, shares of 1, 1 and 6 in eight give 1000, 1000 and 6000. The standard
// deviations are about 30 for the small shares and 39 for the large one, so the margins of 150 and
// 250 leave room for chance but not for another ratio.
TEST_F(MotorTest, BareShortAnswersFollowOneOneSix) {
  std::map<std::string, int> cuenta;
  for (int i = 0; i < 8000; ++i) ++cuenta[turno("si").second];
  // The size is checked before the lookups below, because operator[] would add a missing step with
  // a count of zero.
  EXPECT_EQ(cuenta.size(), 3u);
  EXPECT_NEAR(cuenta["explica"], 1000, 150);
  EXPECT_NEAR(cuenta["tema"], 1000, 150);
  EXPECT_NEAR(cuenta["sino"], 6000, 250);
  const auto siClaro = turno("si claro").second;  // no comma: goes on to the later steps
  EXPECT_TRUE(siClaro == "aprende" || siClaro == "nocomputa") << siClaro;
}

TEST_F(MotorTest, UnknownKeywordAsksForAnExplanationOneTimeInThree) {
  int preguntas = 0;
  for (int i = 0; i < 3000; ++i) {
    // A turn that asks leaves this flag set. Without the reset, the check in the other branch that
    // it is false would see the value of an earlier turn.
    aprendizaje_.modoaprende = false;
    propietario_.almacenadas.clear();
    const auto [respuesta, paso] = turno("ornitorrinco salvaje");
    if (paso == "aprende") {
      ++preguntas;
      EXPECT_EQ(sinAnadido(respuesta), "...ornitorrinco?");
      EXPECT_TRUE(aprendizaje_.modoaprende);
      EXPECT_EQ(aprendizaje_.claveaprende, "ornitorrinco");
    } else {
      ASSERT_EQ(paso, "nocomputa");
      EXPECT_EQ(sinAnadido(respuesta), "r-nocomputa");
      EXPECT_FALSE(aprendizaje_.modoaprende);
      // Only the keyword is filed here, without the spaces around it, whereas an unanswered
      // question is stored as a whole line. almacenadas is emptied on each pass so that it holds
      // this turn's word alone.
      EXPECT_EQ(propietario_.almacenadas, (std::vector<std::string>{"ornitorrinco"}));
    }
  }
  // One time in three over 3000 turns gives 1000. The standard deviation is about 26, so 120 is
  // more than four of them.
  EXPECT_NEAR(preguntas, 1000, 120);
}

// The text between <m> and </m> is split at each semicolon, and one part is drawn. "uno;;dos" has
// an empty middle part, which is a real choice and gives an empty reply instead of being passed
// over.
TEST_F(MotorTest, AlternativesAreChosenEvenlyAndMayBeEmpty) {
  std::map<std::string, int> cuenta;
  for (int i = 0; i < 3000; ++i) ++cuenta[sinAnadido(turno("por que?").first)];
  EXPECT_EQ(cuenta.size(), 3u);
  for (const char* r : {"porque si", "porque no", "porque quizÁ"}) {  // capital Á stays
    EXPECT_NEAR(cuenta[w(r)], 1000, 120) << r;
  }
  std::set<std::string> vistas;
  for (int i = 0; i < 200; ++i) vistas.insert(sinAnadido(turno("esta vacio").first));
  // In 200 draws each of the three parts is all but certain to turn up, so a missing one means it
  // cannot be chosen.
  EXPECT_EQ(vistas, (std::set<std::string>{"uno", "", "dos"}));
}

// The phrase comes 1000 times in 6000 turns on average, with a standard deviation of about 29.
// Only the exact joined text is counted, so a wrong join would lower the count too.
TEST_F(MotorTest, ImprimeAddsAPhraseOneTimeInSix) {
  int anadidas = 0;
  for (int i = 0; i < 6000; ++i) {
    if (turno("buenas").first == "buenas a ti, y tu nada") ++anadidas;
  }
  EXPECT_NEAR(anadidas, 1000, 120);
}

// A final full stop, and a space before it, give way to a comma, so "mas bajos ." becomes "mas
// bajos, y tu nada". An exclamation mark or an ellipsis stays and is followed by a space alone,
// and \x85 is the single-character ellipsis of Windows-1252. An empty reply becomes the bare
// phrase.
TEST_F(MotorTest, TheAddedPhraseContinuesTheReplyAsOneSentence) {
  const struct {
    std::string respuesta, unida;  // Windows-1252
  } casos[] = {
      {"define y la palabra.", "define y la palabra, y tu nada"},
      {"mas bajos .", "mas bajos, y tu nada"},
      {"Hola, [minombre].", "hola, vexo, y tu nada"},
      {"\xA1hola!", "\xA1hola! y tu nada"},
      {"ya veo...", "ya veo... y tu nada"},
      {"ya veo\x85", "ya veo\x85 y tu nada"},
      {"buenas a ti", "buenas a ti, y tu nada"},
      {"", "y tu nada"},
  };
  for (const auto& c : casos) {
    std::string unida;
    // Imprime is called directly, without the cascade, until the phrase appears. The chance that
    // it stays away for 200 calls is about one in 10 to the 16th.
    for (int i = 0; i < 200 && !unida.ends_with("y tu nada"); ++i) {
      propietario_.salidas.clear();
      motor_.Imprime(c.respuesta);
      ASSERT_EQ(propietario_.salidas.size(), 1u);
      unida = propietario_.salidas.front();
    }
    EXPECT_EQ(unida, c.unida) << c.respuesta;
  }
  // Nothing follows a reply that asks something (the question waits for its answer),
  // says goodbye or thanks, nor one that already holds the phrase's words.
  for (const char* respuesta :
       {"\xBFque tal?",
        "\xBF"
        "en serio? vale.",
        "adios, cuidate.", "hasta luego", "gracias a ti.", "no pasa nada."}) {
    // With one chance in six each time, 200 calls show that the phrase is ruled out and not just
    // unlucky. In the second reply \xBF has a literal of its own because the "e" after it would
    // otherwise be read as another hexadecimal digit.
    for (int i = 0; i < 200; ++i) {
      propietario_.salidas.clear();
      motor_.Imprime(respuesta);
      ASSERT_EQ(propietario_.salidas, std::vector<std::string>{respuesta});
    }
  }
}

TEST_F(MotorTest, VariablesAreReplacedAndBadBracketsEndTheReplacement) {
  // The user's name is put in lower case with the rest of the reply. With an empty name the
  // variable leaves nothing, and the space before it stays.
  EXPECT_EQ(sinAnadido(turno("saluda", "Ana").first), "hola ana");
  EXPECT_EQ(sinAnadido(turno("saluda", "").first), "hola ");
  // [nadie] names no variable, so it disappears without leaving a double space. "[x" is never
  // closed and is kept as text.
  EXPECT_EQ(sinAnadido(turno("algo raro").first), "a b [x");
  // 0 and 6 are the positions of "[" and "]" in "[bucle]". The value comes back with its own
  // brackets still in it, so this call makes a single replacement.
  EXPECT_EQ(motor_.CogeVariable("[bucle]", 0, 6), "otra [bucle]");
  propietario_.salidas.clear();
  motor_.Imprime("[bucle]");  // a value that brings itself back stops
  ASSERT_EQ(propietario_.salidas.size(), 1u);
  // The closing bracket comes before the opening one, which ends the replacement, so even the
  // well-formed [usuario] is left as it stands. The list was not cleared after the call above,
  // which is why the next line looks at back().
  motor_.Imprime("] antes [usuario]");
  EXPECT_EQ(sinAnadido(propietario_.salidas.back()), "] antes [usuario]");
}

TEST_F(MotorTest, AMalformedTemplateIsSkippedAsIfTheEntryHadNotMatched) {
  // The broken "* roto *" comes first; the search goes on to the next entry that matches.
  const auto [sigue, pasoSigue] = turno("el coche sigue roto");
  EXPECT_EQ(pasoSigue, "Verbos");
  EXPECT_EQ(sinAnadido(sigue), "y por que sigue roto?");
  // With no other entry the cascade goes on past the section, to the unknown keyword.
  for (int i = 0; i < 20; ++i) {
    const auto [respuesta, paso] = turno("esto esta roto");
    if (paso == "aprende") {
      EXPECT_EQ(sinAnadido(respuesta), "...esto?");
    } else {
      EXPECT_EQ(paso, "nocomputa");
      EXPECT_EQ(sinAnadido(respuesta), "r-nocomputa");
    }
    // The branch that asks about "esto" switches learning mode on, so it is switched off before
    // the next pass.
    aprendizaje_.modoaprende = false;
  }
}

TEST_F(MotorTest, DictionaryAnswersWithTheFirstDefinitionInOneOfFourSentences) {
  std::set<std::string> frases;
  for (int i = 0; i < 400; ++i) {
    // A definition ends in a full stop, which the added phrase would replace, and stripping the
    // phrase could not bring it back. The turn is therefore repeated until it comes without one.
    const auto [respuesta, paso] = turnoSinAnadido("zurra?");
    ASSERT_EQ(paso, "diccionario");
    frases.insert(respuesta);
  }
  EXPECT_EQ(frases, (std::set<std::string>{"cuando dices zurra, te refieres a paliza, azotaina.",
                                           "zurra... osea paliza, azotaina.",
                                           "querras decir con lo de zurra, a paliza, azotaina.",
                                           "entendiendo zurra, como paliza, azotaina."}));
  const auto abajo = turnoSinAnadido("abajo?").first;
  // The bracketed example is left out, along with the space before it, so the full stop follows
  // the word directly. The 11 characters are those of " mas bajos.", counting the space in front.
  EXPECT_EQ(abajo.substr(abajo.size() - 11), " mas bajos.") << abajo;
  EXPECT_EQ(turno(w("canción?")).second, "diccionario");
  propietario_.salidas.clear();
  // The lookup takes a pattern as well as a plain word, and "Biblia" is the one headword here that
  // contains "ibl".
  EXPECT_TRUE(motor_.sacadedic("*ibl*"));
  EXPECT_NE(propietario_.salidas.front().find("libro sagrado."), std::string::npos);
}

TEST_F(MotorTest, AMissingFileFailsTheTurnWithoutReplyOrStateChange) {
  // The file goes before the first turn, so no earlier read can serve it. Motor is called directly
  // below, because turno would report the failed turn as an error.
  std::filesystem::remove(dir_.fichero("dic.zuk"));
  propietario_.salidas.clear();
  const auto r = motor_.Motor("ornitorrinco", "Ana");
  EXPECT_FALSE(r.ok());
  EXPECT_EQ(r.traza.paso, "error");
  EXPECT_TRUE(propietario_.salidas.empty());
  // The unknown word would otherwise have been asked about or filed. A failed turn must do
  // neither, or it would leave behind a question that the user never saw.
  EXPECT_FALSE(aprendizaje_.modoaprende);
  EXPECT_TRUE(propietario_.almacenadas.empty());

  std::filesystem::remove(dir_.fichero("bot.qzml"));
  EXPECT_FALSE(motor_.Motor("hola", "Ana").ok());
  prueba::escribePatrones(dir_.fichero("bot.qzml"), patronesDePrueba());
  // The dictionary is still missing at this point. The turn succeeds because a pattern answers
  // before the dictionary is needed, and the engine recovers once the pattern file is back.
  EXPECT_EQ(turno("buenas").second, "AltaPrioridad");
}

// The pattern file read ahead on another thread serves the first turn, and the file
// stays watched from then on. (FicheroPatrones' tests check an image read ahead
// against a file changed since.)
TEST_F(MotorTest, ThePatternsReadAheadServeTheFirstTurnAndEditsAfterIt) {
  motor_.anticipaPatrones();
  EXPECT_EQ(turnoSinAnadido("buenas").first, "buenas a ti");
  // Writing the edited list over the same path after a turn has been served shows that the engine
  // takes up the new content and does not keep to the image it read ahead.
  auto l = patronesDePrueba();
  *std::find(l.begin(), l.end(), "<m>Buenas a ti</m>") = "<m>Hola de nuevo, persona</m>";
  prueba::escribePatrones(dir_.fichero("bot.qzml"), l);
  EXPECT_EQ(turnoSinAnadido("buenas").first, "hola de nuevo, persona");
}

// Morphology the test decides: the stems of each word, and which words are Spanish.
class LematizadorFijo : public Lematizador {
 public:
  // An unknown word has no stems and gives an empty list. The order of the stems is kept, since
  // the engine tries them from the first.
  std::vector<std::string> raices(std::string_view palabra) const override {
    const auto it = raices_.find(std::string(palabra));
    return it == raices_.end() ? std::vector<std::string>{} : it->second;
  }
  // A word with stems counts as Spanish too, so palabras_ needs only those that have none listed,
  // such as "paseo".
  bool esPalabra(std::string_view palabra) const override {
    return palabras_.count(std::string(palabra)) > 0 || raices_.count(std::string(palabra)) > 0;
  }
  bool pareceErrata(std::string_view palabra) const override {
    return erratas_.count(std::string(palabra)) > 0;
  }

  // The three tables are public so that a test can change them between turns.
  std::map<std::string, std::vector<std::string>> raices_;
  std::set<std::string> palabras_;
  std::set<std::string> erratas_;
};

// The base fixture is complete before this constructor runs, so the files and the engine already
// exist. The engine gets the address of lematizador_, so changes made to its tables later in a
// test take effect.
class MotorConMorfologiaTest : public MotorTest {
 protected:
  MotorConMorfologiaTest() {
    // "dormirse" comes first but is not in the dictionary, so the engine has to go on to "dormir".
    // For "casas" the first stem is already a headword.
    lematizador_.raices_ = {{"durmieron", {"dormirse", "dormir"}}, {"casas", {"casa", "casar"}}};
    lematizador_.palabras_ = {"paseo"};
    motor_.ponLematizador(&lematizador_);
  }
  LematizadorFijo lematizador_;
};

TEST_F(MotorTest, AMeaningQuestionIsTheDictionarysBeforeAPatternOrAConcept) {
  // "casa" and "musica" are concepts as well as dictionary words, so a dictionary step in the
  // table shows which of the two comes first and not merely that nothing else could answer.
  propietario_.conceptos = {"casa", "musica"};
  const struct {
    std::string linea, paso, detalle;
  } casos[] = {
      {"que significa casa?", "diccionario", "casa"},
      {"¿Qué significa casa?", "diccionario", "casa"},
      {"¿ que significa casa ?", "diccionario", "casa"},
      {"que es casa", "diccionario", "casa"},
      {"¿qué es una casa?", "diccionario", "casa"},
      {"¿qué quiere decir casa?", "diccionario", "casa"},
      {"que significa la palabra casa", "diccionario", "casa"},
      {"el significado de casa", "diccionario", "casa"},
      {"cual es el significado de casa?", "diccionario", "casa"},
      {"define casa", "diccionario", "casa"},
      {"¿qué significa música?", "diccionario", "musica"},
      {"que significa adios?", "diccionario", "adios"},
      // Asked amid other words, in chat spelling or in a polite frame.
      {"oye q significa casa? mi hermana lo dice", "diccionario", "casa"},
      {"me puedes decir que significa casa", "diccionario", "casa"},
      {"me defines casa porfa, esa no la conocia", "diccionario", "casa"},
      {"define casa, por favor", "diccionario", "casa"},
      {"¿sabe usted qué es una casa?", "diccionario", "casa"},
      {"explícame qué es la casa", "diccionario", "casa"},
      {"y \"casa\" que es exactamente? la tengo que usar", "diccionario", "casa"},
      {"\"casa\" qué significa acá?", "diccionario", "casa"},
      {"me podés dar un sinónimo de casa?", "diccionario", "casa"},
      {"otra palabra para casa", "diccionario", "casa"},
      {"Ahora dígame qué es una casa, en pocas palabras.", "diccionario", "casa"},
      {"¿Me puede repetir qué es una casa?", "diccionario", "casa"},
      // With a definite article it may be conversation: the patterns come first, then
      // the dictionary, and the concepts only after it.
      {"que es la musica", "Afirmativos", "* musica *"},
      {"que es la casa?", "diccionario", "casa"},
      // Not a word the dictionary holds: the cascade goes on as for any line.
      {"que es el movil?", "concepto", "movil"},
      // Asked about a word Spanish in no form it knows, the persona asks back.
      {"que significa zorblax?", "aprende", "zorblax"},
      // Not one word asked about: no meaning question.
      {"que es casa grande?", "concepto", "casa"},
      {"casa?", "concepto", "casa"},
      {"que es la?", "fallapregunta", ""},
  };
  propietario_.conceptos.insert("movil");
  for (const auto& c : casos) {
    propietario_.salidas.clear();
    // Motor is called directly because turno drops the detail of the trace, which names the word
    // or the pattern that answered.
    const auto r = motor_.Motor(w(c.linea), "Ana");
    EXPECT_EQ(r.traza.paso, c.paso) << c.linea;
    EXPECT_EQ(r.traza.detalle, c.detalle) << c.linea;
  }
  // "que es" inside a statement asks nothing.
  for (const char* linea : {"creo que es casa", "dice que es casa, vaya"}) {
    // The word is the same as in the table, but "que es" follows a verb such as "creo" or "dice",
    // so the dictionary must not step in.
    EXPECT_NE(motor_.Motor(w(linea), "Ana").traza.paso, "diccionario") << linea;
  }
}

// Both outcomes are allowed, asking about the word or filing it. Either way the word has to be
// "zorblax", not the "define" that stands before it. Learning state and stored words are reset on
// each pass so that the checks see this turn alone.
TEST_F(MotorTest, AMeaningQuestionTheDictionaryCannotAnswerIsAboutItsWord) {
  for (int i = 0; i < 30; ++i) {
    aprendizaje_ = {};
    propietario_.almacenadas.clear();
    const auto paso = turno("define zorblax").second;
    if (paso == "aprende") {
      EXPECT_EQ(aprendizaje_.claveaprende, "zorblax");
    } else {
      ASSERT_EQ(paso, "nocomputa");
      EXPECT_EQ(propietario_.almacenadas, (std::vector<std::string>{"zorblax"}));
    }
  }
}

// The sentences used for a stem name both the form asked about and the stem, and differ from the
// four used for a word defined as written. Over 200 draws all three appear, and each must name
// "dormir", the second stem on the list.
TEST_F(MotorConMorfologiaTest, TheDictionaryDefinesTheFirstStemItHoldsAndSaysWhichItIs) {
  std::set<std::string> frases;
  for (int i = 0; i < 200; ++i) {
    const auto [respuesta, paso] = turnoSinAnadido("que significa durmieron?");
    ASSERT_EQ(paso, "diccionario");
    frases.insert(respuesta);
  }
  EXPECT_EQ(frases,
            (std::set<std::string>{"durmieron, de dormir: estar en reposo.",
                                   "durmieron viene de dormir: estar en reposo.",
                                   "durmieron es una forma de dormir, o sea, estar en reposo."}));
  // The statement path's dictionary step too, for a word said alone, and a word the
  // dictionary holds as written is defined as itself.
  EXPECT_EQ(turno("casas").second, "diccionario");
  EXPECT_EQ(turno("la casa").second, "diccionario");
  EXPECT_NE(turno("casas bonitas").second, "diccionario") << "a sentence is not defined unasked";
  EXPECT_NE(turno("me es que de la casa").second, "diccionario") << "one significant word";
  // ", de" after the word would mean that it was explained through a stem, though "casa" is a
  // headword itself.
  EXPECT_EQ(turnoSinAnadido("casa?").first.find("casa, de"), std::string::npos);
}

// This is the question from the test above, put to an engine without a lematizador. The form is
// then an unknown word, so the engine asks back about it exactly as it was written.
TEST_F(MotorTest, WithoutMorphologyAnInflectedFormIsNotInTheDictionary) {
  const auto [respuesta, paso] = turnoSinAnadido("que significa durmieron?");
  EXPECT_EQ(paso, "aprende");
  EXPECT_EQ(respuesta, "no se que significa durmieron. \xBFme lo explicas?");
  EXPECT_EQ(aprendizaje_.claveaprende, "durmieron");
}

TEST_F(MotorConMorfologiaTest, OnlyAWordSpanishInNoFormIsAskedAbout) {
  std::map<std::string, int> pasos;
  for (int i = 0; i < 300; ++i) {
    aprendizaje_.modoaprende = false;
    ++pasos[turno("paseo largo").second];
  }
  // "paseo" is known only through palabras_, with no stem and no definition. Being Spanish is
  // enough for it never to be asked about, in any of the 300 turns.
  EXPECT_EQ(pasos, (std::map<std::string, int>{{"nocomputa", 300}}));
  EXPECT_FALSE(aprendizaje_.modoaprende);
  int preguntas = 0;
  for (int i = 0; i < 300; ++i) preguntas += turno("zorblax largo").second == "aprende";
  // One time in three would give about 100. The wide limits only separate that from never asking
  // and from always asking.
  EXPECT_GT(preguntas, 50);
  EXPECT_LT(preguntas, 250) << "in a sentence, one time in three";
  // In a longer sentence it is filed: the next line would be lost as its explanation.
  for (int i = 0; i < 100; ++i) {
    // Five words are too many for the question, two allow it one time in three, and a single word
    // below gets it every time.
    EXPECT_EQ(turno("zorblax largo de verdad hoy").second, "nocomputa");
  }
  // Said alone, the unknown word is always asked about: the user is showing it.
  for (int i = 0; i < 50; ++i) {
    aprendizaje_.modoaprende = false;
    EXPECT_EQ(turno("zorblax").second, "aprende");
  }
  // A slip of the keys is no word to be taught, alone or in a short line.
  lematizador_.erratas_ = {"hla"};
  // The flag is still set from the loop above. It is cleared so that the last check shows that
  // none of the hundred turns with "hla" switched learning on.
  aprendizaje_.modoaprende = false;
  for (int i = 0; i < 50; ++i) {
    EXPECT_EQ(turno("hla").second, "nocomputa");
    EXPECT_EQ(turno("hla largo").second, "nocomputa");
  }
  EXPECT_FALSE(aprendizaje_.modoaprende);
}

// Each file gets an engine of its own and does without the fixture, which would write a
// well-formed pattern file. A search that did not stop at the end of the file would show up as a
// test that hangs.
TEST(MotorMalformado, BrokenFilesEndEveryLookupAtTheEndOfTheFile) {
  const std::vector<std::vector<std::string>> ficheros = {
      {"<Frases>", "<c>saludos</c>", "<lista>", "uno"},       // list never closed
      {"<Frases>", "<c>saludos</c>", "<lista>", "</lista>"},  // list without items
      {"<Frases>", "<c>saludos</c>"},                         // entry on the last line
      {"<AltaPrioridad>", "<p>*hola*</p>", "<m>hola</m>"},    // section never closed
      {"<Verbos>", "<p>*hola*</p>", "<lista>", "a<neg>b<suc>c[", "</lista>", "</Verbos>"},
      {"\x01\xFF<>>>][;", "", "<<<", "<p>*</p>", "[[[]]]"},
  };
  for (const auto& f : ficheros) {
    prueba::DirectorioTemporal dir;
    prueba::escribePatrones(dir.fichero("bot.qzml"), f);
    // The dictionary is empty but present, because a missing one makes a turn fail and would hide
    // what the pattern file does.
    prueba::escribeDiccionario(dir.fichero("dic.zuk"), {});
    Aprendizaje aprendizaje;
    prueba::PropietarioGrabador propietario;
    Aleatorio aleatorio(1);
    Diccionario diccionario;
    TFormmotor motor(aprendizaje, propietario, aleatorio, diccionario, dir.str());
    for (const char* linea : {"<iniciosesion>", "hola", "hola?", "", "si", "[raro"}) {
      // Only success is required. Many of these files hold no usable entry, so a turn may well end
      // without a reply.
      EXPECT_TRUE(motor.Motor(linea, "").ok()) << linea;
    }
  }
}

}  // namespace
}  // namespace zuk
