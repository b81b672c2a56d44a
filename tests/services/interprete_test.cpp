// SPDX-License-Identifier: GPL-3.0-or-later
// The command interpreter: which command each line selects, and what it does.
#include "services/interprete.h"

#include <gtest/gtest.h>

#include "tests/apoyo/sesion_prueba.h"

namespace zuk {
namespace {

using prueba::SesionPrueba;
using prueba::w;

// Runs a command line and returns the replies it wrote.
std::vector<std::string> orden(SesionPrueba& s, std::string_view linea) {
  s.respuestas();
  s.nucleo->interprete.ejecutaorden(w(linea));
  return s.respuestas();
}

// Replies as the output writer leaves them: lower case, without acute accents.
const std::string kNoReconozco = "no reconozco esa orden...";
const std::string kBuscando = "buscando aplicacion o pagina para ejecutar.";
const std::string kNoEncuentro =
    "no encuentro el programa o pagina al que te refieres, revisa la configuracion... ";
const std::string kPreguntaBusqueda =
    "\xBFque palabras exactas quieres que busque?... separalas con espacio por favor. cuantas "
    "mas palabras a\xF1"
    "adas, mas exacta sera la web encontrada.";

TEST(Interprete, EachLineSelectsItsCommand) {
  const struct {
    const char* linea;
    std::vector<std::string> respuestas;
    int cierres, correos;
    std::vector<std::string> direcciones;  // the mail link is an address, never a program
  } casos[] = {
      {" salir ", {}, 1, 0, {}},
      {" salir ya ", {kNoReconozco}, 0, 0, {}},
      {" ve al correo ", {kBuscando, kNoEncuentro}, 0, 0, {}},
      {" busca mi correo ", {}, 0, 1, {}},
      {" mira el correo ", {}, 0, 1, {}},
      {" mandame un mail ", {}, 0, 0, {"mailto:destinatario@correo.example"}},
      {" escribe un correo ", {}, 0, 0, {"mailto:destinatario@correo.example"}},
      {" buscar ", {kPreguntaBusqueda}, 0, 0, {}},
      {" google ", {kPreguntaBusqueda}, 0, 0, {}},
      {" googlear ", {kNoReconozco}, 0, 0, {}},
  };
  for (const auto& c : casos) {
    SesionPrueba s;
    EXPECT_EQ(orden(s, c.linea), c.respuestas) << c.linea;
    EXPECT_EQ(s.plataforma.cierres, c.cierres) << c.linea;
    EXPECT_EQ(static_cast<int>(s.transporte.pops.size()) + s.plataforma.entregaPendientes(),
              c.correos)
        << c.linea;
    EXPECT_EQ(s.plataforma.direcciones, c.direcciones) << c.linea;
    EXPECT_TRUE(s.plataforma.abiertos.empty()) << c.linea;
  }
}

TEST(Interprete, TheSearchCommandAwaitsTheWords) {
  SesionPrueba s;
  orden(s, " busqueda por favor ");
  EXPECT_EQ(s.nucleo->busqueda.modo, ModoBusqueda::google);
}

TEST(Interprete, DefineShowsTheBareDefinition) {
  SesionPrueba s;
  const auto casa = orden(s, " define casa ");
  ASSERT_EQ(casa.size(), 1u);
  EXPECT_EQ(casa[0].back(), '.');
  EXPECT_NE(casa[0].find("vive"), std::string::npos) << casa[0];
  // A define, not a search; the keyword is the first word off the known-word list.
  const auto busca = orden(s, " define busca ");
  s.di("hola");  // so that the output writer's repeat guard lets the same sentence through
  EXPECT_EQ(orden(s, " busca la definicion de casa "), busca);
  EXPECT_EQ(s.nucleo->busqueda.modo, ModoBusqueda::ninguno);
  EXPECT_EQ(s.nucleo->busqueda.palabrasbusca, "");
  EXPECT_EQ(orden(s, " define zzzqx "),
            (std::vector<std::string>{"no encuentro la deficicion de zzzqx"}));
  EXPECT_EQ(orden(s, " define "), (std::vector<std::string>{"no encuentro la deficicion de "}));
}

TEST(Interprete, LaunchOpensEveryShortcutWhoseKeywordOccursInOrder) {
  SesionPrueba s;
  s.nucleo->conocimiento.datafrase2().reemplaza(
      kColAtajos, {"calc.exe [calculadora", "http://uno.example [web", "http://dos.example [mi web",
                   "sin corchete", "/usr/bin/x [Mayusculas"});
  EXPECT_EQ(orden(s, " abre la calculadora "),
            (std::vector<std::string>{kBuscando, "ejecutando: calc.exe "}));
  EXPECT_EQ(s.plataforma.abiertos, (std::vector<std::string>{"calc.exe "}));
  s.plataforma.abiertos.clear();
  orden(s, " abre mi web ");
  EXPECT_EQ(s.plataforma.abiertos,
            (std::vector<std::string>{"http://uno.example ", "http://dos.example "}));
  s.plataforma.abiertos.clear();
  EXPECT_EQ(orden(s, " ejecutar mayusculas "), (std::vector<std::string>{kBuscando, kNoEncuentro}));
  EXPECT_TRUE(s.plataforma.abiertos.empty());
}

// A target that does not open is said so, with the reason, instead of "Ejecutando";
// the next shortcut is still tried. A new mail message that does not open says so too.
TEST(Interprete, WhatDoesNotOpenIsSaidNotToHaveOpened) {
  SesionPrueba s;
  s.nucleo->conocimiento.datafrase2().reemplaza(
      kColAtajos, {"c:\\windows\\notepad.exe [libreta", "/usr/bin/libreta [libreta"});
  s.plataforma.aperturaFallida = "no existe";
  EXPECT_EQ(orden(s, " abre la libreta "),
            (std::vector<std::string>{kBuscando,
                                      "no he podido abrir c:\\windows\\notepad.exe: no existe.",
                                      "no he podido abrir /usr/bin/libreta: no existe."}));
  EXPECT_EQ(s.plataforma.abiertos.size(), 2u);
  s.plataforma.aperturaFallida = "no hay programa para abrirlo";
  const auto correo = orden(s, " escribe un correo ");
  ASSERT_EQ(correo.size(), 1u);
  EXPECT_EQ(correo[0].rfind("no he podido abrir mailto:", 0), 0u) << correo[0];
  EXPECT_NE(correo[0].find(": no hay programa para abrirlo."), std::string::npos) << correo[0];
  s.plataforma.aperturaFallida.reset();
  EXPECT_TRUE(orden(s, " escribe un correo ").empty()) << "a message that opens says nothing";
}

}  // namespace
}  // namespace zuk
