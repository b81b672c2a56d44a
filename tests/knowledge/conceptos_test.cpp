// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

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

class Conceptos : public testing::Test {
 protected:
  Ajustes ajustes;
  Aprendizaje aprendizaje;
  Aleatorio azar{7};
  EscritorGrabador escritor;
  PlataformaDePrueba plataforma;
  Conocimiento conocimiento{ajustes, aprendizaje, azar, escritor, plataforma, "."};

  // The grid as after a first start: the built-in tables and the fresh file's concept.
  void SetUp() override {
    llenaDesdeTablas(conocimiento.datafrase2(), {});
    conocimiento.datafrase2().anade(5, "Un cielo[cielo");
  }
};

struct CasoConcepto {
  const char* nombre;
  const char* clave;
  std::optional<std::string> dicho;  // UTF-8; nothing when no concept answers
};
void PrintTo(const CasoConcepto& c, std::ostream* os) { *os << c.nombre; }

class BuscaConcepto : public Conceptos, public testing::WithParamInterface<CasoConcepto> {};

TEST_P(BuscaConcepto, ContestaLaPrimeraFilaCuyasClavesContienenLaPalabra) {
  const auto& c = GetParam();
  const bool encontrado = conocimiento.buscaconcepto(desdeUtf8(c.clave));
  EXPECT_EQ(encontrado, c.dicho.has_value());
  if (c.dicho) {
    EXPECT_EQ(escritor.dichos, std::vector<std::string>{desdeUtf8(*c.dicho)});
  } else {
    EXPECT_TRUE(escritor.dichos.empty());
  }
}

INSTANTIATE_TEST_SUITE_P(
    Conocimiento, BuscaConcepto,
    testing::Values(
        CasoConcepto{"movilDentroDeAutomoviles", "movil",
                     "los coches son una obra de ingienieria fascinante"},
        CasoConcepto{"telefonoLlegaALaFilaDelMovil", "telefono", "El movil aleja a las personas "},
        CasoConcepto{"malDentroDeMaldad", "mal", "Quien no castiga el mal ordena que se haga"},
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

TEST_F(Conceptos, LaEnsenanzaDelOrnitorrincoSeAprendeYSeUsa) {
  // The engine asked "...ornitorrinco?"; the user answers.
  aprendizaje.claveaprende = "ornitorrinco";
  aprendizaje.modoaprende = true;
  conocimiento.guardaexplicacion(normaliza(" Es un animal raro "));

  auto& grid = conocimiento.datafrase2();
  EXPECT_EQ(grid.celda(5, grid.fin(5) - 1), " es un animal raro [ornitorrinco");
  EXPECT_EQ(grid.fin(5), 283u) << "281 built-in rows, the fresh file's and the new one";

  ASSERT_TRUE(conocimiento.buscaconcepto("ornitorrinco"));
  EXPECT_EQ(escritor.dichos, std::vector<std::string>{" es un animal raro "});
}

// The lookup keeps the keys it worked out; every change of the concepts must reach it.
TEST_F(Conceptos, CadaCambioDeLosConceptosLlegaALaBusquedaSiguiente) {
  auto& grid = conocimiento.datafrase2();
  EXPECT_FALSE(conocimiento.buscaconcepto("ornitorrinco"));
  aprendizaje.claveaprende = "ornitorrinco";
  conocimiento.guardaexplicacion(" es raro ");
  EXPECT_TRUE(conocimiento.buscaconcepto("ornitorrinco"));
  const std::size_t fila = grid.fin(5) - 1;
  grid.ponCelda(5, fila, "Pone huevos[ORNITORRINCO equidna");
  EXPECT_TRUE(conocimiento.buscaconcepto("equidna"));
  grid.quitaUltima(5);
  EXPECT_FALSE(conocimiento.buscaconcepto("equidna"));
  EXPECT_EQ(escritor.dichos, (std::vector<std::string>{" es raro ", "Pone huevos"}));
}

TEST_F(Conceptos, LaExplicacionCambiaLaPersona) {
  aprendizaje.claveaprende = "casa";
  conocimiento.guardaexplicacion(" mi casa es grande ");
  auto& grid = conocimiento.datafrase2();
  EXPECT_EQ(grid.celda(5, grid.fin(5) - 1), " tu casa es grande [casa");
  std::string incorporado;
  for (const auto& f : grid.filas(5)) {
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
  const Caso casos[] = {
      {" que es un quark? ", 6}, {"ornitorrinco", 7}, {"ornitorrinco", 7}, {"\xBFy eso?", 6}};
  auto& grid = conocimiento.datafrase2();
  grid.reemplaza(6, {});
  grid.reemplaza(7, {});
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
  EXPECT_EQ(conocimiento.datafrase2().fin(6), 0u);
}

TEST_F(Conceptos, SacaclavesSaltaLasPalabrasConocidas) {
  struct Caso {
    const char* texto;
    const char* clave;
  };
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
