// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "ayudantes.h"
#include "engine/cp1252.h"
#include "engine/normaliza.h"
#include "knowledge/conocimiento.h"

namespace zuk {
namespace {

using prueba::EscritorGrabador;
using prueba::PlataformaDePrueba;

// Tests how the knowledge store finds, learns and files concepts. A concept is a row in column 5
// of the grid: its text, then "[", then its keywords. buscaconcepto writes the text of the first
// row that has the word among its keywords, and guardaexplicacion adds a row for the word held in
// claveaprende. Conceptos starts from the built-in tables, ConceptosPropios from a few rows of its
// own with LematizadorDePrueba giving the word stems. Two parameter tables cover single lookups;
// the other tests cover teaching, filing and changes to the grid.
class Conceptos : public testing::Test {
 protected:
  Ajustes ajustes;
  Aprendizaje aprendizaje;
  Aleatorio azar{7};
  EscritorGrabador escritor;
  PlataformaDePrueba plataforma;
  // Declared last because it is built from the members above, which must exist before it and
  // outlast it.
  Conocimiento conocimiento{ajustes, aprendizaje, azar, escritor, plataforma, "."};

  // The grid as after a first start: the built-in tables and the fresh file's concept.
  void SetUp() override {
    llenaDesdeTablas(conocimiento.datafrase2(), {});
    // Added at the end of the column, so a built-in row with the same keyword would answer first.
    conocimiento.datafrase2().anade(5, "Un cielo[cielo");
  }
};

struct CasoConcepto {
  const char* nombre;
  const char* clave;
  std::optional<std::string> dicho;  // UTF-8; nothing when no concept answers
};
// GoogleTest finds this function by its name and uses it to show the case by name in its messages,
// not as raw bytes.
void PrintTo(const CasoConcepto& c, std::ostream* os) { *os << c.nombre; }

class BuscaConcepto : public Conceptos, public testing::WithParamInterface<CasoConcepto> {};

TEST_P(BuscaConcepto, ContestaLaPrimeraFilaConLaPalabraEntreSusClaves) {
  const auto& c = GetParam();
  // The table is written in UTF-8 while the store works in CP1252, where an accented letter is one
  // byte, so both the word and the expected answer are converted.
  const bool encontrado = conocimiento.buscaconcepto(desdeUtf8(c.clave));
  EXPECT_EQ(encontrado, c.dicho.has_value());
  if (c.dicho) {
    EXPECT_EQ(escritor.dichos, std::vector<std::string>{desdeUtf8(*c.dicho)});
  } else {
    // A lookup that finds nothing must also say nothing.
    EXPECT_TRUE(escritor.dichos.empty());
  }
}

// An answer is the row's text up to "[", with nothing trimmed, which is why some expected texts
// end in a blank. The empty word must find nothing, although a plain substring search would find
// it in the first row.
INSTANTIATE_TEST_SUITE_P(
    Conocimiento, BuscaConcepto,
    testing::Values(
        CasoConcepto{"movilNoLoTomaAutomoviles", "movil", "El movil aleja a las personas "},
        CasoConcepto{"telefonoLlegaALaFilaDelMovil", "telefono", "El movil aleja a las personas "},
        CasoConcepto{"malNoLoTomaMaldad", "mal", "La guerra es el fracaso de las palabras."},
        CasoConcepto{"malagaConMayuscula", "malaga", "Malaga esta al sur de España... es bonita?"},
        CasoConcepto{"ficcionConTilde", "ficcion",
                     "La ciencia ficcion es una forma de leer nuestro futuro"},
        CasoConcepto{"sociedadTerminaEnBlanco", "sociedad", "La sociedad es una flor carnívora "},
        CasoConcepto{"segundaClave", "veloz", "rapido como una bala."},
        CasoConcepto{"cieloSoloEnLoAprendido", "cielo", "Un cielo"},
        CasoConcepto{"elTextoNoSeBusca", "tortuga", std::nullopt},
        CasoConcepto{"filaSinClavesNuncaContesta", "dicha", std::nullopt},
        CasoConcepto{"palabraDesconocida", "ornitorrinco", std::nullopt},
        CasoConcepto{"claveVacia", "", std::nullopt}),
    [](const testing::TestParamInfo<CasoConcepto>& i) { return std::string(i.param.nombre); });

// Spanish morphology as a table: each word's stems, the way a spelling dictionary gives
// them.
class LematizadorDePrueba : public Lematizador {
 public:
  std::vector<std::string> raices(std::string_view palabra) const override {
    // std::less<> lets find take the string_view directly, without building a string for each
    // lookup.
    static const std::map<std::string, std::vector<std::string>, std::less<>> kRaices = {
        {"amigos", {"amigo"}}, {"coches", {"coche"}}, {"murio", {"morir"}},
        {"muere", {"morir"}},  {"gatos", {"gato"}},   {"casas", {"casa", "caso"}},
        {"casa", {"casar"}},   {"caso", {"casar"}},   {"casados", {"casado", "casar"}}};
    const auto it = kRaices.find(palabra);
    return it == kRaices.end() ? std::vector<std::string>{} : it->second;
  }
  bool esPalabra(std::string_view) const override { return true; }
  // Words that stand in the dictionary on their own. The cases below expect such a word not to be
  // matched with another through a shared stem: casados and casa both lead to casar, yet casados
  // must not find the row of casa.
  bool esEntrada(std::string_view palabra) const override {
    return palabra == "casa" || palabra == "caso" || palabra == "amigo" || palabra == "muerte";
  }
};

// A few rows of our own, so that each case shows one part of the word rule.
class ConceptosPropios : public Conceptos {
 protected:
  void SetUp() override {
    // The built-in tables are not loaded here, so these rows are all that a lookup can find. Their
    // order matters: murio stands before muere, and both have the stem morir. Two rows have no "["
    // and so no keywords, and one has a whole question after it, as a taught concept may.
    conocimiento.datafrase2().reemplaza(
        5,
        {"Prometer es facil.[promesa Prometer", "Cuida tu cerebro.[cerebro mente", "Sin claves",
         "Muy lejos.[EE.UU. Am\xE9rica", "Los coches corren.[coches",
         "La muerte llega.[muerte murio", "Mi amigo.[amigo", "Lo que aprendi [ \xBFquien eres tu? ",
         "Otra muerte.[muere", "Mi hogar.[casa", "...."});
  }
  // Used only once a test passes its address to ponLematizador; until then keywords match only as
  // they are spelled, apart from case and accents.
  LematizadorDePrueba lematizador;
};

struct CasoPalabra {
  const char* nombre;
  const char* clave;
  bool conLematizador;
  std::optional<std::string> dicho;
};
void PrintTo(const CasoPalabra& c, std::ostream* os) { *os << c.nombre; }

class PalabraEntera : public ConceptosPropios, public testing::WithParamInterface<CasoPalabra> {};

TEST_P(PalabraEntera, UnaClaveEsLaPalabraOLaMismaEnOtraForma) {
  const auto& c = GetParam();
  if (c.conLematizador) conocimiento.ponLematizador(&lematizador);
  // The words in this table are plain ASCII, the same bytes in UTF-8 and CP1252, so they need no
  // conversion.
  EXPECT_EQ(conocimiento.buscaconcepto(c.clave), c.dicho.has_value());
  EXPECT_EQ(escritor.dichos,
            c.dicho ? std::vector<std::string>{*c.dicho} : std::vector<std::string>{});
}

// "muere" shows how the rule changes. Without stems only the row with that exact keyword answers,
// "Otra muerte."; with them murio shares the stem morir, and its row comes first, so "La muerte
// llega." wins over the exact match. The keyword "EE.UU." is split at its points: "uu" finds it
// and "eeuu" does not. Stems work both ways: amigos leads to the keyword amigo, and the keyword
// coches leads to the word coche.
INSTANTIATE_TEST_SUITE_P(
    Conocimiento, PalabraEntera,
    testing::Values(
        CasoPalabra{"mesaNoEstaEnPromesa", "mesa", false, std::nullopt},
        CasoPalabra{"broNoEstaEnCerebro", "bro", false, std::nullopt},
        CasoPalabra{"laPalabraEntera", "promesa", false, "Prometer es facil."},
        CasoPalabra{"claveConMayuscula", "prometer", false, "Prometer es facil."},
        CasoPalabra{"segundaClave", "mente", false, "Cuida tu cerebro."},
        CasoPalabra{"claveConTilde", "america", false, "Muy lejos."},
        CasoPalabra{"claveConPuntosSeParteEnPalabras", "uu", false, "Muy lejos."},
        CasoPalabra{"lasPartesNoSeJuntan", "eeuu", false, std::nullopt},
        CasoPalabra{"unaPalabraDeUnaPreguntaAprendida", "quien", false, "Lo que aprendi "},
        CasoPalabra{"sinMorfologiaSoloComoSeEscribe", "amigos", false, std::nullopt},
        CasoPalabra{"laRaizDeLaPalabraEsLaClave", "amigos", true, "Mi amigo."},
        CasoPalabra{"laRaizDeLaClaveEsLaPalabra", "coche", true, "Los coches corren."},
        CasoPalabra{"unaRaizComunYGanaLaPrimeraFila", "muere", true, "La muerte llega."},
        CasoPalabra{"sinMorfologiaGanaLaFilaExacta", "muere", false, "Otra muerte."},
        CasoPalabra{"conMorfologiaTampocoDentroDeOtra", "mesa", true, std::nullopt},
        CasoPalabra{"laFormaDeUnaClaveQueEsEntradaLaEncuentra", "casas", true, "Mi hogar."},
        CasoPalabra{"unaClaveQueEsEntradaNoEsOtraPalabra", "casados", true, std::nullopt},
        CasoPalabra{"niOtraEntradaDeLaMismaRaiz", "caso", true, std::nullopt},
        CasoPalabra{"vacia", "", true, std::nullopt}),
    [](const testing::TestParamInfo<CasoPalabra>& i) { return std::string(i.param.nombre); });

// The morphology may come after the first lookups, and what is taught then is found in
// its other forms too.
TEST_F(ConceptosPropios, LaMorfologiaLlegaTardeYAlcanzaLoEnsenado) {
  // A miss before the morphology is there; the same word must be found after it, so nothing worked
  // out for this lookup may be reused unchanged.
  EXPECT_FALSE(conocimiento.buscaconcepto("amigos"));
  conocimiento.ponLematizador(&lematizador);
  EXPECT_TRUE(conocimiento.buscaconcepto("amigos"));
  aprendizaje.claveaprende = "gatos";
  conocimiento.guardaexplicacion(" son felinos ");
  // The row was taught under gatos, whose stem is gato, so the singular finds it although it was
  // never taught.
  EXPECT_TRUE(conocimiento.buscaconcepto("gato"));
  EXPECT_TRUE(conocimiento.buscaconcepto("gatos"));
  // Three texts for three successful lookups: neither the first miss nor the teaching itself says
  // anything.
  EXPECT_EQ(escritor.dichos,
            (std::vector<std::string>{"Mi amigo.", " son felinos ", " son felinos "}));
}

TEST_F(Conceptos, LaEnsenanzaDelOrnitorrincoSeAprendeYSeUsa) {
  // The engine asked "...ornitorrinco?"; the user answers.
  aprendizaje.claveaprende = "ornitorrinco";
  aprendizaje.modoaprende = true;
  conocimiento.guardaexplicacion(normaliza(" Es un animal raro "));

  auto& grid = conocimiento.datafrase2();
  // fin(5) is one past the last row, so the new concept is at fin(5) - 1. normaliza has put the
  // text in lower case, and its outer blanks stay, the last one just before "[".
  EXPECT_EQ(grid.celda(5, grid.fin(5) - 1), " es un animal raro [ornitorrinco");
  EXPECT_EQ(grid.fin(5), 283u) << "281 built-in rows, the fresh file's and the new one";

  ASSERT_TRUE(conocimiento.buscaconcepto("ornitorrinco"));
  EXPECT_EQ(escritor.dichos, std::vector<std::string>{" es un animal raro "});
}

// The lookup keeps the keys it worked out; every change of the concepts must reach it.
TEST_F(Conceptos, CadaCambioDeLosConceptosLlegaALaBusquedaSiguiente) {
  auto& grid = conocimiento.datafrase2();
  // Makes the store work out its keywords before the first change, so the lookups that follow
  // would show any that were out of date.
  EXPECT_FALSE(conocimiento.buscaconcepto("ornitorrinco"));
  aprendizaje.claveaprende = "ornitorrinco";
  conocimiento.guardaexplicacion(" es raro ");
  EXPECT_TRUE(conocimiento.buscaconcepto("ornitorrinco"));
  const std::size_t fila = grid.fin(5) - 1;
  // Rewrites a row in place: the number of rows stays the same, so comparing row counts would not
  // be enough to notice this change. The keyword in capitals must not hinder the lookup of the one
  // after it.
  grid.ponCelda(5, fila, "Pone huevos[ORNITORRINCO equidna");
  EXPECT_TRUE(conocimiento.buscaconcepto("equidna"));
  grid.quitaUltima(5);
  // The row that held the keyword is gone, so the lookup must forget what it knew of it.
  EXPECT_FALSE(conocimiento.buscaconcepto("equidna"));
  EXPECT_EQ(escritor.dichos, (std::vector<std::string>{" es raro ", "Pone huevos"}));
}

TEST_F(Conceptos, LaExplicacionCambiaLaPersona) {
  aprendizaje.claveaprende = "casa";
  conocimiento.guardaexplicacion(" mi casa es grande ");
  auto& grid = conocimiento.datafrase2();
  // The user's "mi casa" is stored as "tu casa", so that the engine speaks to the user about the
  // user's house when it repeats it.
  EXPECT_EQ(grid.celda(5, grid.fin(5) - 1), " tu casa es grande [casa");
  std::string incorporado;
  for (const auto& f : grid.filas(5)) {
    // Takes the expected answer from the built-in row itself, found by its keywords, so the test
    // does not depend on the wording of that text.
    if (f.find("[casa hogar tierra") != std::string::npos) incorporado = f.substr(0, f.find('['));
  }
  ASSERT_FALSE(incorporado.empty());
  ASSERT_TRUE(conocimiento.buscaconcepto("casa"));
  EXPECT_EQ(escritor.dichos, std::vector<std::string>{incorporado})
      << "the earlier built-in row answers first";
}

// "[" ends a concept's text: one typed in an explanation would cut the answer there and
// make what follows it a keyword. Stored as "(" (and "]" as ")"), the answer is whole
// and only the awaited word finds it.
TEST_F(Conceptos, UnCorcheteEnLaExplicacionNoParteElConcepto) {
  aprendizaje.claveaprende = "quark";
  conocimiento.guardaexplicacion(" una particula [ver fisica] muy chica ");
  auto& grid = conocimiento.datafrase2();
  // The brackets typed by the user became round ones, so the only "[" left is the one that the
  // store put before the keyword.
  EXPECT_EQ(grid.celda(5, grid.fin(5) - 1), " una particula (ver fisica) muy chica [quark");
  EXPECT_FALSE(conocimiento.buscaconcepto("fisica")) << "a word of the text is no keyword";
  ASSERT_TRUE(conocimiento.buscaconcepto("quark"));
  EXPECT_EQ(escritor.dichos, std::vector<std::string>{" una particula (ver fisica) muy chica "});
}

TEST_F(Conceptos, AsimilaSeparaPreguntasDePalabras) {
  struct Caso {
    const char* texto;
    int columna;
  };
  // A text with a question mark belongs in column 6 and the others in column 7. The repeated word
  // must be stored twice.
  const Caso casos[] = {
      {" que es un quark? ", 6}, {"ornitorrinco", 7}, {"ornitorrinco", 7}, {"\xBFy eso?", 6}};
  auto& grid = conocimiento.datafrase2();
  // Both columns start empty, so the test can compare them whole.
  grid.reemplaza(6, {});
  grid.reemplaza(7, {});
  // Indexed by column number, so each case adds its text under the column it names; only 6 and 7
  // are used.
  std::vector<std::string> esperadas[10];
  for (const auto& c : casos) {
    conocimiento.asimila(c.texto);
    esperadas[c.columna].push_back(c.texto);
  }
  EXPECT_EQ(grid.filas(6), esperadas[6]);
  EXPECT_EQ(grid.filas(7), esperadas[7]) << "no duplicate check";
  EXPECT_TRUE(escritor.dichos.empty()) << "filing says nothing";
}

TEST_F(Conceptos, AalmacenacadSoloCambiaLaClave) {
  conocimiento.aalmacenacad(" que es un quark? ");
  EXPECT_EQ(aprendizaje.claveaprende, " que es un quark? ");
  EXPECT_FALSE(aprendizaje.modoaprende);
  EXPECT_TRUE(escritor.dichos.empty());
  // The question is kept as the awaited key only; filing it in column 6 is the work of asimila.
  EXPECT_EQ(conocimiento.datafrase2().fin(6), 0u);
}

TEST_F(Conceptos, SacaclavesSaltaLasPalabrasConocidas) {
  struct Caso {
    const char* texto;
    const char* clave;
  };
  // The key is the first word that is not a known one, and "" when none is left: in " me llamo ana
  // " the first two are passed over and "ana" remains. The literal with \xBF is closed before
  // "como" because c is a hexadecimal digit and would be read as part of the escape.
  const Caso casos[] = {
      {" me llamo ana ", "ana"},
      {" hola que tal ", "hola"},
      {" \xBF"
       "como me llamo? ",
       ""},
      {" es que yo, tu y el ", ""},
      {" Es un barco ", "Es"},  // the known words are compared exactly
      {"", ""},
  };
  for (const auto& c : casos) {
    EXPECT_EQ(conocimiento.sacaclaves(c.texto), c.clave) << "'" << c.texto << "'";
  }
  EXPECT_TRUE(conocimiento.esConocida("algun"));
  EXPECT_FALSE(conocimiento.esConocida("FinArchiv"));
}

}  // namespace
}  // namespace zuk
