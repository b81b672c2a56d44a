// SPDX-License-Identifier: GPL-3.0-or-later
// The shipped pattern file against lines real users type: most must be answered by a
// pattern section, a concept or a short-answer category, not by a fallback.
#include <gtest/gtest.h>

#include <iostream>
#include <map>
#include <set>

#include "engine/cp1252.h"
#include "engine/normaliza.h"
#include "tests/apoyo/sesion_prueba.h"

namespace zuk {
namespace {

const std::set<std::string> kFallbacks = {"fallapregunta", "nocomputa",   "aprende",
                                          "sacatema",      "diccionario", "error"};

TEST(Evaluacion, MostLinesAreAnsweredByThePersona) {
  const auto lineas = partirLineas(leeFichero(ZUK_EVALUACION).value_or(""));
  ASSERT_GE(lineas.size(), 300u);
  prueba::SesionPrueba s(2026);
  Traza ultima;
  s.nucleo->trazas.suscribe([&](const Traza& t) { ultima = t; });
  std::map<std::string, int> pasos;
  std::vector<std::string> sinRespuesta;
  for (const auto& linea : lineas) {
    s.olvidaTurno();
    ultima = {"", ""};
    s.nucleo->despachador.motor(normaliza(desdeUtf8(linea)));
    ASSERT_FALSE(ultima.paso.empty()) << "the dispatcher took the line: " << linea;
    ++pasos[ultima.paso];
    if (kFallbacks.count(ultima.paso)) sinRespuesta.push_back(ultima.paso + ": " + linea);
  }
  const double tasa =
      1.0 - static_cast<double>(sinRespuesta.size()) / static_cast<double>(lineas.size());
  std::cout << "answered " << tasa * 100 << "% of " << lineas.size() << " lines;";
  for (const auto& [paso, n] : pasos) std::cout << " " << paso << "=" << n;
  std::cout << "\n";
  std::string lista;
  for (const auto& l : sinRespuesta) lista += "  " + l + "\n";
  EXPECT_GE(tasa, 0.85) << lista;
}

}  // namespace
}  // namespace zuk
