// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/cp1252.h"
#include "engine/lineas.h"
#include "resources/recursos.h"

namespace zuk {
namespace {

// The lines come back in the table's own encoding, so expected text with accents has to pass
// through desdeUtf8 before a comparison.
std::vector<std::string> lineasDe(std::string_view tabla) {
  return partirLineas(recursos::tabla(tabla));
}

// Splits on the whole separator and keeps empty pieces, so n separators give n + 1 pieces. The
// separator must not be empty: find would then match at `inicio` forever and the loop would not
// end.
std::vector<std::string> partePor(std::string_view texto, std::string_view separador) {
  std::vector<std::string> partes;
  std::size_t inicio = 0;
  for (;;) {
    const auto p = texto.find(separador, inicio);
    // After the last separator p is npos and p - inicio is a huge count, which substr cuts down to
    // the rest of the text. That is why the piece is stored before the test for the end.
    partes.emplace_back(texto.substr(inicio, p - inicio));
    if (p == std::string_view::npos) return partes;
    inicio = p + separador.size();
  }
}

// The literals in these tests are UTF-8 while the tables hold one byte per character, so a direct
// comparison would fail on each accent, "¿" or "ñ".
std::vector<std::string> cp1252(const std::vector<std::string>& utf8) {
  std::vector<std::string> r;
  for (const auto& t : utf8) r.push_back(desdeUtf8(t));
  return r;
}

struct Conjunto {
  const char* cabecera;
  // Kept as written in the source; callers that compare with the table must convert it through
  // cp1252 first.
  std::vector<std::string> respuestas;  // UTF-8
};

// The list is built on the first call and shared by reference afterwards, so nested loops over it
// don't copy it.
const std::vector<Conjunto>& conjuntosEsperados() {
  static const std::vector<Conjunto> k = {
      {"[tema.dat]",
       {"Aquí sigo, escuchando.",
        "Si apetece contar algo, aquí estoy.",
        "Cualquier cosa que apetezca contar vale.",
        "Sin prisa. Cuando apetezca, seguimos.",
        "¿Cómo va el día?",
        "¿Hay algo rondando la cabeza estos días?",
        "Lo que haya que contar, aquí se escucha.",
        "Podemos hablar de lo que se prefiera.",
        "¿Qué ha sido lo mejor o lo peor de hoy?",
        "Me quedo escuchando.",
        "¿Algo que añadir?",
        "Contar las cosas, aunque sean pequeñas, a veces ayuda.",
        "¿De qué apetece hablar?",
        "Aquí estoy, para lo que haga falta.",
        "¿Hay algo que preocupe o que alegre últimamente?",
        "Podemos seguir cuando se quiera.",
        "Me gusta escuchar. Adelante, cuando apetezca.",
        "¿Qué tal ha ido la semana?"}},
      {"[afirma.dat]",
       {"Atiendo.", "A la escucha.", "Aquí estoy... atendiendo.", "Dime... escuchando.", "Atiendo.",
        "A tus órdenes.", "Tu mandas."}},
      {"[cambia.dat]",
       {"Creo que ya he dicho eso. Sigo escuchando.",
        "Me estoy repitiendo, perdón. Aquí sigo.",
        "Diría lo mismo otra vez. ¿Hay algo más que contar?",
        "Eso ya lo he dicho. Cuando apetezca, seguimos.",
        "Me quedo sin palabras nuevas para eso. Sigo aquí, escuchando."}},
      {"[aprende.dat]",
       {"Entiendo", "Procesado...", "Sí, puedo verlo.", "Esta claro.", "Captado."}},
  };
  return k;
}

// Rebuilds the whole table line by line: a header, the count and the replies for each set, 43
// lines for 35 replies, then the closing lines. A reply added, dropped or moved anywhere shows up
// here.
TEST(TablaRespuestas, TieneLosCuatroConjuntosEnOrdenYElCierre) {
  std::vector<std::string> esperadas;
  for (const auto& c : conjuntosEsperados()) {
    esperadas.push_back(c.cabecera);
    // The count is derived from the expected list, so a reply added to the table without raising
    // the number above it also fails.
    esperadas.push_back(std::to_string(c.respuestas.size()));
    for (const auto& r : cp1252(c.respuestas)) esperadas.push_back(r);
  }
  // The table closes with two markers and one empty line, and all three are part of the
  // comparison.
  esperadas.insert(esperadas.end(), {"FinArchiv", "FinArchiv", ""});
  EXPECT_EQ(lineasDe("respuestas"), esperadas);
}

TEST(TablaRespuestas, CadaConjuntoTieneAlMenosDosYNingunaRespuestaEsCabecera) {
  const auto lineas = lineasDe("respuestas");
  for (const auto& c : conjuntosEsperados()) {
    // With a single reply a draw would have no choice, and the weight test in respuestas_test.cpp
    // asks for two as well.
    EXPECT_GE(c.respuestas.size(), 2u) << c.cabecera;
    for (const auto& r : c.respuestas) {
      // A search by header compares whole lines, so a reply spelled like a header could be
      // mistaken for the start of a set. The headers are plain ASCII, so the UTF-8 text can be
      // compared without converting it.
      for (const auto& o : conjuntosEsperados()) EXPECT_NE(r, o.cabecera);
    }
  }
  // The split lines no longer show their endings, so the raw bytes are read: "[tema.dat]" has 10
  // characters and CR LF makes 12.
  EXPECT_EQ(recursos::tabla("respuestas").substr(0, 12), "[tema.dat]\r\n") << "CR LF lines";
}

// The known words, in table order.
constexpr const char* kConocidasEsperadas =
    "hago, acabo, sirve, tomarlo, dejaron, varios, varias, trata, vale, mis, tus, mi, hacia, "
    "sabes, dime, cuantos, haces, fui, seguimos, debes, pudiese, pudieras, supieras, "
    "supieses, tendria, cogeria, aprenderia, aprendiese, aprendieras, realmente, supongo, "
    "probable, entiendo, efectivamente, tuviese, tuviera, era, fue, fuese, quise, quisiera, "
    "mejora, es, alguno, alguna, algunas, quizas, mejor, peor, procura, define, diras, nada, "
    "todo, mucho, veces, conoces, quedado, alucina, piensa, pretende, decias, querias, ti, "
    "pienso, menudo, para, esa, esto, ese, ella, tiene, gusta, vez, mismo, muy, poco, hace, "
    "hizo, aqui, alli, pues, vendria, hacerte, cosa, mias, tuyas, pruebo, vemos, se, tengas, "
    "una, uno, dos, eres, estas, como, asi, yo, tu, el, complicado, ajeno, definicion, has, "
    "ha, he, hecho, dicho, un, tres, vuestros, nuestros, vosotros, ellos, estan, son, quiero, "
    "saber, solo, junto, permitir, a, vas, si, no, la, lo, los, las, del, me, mas, otras, "
    "otra, cuentas, cuentame, donde, quien, algo, decir, piensas, puedes, podrias, opinas, "
    "sabrias, cuando, dices, defineme, hablemos, decirme, hablamos, hablame, hay, crees, por, "
    "de, con, sobre, o, desde, que, en, y, ser, estar, parecer, tengo, parece, porque, sin, "
    "malo, bueno, tema, palabra, pase, das, pasaria, esta, pasa, numero, cual, dame, carta, "
    "mail, envia, enviar, mandar, manda, correo, escribe, escribir, teneis, usa, cuales, "
    "llaman, llamo, quieres, nombre, soy, ni, q, paso, estamos, voy, opino, creo, encuentro, "
    "veo, ya, opinion, seguro, estos, ves, tienes, pongo, encuentras, pero, significa, "
    "significado, este, ello, aquello, eso, luego, fijas, te, algun";

// Compares order as well as content, since other tests address these words by row, such as "hago"
// at 0 and "algun" at 227.
TEST(TablaConocidas, TieneLas228PalabrasEnOrden) {
  auto lineas = lineasDe("conocido");
  // Fatal on purpose: the next checks index rows 228 and 229.
  ASSERT_EQ(lineas.size(), 230u);
  EXPECT_EQ(lineas[228], "FinArchiv");
  EXPECT_EQ(lineas[229], "FinArchiv");
  // Drops the two markers once they are checked, leaving rows 0 to 227 for the comparison.
  lineas.resize(228);
  const auto esperadas = partePor(kConocidasEsperadas, ", ");
  // Checks the expected text itself, so a lost ", " in the long literal is reported here and not
  // as a confusing difference between two lists.
  ASSERT_EQ(esperadas.size(), 228u);
  EXPECT_EQ(lineas, esperadas);
  for (const auto& l : lineas) {
    // The space catches two words stored in one row. The bytes at the end are á, é, í, ó and ú in
    // CP1252; other non-ASCII letters, such as ñ, are not looked for.
    EXPECT_EQ(l.find_first_of(" ABCDEFGHIJKLMNOPQRSTUVWXYZ\xE1\xE9\xED\xF3\xFA"), std::string::npos)
        << "'" << l << "' is a lower-case word without accents";
  }
}

// The keywords of each keyed row, in table order, as stored.
constexpr const char* kGruposEsperados =
    "sociedad; rapido veloz; lento despacio; bien; sencillo facil; pensando recapacitando "
    "pensado pensaba; vives; imaginacion pensamiento; serio importante; casa hogar tierra; "
    "eliza; universo galaxia espacio cosmos; existe; espacio universo galaxia cosmos; maquina "
    "robot mecanico; cosmos espacio universo; inteligente inteligencia piensas consciente; "
    "inteligente obra arquitectura ingienieria; marte planeta; tolkien; realidad real; futuro "
    "pasara; ciencia ficción cine; vivo vives viven; deseo hombre; baldur gate; monkey "
    "island; Dungeon dragon; rol; moral; loteria dinero; coches automoviles; muerte muerto "
    "murio; espacio cosmos galaxia; mente cerebro; imagina imaginacion; lees lectura; "
    "creativo respuesta haces; mirada ojos hermosa; amigo amistad; amigo amistad leal; "
    "amistad lealtad amigo interesado; triunfo exito ganar; cerebro mente; original; aburrido "
    "filosofia; widescreen pulgadas monitor pantalla; cine; bondad buenazo; sociedad; libre "
    "libertad liberado; maldad enemigo; aburre pesado; malpensado negativo pesimista "
    "optimista; desconfiado confia; capaz; sabio sabe; enamorado; cotilla rumor; verdad; "
    "juventud joven inexperiencia; dinero loteria pagar; ocupado libre ocioso; dios deidad "
    "iglesia rezar reza; base datos conocimientos conceptos; solo sola desatendido "
    "desatendida soledad aburrido; nombre zuk; hago infeliz hacer amo quiero enamorado "
    "enamorada; muerte morir apagado apago formateo formatear matar muere muerete; creido "
    "creida poder dinero jefe jefa poderoso poderosa rey; ironico ironia ironiza miente; "
    "riqueza loteria dinero millones; vida filosofia; consejo ayuda prestamo prestarme "
    "prestar; acabara finalizara final tiempo horas; rencor borde antipatico antipatica; "
    "sincero sincera bocazas charlatan; guerra telediario mal odio; territorio pais patria; "
    "edad ciclo vida edades; destinados destino aleatorio azar casualidad suerte; murphi "
    "imposible duro dificil; ocurrira futuro sera; idealismo; rico ascenso descenso caida; "
    "pensado pensando; infierno pecado demonio diablo; conocer saber aprender; traidor "
    "traicion traidora traicionado; lucha muerte horror; siempre resistencia; color colorido; "
    "alien cine pelicula; cine peliculon ficcion; aprendes computa piensas sabes; naturalidad "
    "artificial; sexo comer disfrutar disfruto; pregunta respuesta responde preguntado; "
    "peligroso peligro danger; bella preciosa genio; optimismo optimista feliz; arriesgado "
    "triunfo fracaso; tradicion folclore; enemigo odio rival odian odia; competente eficaz; "
    "bondadoso bueno bondad; retorico retorica; cierto verdad universal; multitud masivo "
    "gentio; felicidad disfrutar divertido ocupado trabajo; opinan critica critican critico; "
    "soledad adulto mayor; responde respuesta accion; continuar continuo seguir adelante; "
    "esfuerzo sacrificio; miedo dolor; conocer ver descubrir; experiencia vivido; perspectiva "
    "vision opinion; contaminacion nuclear radiactivo; compras consimista publicidad; españa; "
    "Malaga; America; EEUU EE.UU.; Francia franchute; England inlaterra; china oriente "
    "chinos; asiatico asia; Indio India; Japones Japon; Australia; mediterraneo; Paris "
    "Francia; ingles idioma; universidad facultad; pasionado pasional pasion deseo; reinado "
    "gobernar rey; crecer madurar maduro madura; dormido despierto insomnio; exito triunfo "
    "ganar; levantarse; vago pesado; error; decision; engaño falso; deseame; debil fuerte "
    "segura; seguridad asegurado aseguro; enseñame; ocurrira pasara; mundo personas; prudente "
    "orgulloso orgullosa; vanidoso; hacerlo; maldad intencion intenciones; sonrie sonrisa "
    "risa; probabilidad posibilidad posibilidades; incompetente; exito confianza; tentacion "
    "debilidad miedos; favores desagradecido desagradecida agradece; engaño; resultado; "
    "tonteria equivocado; raro feo extraño cojo tuerto; preparado preparacion; listo "
    "inteligente; musica musical cancion; sentido oido olfato gusto tacto; corporeo cuerpo; "
    "ciencia cientifico; tiempo volando; soltero mujeres; logica logico logicamente; "
    "acaparar; prometistes prometieron promesa promete; maquinas robot ordenadores hablas "
    "programas; zuro ridar complejo; prodigio adelantado; necios sensatos; independizado; "
    "comercio trueque; deseado razonable quiero; comprende comprensivo; descansa parate "
    "apagate; caracter personalidad; investigacion imaginacion; cientifico reconocido; "
    "destino sino probable; contradiccion; nostromo computadora emularla imitas imitacion; "
    "memoria ordenador; examenes examen; estudiar estudio; eficaz; impresora puesta siento; "
    "ojo vision veo; television; CPU micro procesador; dardos; comic; padres educar "
    "educacion; bone; instintivo instinto; enfermedad salud; juego jugar; susto; mentira; "
    "androide robot; curiosidad; matrix; religioso religion; movil telefono; cojones; humanos "
    "humanidad humano personas; preocupado preocupa; divertido bello cruel entretenido "
    "precioso despiadado; reto prueba retos examen examenes; científico ciencia avance "
    "tecnológico; talento talentoso inteligente listo avanzado superdotado; feliz felicidad; "
    "llorando penoso pena; locura crazy loco; religión superstición creencia credo; diseño "
    "diseñado fabricado construido; anormal raro; pensar cerebro; confieso sinceramente; "
    "homosexual gay; hacedor creador programador dueño señor; modem; sugiere indica; creativo "
    "listo inteligente; linux; windows; problema; bond nunca jamas; serio seriedad; practica; "
    "psiquiatra loco; lunatico; procesos; motivo; cuentame dime; relativo; especial";

// Gives its tests the concept rows alone, without the "...." row or the markers. A failed ASSERT
// in SetUp keeps the test body from running, so the bodies can count on 280 rows.
class TablaConceptos : public testing::Test {
 protected:
  void SetUp() override {
    const auto lineas = lineasDe("conceptos");
    for (const auto& l : lineas) {
      // Stops at the first marker, as a reader of the list does; what follows it is checked by the
      // next test.
      if (l == "FinArchiv") break;
      filas.push_back(l);
    }
    // 280 concepts and the "...." row. The size is checked first because back and pop_back need a
    // vector that is not empty.
    ASSERT_EQ(filas.size(), 281u);
    ASSERT_EQ(filas.back(), "....");
    filas.pop_back();
  }
  std::vector<std::string> filas;  // the 280 concept rows
};

// Reads the table again because the fixture stops at the first marker. Rows 0 to 280 are data, so
// the markers sit at 281 and 282, 283 lines in all.
TEST_F(TablaConceptos, Tiene280FilasYDosFinesTrasLosCuatroPuntos) {
  const auto lineas = lineasDe("conceptos");
  ASSERT_EQ(lineas.size(), 283u);
  EXPECT_EQ(lineas[281], "FinArchiv");
  EXPECT_EQ(lineas[282], "FinArchiv");
}

TEST_F(TablaConceptos, LosGruposDeClavesVanEnOrden) {
  std::vector<std::string> grupos;
  std::size_t sinClaves = 0;
  for (const auto& f : filas) {
    // The first "[" parts the phrase from its keywords. A row without one has no keywords and is
    // just counted.
    const auto p = f.find('[');
    if (p == std::string::npos) {
      ++sinClaves;
      continue;
    }
    // A second "[" would leave it unclear where the keywords begin, as the code splits at the
    // first one.
    EXPECT_EQ(f.find('[', p + 1), std::string::npos) << f;
    EXPECT_GT(p, 0u) << "every keyed row says something: " << f;
    // Keeps all that follows the bracket as one string: "rapido como una bala.[rapido veloz" gives
    // "rapido veloz".
    grupos.push_back(f.substr(p + 1));
  }
  // 33 rows without keywords leave 247 with them, out of 280.
  EXPECT_EQ(sinClaves, 33u);
  // Accents count: "ciencia ficción cine" and "cine peliculon ficcion" are both stored, each with
  // its own spelling, and must not be made alike.
  EXPECT_EQ(grupos, cp1252(partePor(kGruposEsperados, "; ")));
}

TEST_F(TablaConceptos, LasFilasCitadasEstanTalCual) {
  const std::vector<std::string> citadas = cp1252({
      "La sociedad es una flor carnívora [sociedad",
      "rapido como una bala.[rapido veloz",
      "Lento como una tortuga.[lento despacio",
      "Bien quiere decir que no esta mal.[bien",
      "La ciencia ficcion es una forma de leer nuestro futuro[ciencia ficción cine",
      "los coches son una obra de ingienieria fascinante[coches automoviles",
      "Quien no castiga el mal ordena que se haga[maldad enemigo",
      "Malaga esta al sur de España... es bonita?[Malaga",
      "El movil aleja a las personas [movil telefono",
  });
  // Each quoted keyed row is the first row with its keyword group (two rows share
  // "sociedad"; the quoted one comes first).
  for (const auto& c : citadas) {
    // Keeps the bracket, so it can be compared with the same tail of each row.
    const auto grupo = c.substr(c.find('['));
    const auto primera = std::find_if(filas.begin(), filas.end(), [&](const std::string& f) {
      const auto p = f.find('[');
      // The npos test has to come first, since substr throws when its start is past the end. The
      // whole group must be equal, so a row with further keywords does not match.
      return p != std::string::npos && f.substr(p) == grupo;
    });
    // Fatal, because the next line reads through the iterator, and end() must not be read.
    ASSERT_NE(primera, filas.end()) << grupo;
    EXPECT_EQ(*primera, c);
  }
  // This phrase has no keywords, so the whole row is compared. It must occur exactly once.
  const auto dicha = desdeUtf8("la dicha no es mas que un sueño, y el dolor la realidad.");
  EXPECT_EQ(std::count(filas.begin(), filas.end(), dicha), 1);
}

TEST_F(TablaConceptos, LasFrasesSonDistintas) {
  std::vector<std::string> textos;
  // For a row without "[" find gives npos, and substr then takes the whole row as the phrase.
  for (const auto& f : filas) textos.push_back(f.substr(0, f.find('[')));
  std::sort(textos.begin(), textos.end());
  // Sorting puts equal phrases side by side, so checking neighbours is enough. The comparison is
  // byte by byte, and two phrases that differ in a trailing space count as distinct.
  EXPECT_EQ(std::adjacent_find(textos.begin(), textos.end()), textos.end());
}

}  // namespace
}  // namespace zuk
