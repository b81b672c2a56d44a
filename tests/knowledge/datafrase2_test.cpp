// SPDX-License-Identifier: GPL-3.0-or-later
#include "knowledge/datafrase2.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "engine/aleatorio.h"
#include "engine/lineas.h"
#include "resources/recursos.h"

namespace zuk {
namespace {

using Filas = std::vector<std::string>;
// A std::string rather than the raw constant, so it can sit in Filas lists and compare by content
// with what celda returns.
const std::string kFin(kFinArchiv);

// A column written row by row from `celdas`, then changed by one list operation.
struct CasoLista {
  // Becomes the last part of the test's name, so it must be unique in the suite and hold just
  // letters, digits or underscores, as gtest demands.
  const char* nombre;
  // Element i goes to row i of column 6. The marker has to be listed by hand, because the cells
  // are written one by one before the operation.
  Filas celdas;
  enum class Op { Ninguna, Anade, QuitaUltima, Reemplaza } op;
  // Anade reads just the first element, so it needs at least one. Reemplaza takes the whole list,
  // which may be empty.
  Filas argumento;
  // Index of the first marker row, which equals the number of list rows before it.
  std::size_t finEsperado;
  Filas filasEsperadas;
};
// gtest finds this by argument-dependent lookup and shows the case's name in a failure instead of
// the struct's raw bytes.
void PrintTo(const CasoLista& c, std::ostream* os) { *os << c.nombre; }

class OperacionesDeLista : public testing::TestWithParam<CasoLista> {};

TEST_P(OperacionesDeLista, DejaLaListaEsperada) {
  const auto& c = GetParam();
  Datafrase2 grid;
  for (std::size_t i = 0; i < c.celdas.size(); ++i) grid.ponCelda(6, i, c.celdas[i]);
  switch (c.op) {
    case CasoLista::Op::Ninguna:
      break;
    case CasoLista::Op::Anade:
      grid.anade(6, c.argumento.front());
      break;
    case CasoLista::Op::QuitaUltima:
      grid.quitaUltima(6);
      break;
    case CasoLista::Op::Reemplaza:
      grid.reemplaza(6, c.argumento);
      break;
  }
  EXPECT_EQ(grid.fin(6), c.finEsperado);
  EXPECT_EQ(grid.filas(6), c.filasEsperadas);
  // filas leaves the marker out, so the row after the last one is read here to prove that it is
  // really there.
  EXPECT_EQ(grid.celda(6, c.finEsperado), kFin) << "the end row must hold the marker";
}

// In filasTrasElFinSeIgnoran the rows are "a", marker, "viejo", marker: the first marker, at row
// 1, ends the list, so fin is 1 and "viejo" is no part of it. The marker matches by exact case,
// which leaves "finarchiv" as data.
INSTANTIATE_TEST_SUITE_P(
    Datafrase2, OperacionesDeLista,
    testing::Values(
        CasoLista{"vacia", {kFin}, CasoLista::Op::Ninguna, {}, 0, {}},
        CasoLista{"anadeAVacia", {kFin}, CasoLista::Op::Anade, {"x"}, 1, {"x"}},
        CasoLista{
            "anadeAlFinal", {"a", "b", kFin}, CasoLista::Op::Anade, {"c"}, 3, {"a", "b", "c"}},
        CasoLista{"marcaEnOtraCajaEsDato",
                  {"finarchiv", "FINARCHIV", kFin},
                  CasoLista::Op::Ninguna,
                  {},
                  2,
                  {"finarchiv", "FINARCHIV"}},
        CasoLista{"filasTrasElFinSeIgnoran",
                  {"a", kFin, "viejo", kFin},
                  CasoLista::Op::Ninguna,
                  {},
                  1,
                  {"a"}},
        CasoLista{"quitaUltima", {"a", "b", kFin}, CasoLista::Op::QuitaUltima, {}, 1, {"a"}},
        CasoLista{"quitaUltimaDeVaciaNoHaceNada", {kFin}, CasoLista::Op::QuitaUltima, {}, 0, {}},
        CasoLista{"reemplazaMasLarga",
                  {"a", kFin},
                  CasoLista::Op::Reemplaza,
                  {"p", "q", "r"},
                  3,
                  {"p", "q", "r"}},
        CasoLista{
            "reemplazaMasCorta", {"a", "b", "c", kFin}, CasoLista::Op::Reemplaza, {"z"}, 1, {"z"}},
        CasoLista{"reemplazaPorNada", {"a", kFin}, CasoLista::Op::Reemplaza, {}, 0, {}}),
    [](const testing::TestParamInfo<CasoLista>& i) { return std::string(i.param.nombre); });

TEST(Datafrase2, UnaCeldaSinEscribirSeLeeVacia) {
  Datafrase2 grid;
  EXPECT_EQ(grid.celda(3, 4999), "");
  EXPECT_EQ(grid.celda(10, 0), "") << "a column out of 0..9 reads empty";
  // A write to a column out of range is dropped: it can't be read back and adds no rows.
  grid.ponCelda(10, 0, "perdido");
  EXPECT_EQ(grid.celda(10, 0), "");
  EXPECT_EQ(grid.numeroFilas(), Datafrase2::kFilasIniciales);
}

TEST(Datafrase2, CrecePasadasLasCincoMilFilasSinPerderElFin) {
  Datafrase2 grid;
  // Puts the marker in row 0, so that the appends below start from an empty, closed list.
  grid.reemplaza(7, {});
  // 1200 rows beyond the initial size, so the grid has to grow in the middle of the appends.
  const std::size_t total = Datafrase2::kFilasIniciales + 1200;
  for (std::size_t i = 0; i < total; ++i) grid.anade(7, "palabra" + std::to_string(i));
  EXPECT_EQ(grid.fin(7), total);
  EXPECT_EQ(grid.celda(7, total - 1), "palabra" + std::to_string(total - 1));
  EXPECT_EQ(grid.celda(7, total), kFin);
  // The marker takes row `total`, so the grid needs at least total + 1 rows.
  EXPECT_GT(grid.numeroFilas(), total);
}

TEST(Datafrase2, ElLlenadoDeArranqueCopiaLasTablasIncorporadas) {
  Datafrase2 grid;
  std::vector<int> progreso;
  llenaDesdeTablas(grid, [&](int v) { progreso.push_back(v); });

  EXPECT_EQ(progreso, (std::vector<int>{10, 30, 50, 70, 90, 100}));

  // The words fill rows 0 to 227, so the first marker is at 228 and the second at 229.
  EXPECT_EQ(grid.fin(4), 228u);
  EXPECT_EQ(grid.celda(4, 0), "hago");
  EXPECT_EQ(grid.celda(4, 227), "algun");
  EXPECT_EQ(grid.celda(4, 229), kFin) << "two end rows";

  EXPECT_EQ(grid.fin(5), 281u) << "280 concepts and the \"....\" row";
  EXPECT_EQ(grid.celda(5, 280), "....");
  EXPECT_EQ(grid.celda(5, 282), kFin) << "two end rows";
}

TEST(Datafrase2, ElLlenadoAceptaUnProgresoVacioYRepiteIgual) {
  Datafrase2 grid;
  llenaDesdeTablas(grid, {});
  // Lands on row 281 and pushes the marker to 282; the second fill has to bring the end back to
  // 281.
  grid.anade(5, "aprendido[algo");
  llenaDesdeTablas(grid, {});
  EXPECT_EQ(grid.fin(5), 281u) << "a new fill ends the concepts after \"....\" again";
}

// The end row the grid keeps track of must be the one a scan from row 0 finds, whatever
// mix of writes, appends, drops and replacements came before: a long seeded sequence of
// them, small rows so that markers, stale rows and overwritten end rows keep meeting.
TEST(Datafrase2, ElFinQueLlevaCoincideConElDeUnRecorridoDesdeLaFila0) {
  // A fixed seed repeats the same steps in each run, so a failing step number can be reproduced.
  Aleatorio azar(7);
  Datafrase2 grid;
  std::vector<std::string> modelo;
  // The plain scan that the grid's own answer is held against. With no marker, find gives end()
  // and the result is modelo.size(), one past the last row written.
  const auto finDelModelo = [&] {
    return static_cast<std::size_t>(std::find(modelo.begin(), modelo.end(), kFin) - modelo.begin());
  };
  const auto escribe = [&](std::size_t fila, const std::string& texto) {
    // Rows skipped by the resize become empty strings, just as unwritten cells read in the grid.
    if (fila >= modelo.size()) modelo.resize(fila + 1);
    modelo[fila] = texto;
  };
  for (int paso = 0; paso < 20000; ++paso) {
    const auto fila = static_cast<std::size_t>(azar.sorteo(40));
    switch (azar.sorteo(5)) {
      case 0:
        grid.ponCelda(6, fila, kFin);
        escribe(fila, kFin);
        break;
      case 1:
        grid.ponCelda(6, fila, "x");
        escribe(fila, "x");
        break;
      case 2: {
        // Taken before the model changes: writing "a" at n covers the old marker, and the new one
        // goes to n + 1, perhaps over a stale row.
        const std::size_t n = finDelModelo();
        grid.anade(6, "a");
        escribe(n, "a");
        escribe(n + 1, kFin);
        break;
      }
      case 3: {
        const std::size_t n = finDelModelo();
        grid.quitaUltima(6);
        // The marker replaces the last row and the old one at n stays behind as a stale row. An
        // empty list is left alone.
        if (n > 0) escribe(n - 1, kFin);
        break;
      }
      default: {
        // Gives 0 to 4 rows; with 0 the list is emptied and the marker goes to row 0. Longer old
        // contents stay behind the new marker.
        const Filas textos(fila % 5, "r");
        grid.reemplaza(6, textos);
        for (std::size_t i = 0; i < textos.size(); ++i) escribe(i, "r");
        escribe(textos.size(), kFin);
        break;
      }
    }
    if (azar.sorteo(3) == 0) continue;  // the end is not always asked between writes
    ASSERT_EQ(grid.fin(6), finDelModelo()) << "step " << paso;
    ASSERT_EQ(grid.filas(6),
              Filas(modelo.begin(), modelo.begin() + static_cast<std::ptrdiff_t>(finDelModelo())));
  }
}

}  // namespace
}  // namespace zuk
