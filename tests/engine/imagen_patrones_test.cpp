// SPDX-License-Identifier: GPL-3.0-or-later
// The pattern file as read and indexed.
#include "engine/imagen_patrones.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "engine/codificador.h"
#include "engine/lineas.h"
#include "engine/normaliza.h"
#include "engine/patron.h"
#include "tests/apoyo/directorio_temporal.h"

namespace zuk {
namespace {

using prueba::w;

// A scrambled file read as one block must give the lines a line-by-line reading gives,
// and its indexed tag searches what a plain scan finds, whatever the bytes: lone CRs,
// a last line without its end, tag-like lines in any case, garbage.
TEST(ImagenDesdeFichero, MatchesALineByLineReadingOfAnyBytes) {
  std::mt19937 gen(31);
  const std::vector<std::string> piezas = {
      "<A>", "</A>", "<a>", "<B>",  "</B>", "<p>*x*</p>", "<m>a;b</m>", "<lista>",    "</lista>",
      "<A",  "A>",   "<>",  "<A>>", "",     "x\ry",       "hola",       w("<Ácido>"), w("<ácido>")};
  const std::vector<std::string> tags = {"<A>",     "<a>",      "</A>",       "<B>",        "</B>",
                                         "<lista>", "</lista>", "<A",         "A>",         "<>",
                                         "hola",    "",         w("<acido>"), w("<ÁCIDO>"), "*ol*"};
  for (int f = 0; f < 300; ++f) {
    std::string bytes;
    const int n = std::uniform_int_distribution<int>(0, 25)(gen);
    for (int i = 0; i < n; ++i) {
      std::string l = piezas[gen() % piezas.size()];
      if (gen() % 8 == 0) l = std::string(gen() % 5, static_cast<char>(gen() % 256));
      bytes += codifica(l);
      if (gen() % 10 == 0) bytes += '\r';  // a CR of the file itself, not of a line end
      if (i + 1 < n || gen() % 2) bytes += gen() % 2 ? "\r\n" : "\n";
    }
    auto lineas = partirLineas(bytes);
    for (auto& l : lineas) l = decodifica(l);
    const ImagenPatrones plano(lineas);
    const ImagenPatrones leido = ImagenPatrones::desdeFichero(bytes);
    ASSERT_EQ(leido.size(), lineas.size()) << "fichero " << f;
    for (std::size_t i = 0; i < lineas.size(); ++i) {
      ASSERT_EQ(leido.linea(i).texto, lineas[i]) << "fichero " << f << " linea " << i;
      ASSERT_EQ(leido.linea(i).normalizada, normaliza(lineas[i]));
    }
    for (const auto& tag : tags) {
      std::size_t primera = lineas.size();
      for (std::size_t i = 0; i < lineas.size() && primera == lineas.size(); ++i) {
        if (ComprobarCadena(lineas[i], tag)) primera = i;
      }
      EXPECT_EQ(leido.primeraQueCoincide(tag), primera) << "fichero " << f << " tag " << tag;
      EXPECT_EQ(plano.primeraQueCoincide(tag), primera) << "fichero " << f << " tag " << tag;
      for (std::size_t desde = 0; desde <= lineas.size(); ++desde) {
        std::size_t igual = desde;
        while (igual < lineas.size() && lineas[igual] != tag) ++igual;
        EXPECT_EQ(leido.siguienteIgual(tag, desde), igual) << "fichero " << f << " tag " << tag;
      }
    }
  }
}

}  // namespace
}  // namespace zuk
