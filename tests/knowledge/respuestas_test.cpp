// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "ayudantes.h"
#include "engine/lineas.h"
#include "knowledge/conocimiento.h"
#include "resources/recursos.h"

namespace zuk {
namespace {

using prueba::EscritorGrabador;
using prueba::PlataformaDePrueba;

// The replies of one set, read from the table itself.
std::vector<std::string> respuestasDe(std::string_view cabecera) {
  // A set is stored as its header line, a line with the count n, and then n reply lines.
  const auto lineas = partirLineas(recursos::tabla("respuestas"));
  // Stopping one line early guarantees that the count line after a header exists.
  for (std::size_t h = 0; h + 1 < lineas.size(); ++h) {
    if (lineas[h] != cabecera) continue;
    const auto n = static_cast<std::size_t>(std::stoi(lineas[h + 1]));
    // The range starts after the header and the count. n must not exceed the lines left, since the
    // iterators are not checked.
    return {lineas.begin() + static_cast<std::ptrdiff_t>(h + 2),
            lineas.begin() + static_cast<std::ptrdiff_t>(h + 2 + n)};
  }
  // An unknown header gives an empty list, which the size check in
  // SaleCadaLineaDelConjuntoSegunSuPeso would turn into a failure.
  return {};
}

class ConjuntosDeRespuestas : public testing::Test {
 protected:
  Ajustes ajustes;
  Aprendizaje aprendizaje;
  // UnaCabeceraQueNoEstaNoEscribeNadaNiSortea builds a second generator with this same seed, so
  // change both together.
  Aleatorio azar{20260101};
  EscritorGrabador escritor;
  PlataformaDePrueba plataforma;
  Conocimiento conocimiento{ajustes, aprendizaje, azar, escritor, plataforma, "."};

  // Filled straight from the built-in tables, without cargadatos, so no zuk.ini adds its own
  // question to column 6.
  void SetUp() override { llenaDesdeTablas(conocimiento.datafrase2(), {}); }
};

class SacaUnConjunto : public ConjuntosDeRespuestas,
                       public testing::WithParamInterface<const char*> {};

TEST_P(SacaUnConjunto, SaleCadaLineaDelConjuntoSegunSuPeso) {
  const auto esperadas = respuestasDe(GetParam());
  ASSERT_GE(esperadas.size(), 2u);
  std::map<std::string, int> peso;
  // A line stored twice weighs double: "[afirma.dat]" has "Atiendo." two times among its 7 lines.
  for (const auto& r : esperadas) ++peso[r];

  // Gives 700 expected hits per stored line. For the 7 lines of "[afirma.dat]" that is 4900 calls,
  // with "Atiendo." expected 1400 times, give or take 210.
  const int veces = 700 * static_cast<int>(esperadas.size());
  for (int i = 0; i < veces; ++i) conocimiento.saca(GetParam());
  ASSERT_EQ(escritor.dichos.size(), static_cast<std::size_t>(veces)) << "one reply per call";

  std::map<std::string, int> cuenta;
  for (const auto& d : escritor.dichos) ++cuenta[d];
  // Must come before the loop below, where cuenta[respuesta] would insert a missing reply and hide
  // it from this size check.
  EXPECT_EQ(cuenta.size(), peso.size()) << "every line comes up, and no other";
  for (const auto& [respuesta, p] : peso) {
    const double esperado = veces * static_cast<double>(p) / static_cast<double>(esperadas.size());
    EXPECT_NEAR(cuenta[respuesta], esperado, esperado * 0.15) << respuesta;
  }
}

INSTANTIATE_TEST_SUITE_P(Conocimiento, SacaUnConjunto,
                         testing::Values("[tema.dat]", "[afirma.dat]", "[cambia.dat]",
                                         "[aprende.dat]"));

TEST_F(ConjuntosDeRespuestas, UnaCabeceraQueNoEstaNoEscribeNadaNiSortea) {
  // Same seed as azar: if saca had drawn even once, the two generators would be out of step and
  // the comparison at the end would most likely differ.
  Aleatorio testigo{20260101};
  for (const char* cabecera : {"[nada.dat]", "[tema.dat", "[TEMA.DAT]", "27", "FinArchiv", ""}) {
    conocimiento.saca(cabecera);
  }
  EXPECT_TRUE(escritor.dichos.empty());
  EXPECT_EQ(azar.sorteo(1000000), testigo.sorteo(1000000)) << "no draw was spent";
}

TEST_F(ConjuntosDeRespuestas, SacatemaSinPreguntasInvitaTresDeCadaCuatroVeces) {
  const auto temas = respuestasDe("[tema.dat]");
  const std::set<std::string> invitaciones(temas.begin(), temas.end());
  const int veces = 8000;
  for (int i = 0; i < veces; ++i) conocimiento.sacatema();
  // 8000 calls should give about 6000 invitations; the margin is 240 either way. The other calls
  // say nothing.
  EXPECT_NEAR(static_cast<double>(escritor.dichos.size()), veces * 0.75, veces * 0.03);
  for (const auto& d : escritor.dichos) EXPECT_TRUE(invitaciones.count(d)) << d;
  EXPECT_FALSE(aprendizaje.modoaprende);
  EXPECT_EQ(conocimiento.datafrase2().fin(6), 0u);
}

TEST_F(ConjuntosDeRespuestas, SacatemaPreguntaPrimeroLaUltimaPreguntaGuardada) {
  auto& grid = conocimiento.datafrase2();
  // "b?" is the last row, so it is the one to be asked first.
  grid.reemplaza(6, {"a?", "b?"});
  const auto temas = respuestasDe("[tema.dat]");
  const std::set<std::string> invitaciones(temas.begin(), temas.end());

  std::vector<std::string> preguntas;
  int intentos = 0;
  // A call may ask, invite or stay silent, so it is repeated until something outside the
  // invitations is said, with 200 tries as the limit.
  while (preguntas.empty() && intentos++ < 200) {
    escritor.dichos.clear();
    conocimiento.sacatema();
    for (const auto& d : escritor.dichos) {
      if (!invitaciones.count(d)) preguntas.push_back(d);
    }
  }
  ASSERT_EQ(preguntas, std::vector<std::string>{"b?"});
  EXPECT_TRUE(aprendizaje.modoaprende);
  EXPECT_EQ(aprendizaje.claveaprende, "b?");
  // Asking takes the question out of column 6, so it can't be asked a second time.
  EXPECT_EQ(grid.filas(6), std::vector<std::string>{"a?"});

  // Go on until the other question is asked too; then only invitations remain.
  aprendizaje.modoaprende = false;
  preguntas.clear();
  for (int i = 0; i < 400; ++i) {
    escritor.dichos.clear();
    conocimiento.sacatema();
    for (const auto& d : escritor.dichos) {
      if (!invitaciones.count(d)) preguntas.push_back(d);
    }
  }
  EXPECT_EQ(preguntas, std::vector<std::string>{"a?"}) << "each question is asked once";
  // With both questions asked, the column is left closed and empty.
  EXPECT_EQ(grid.fin(6), 0u);
}

TEST_F(ConjuntosDeRespuestas, UnaPreguntaRepreguntadaYContestadaSeAprende) {
  auto& grid = conocimiento.datafrase2();
  const std::string pregunta = " que es un quark? ";
  grid.reemplaza(6, {pregunta});
  for (int i = 0; i < 200 && !aprendizaje.modoaprende; ++i) conocimiento.sacatema();
  ASSERT_TRUE(aprendizaje.modoaprende);

  conocimiento.guardaexplicacion(" una particula ");
  // A learned row is the explanation, a "[" and the key. The question serves as the key with its
  // spaces and question mark untouched, and the row is the last one before the marker.
  EXPECT_EQ(grid.celda(5, grid.fin(5) - 1), " una particula [" + pregunta);
}

}  // namespace
}  // namespace zuk
