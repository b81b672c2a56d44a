// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ayudantes.h"
#include "engine/cp1252.h"
#include "engine/lineas.h"
#include "knowledge/conocimiento.h"

namespace zuk {
namespace {

using prueba::DirectorioTemporal;
using prueba::EscritorGrabador;
using prueba::PlataformaDePrueba;

// c is built from the members above it, so it must stay the last one declared.
class Contadores : public testing::Test {
 protected:
  DirectorioTemporal dir;
  PlataformaDePrueba plataforma;
  Ajustes ajustes;
  Aprendizaje aprendizaje;
  Aleatorio azar{3};
  EscritorGrabador escritor;
  Conocimiento c{ajustes, aprendizaje, azar, escritor, plataforma, dir.str()};

  // The directory starts empty, so this load creates a fresh zuk.ini and its starting rows. An
  // empty result means nothing to report.
  void SetUp() override { ASSERT_EQ(c.cargadatos(), ""); }
};

// 282 is the 281 built-in rows plus the fresh file's one concept, which is not counted as
// acquired; the one unanswered question comes from that file too.
TEST_F(Contadores, UnPrimerArranqueDa282_0_1_0) {
  const auto e = c.estadisticas();
  EXPECT_EQ(e.conocidos, 282);
  EXPECT_EQ(e.adquiridos, 0);
  EXPECT_EQ(e.sinRespuesta, 1);
  EXPECT_EQ(e.noReconocidas, 0);
  EXPECT_EQ(e.experiencia, 0) << "no log yet";
  EXPECT_EQ(e.version, desdeUtf8("Versión: 1.1b6"));
}

TEST_F(Contadores, DosConceptosAprendidosDan284_2) {
  // The key has to be set before each guardaexplicacion, which files the text under it.
  for (const char* clave : {"ornitorrinco", "quark"}) {
    aprendizaje.claveaprende = clave;
    c.guardaexplicacion(" algo raro ");
  }
  const auto e = c.estadisticas();
  EXPECT_EQ(e.conocidos, 284);
  EXPECT_EQ(e.adquiridos, 2);
}

TEST_F(Contadores, RepreguntarBajaLasPreguntasYRepetirSumaPalabras) {
  c.asimila("zarigueya");
  c.asimila("zarigueya");
  // A question goes to the unanswered list, where the fresh file already has one, hence 2; single
  // words go to the unrecognised ones.
  c.asimila(" que es un quark? ");
  auto e = c.estadisticas();
  EXPECT_EQ(e.noReconocidas, 2) << "the same word filed twice counts twice";
  EXPECT_EQ(e.sinRespuesta, 2);

  // sacatema asks only on some draws, so it is repeated until it does, at most 200 times.
  for (int i = 0; i < 200 && !aprendizaje.modoaprende; ++i) c.sacatema();
  ASSERT_TRUE(aprendizaje.modoaprende);
  EXPECT_EQ(c.estadisticas().sinRespuesta, 1);
}

// The count is the lines less one and never below zero: three lines give 2, and one line or an
// empty log gives 0.
TEST_F(Contadores, LaExperienciaCuentaLasLineasDelLogTrasLaPrimera) {
  struct Caso {
    const char* log;
    int experiencia;
  };
  const Caso casos[] = {
      {"", 0},
      {"hola\r\n", 0},
      {"hola", 0},
      {"uno\r\ndos\r\n", 1},
      {"uno\r\ndos\r\ntres", 2},  // a last line without its end counts
      {"1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\n10\r\n11\r\n", 10},
  };
  for (const auto& caso : casos) {
    // The log is replaced while the same store lives, so the count has to come from the file at
    // each call.
    ASSERT_TRUE(escribeFichero(dir.fichero("log.zuk"), caso.log));
    EXPECT_EQ(c.estadisticas().experiencia, caso.experiencia) << "'" << caso.log << "'";
  }
}

}  // namespace
}  // namespace zuk
