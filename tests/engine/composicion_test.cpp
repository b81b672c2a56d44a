// SPDX-License-Identifier: GPL-3.0-or-later
// Reply composition as the user reads it: no blank doubled or standing before a closing
// sign, and no reply of the engine said again within four replies.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/codificador.h"
#include "engine/lineas.h"
#include "engine/motor.h"
#include "resources/recursos.h"
#include "tests/apoyo/directorio_temporal.h"
#include "tests/engine/propietario_grabador.h"

namespace zuk {
namespace {

using prueba::w;

// Where a reply breaks the form: "" when it does not.
std::string defectoDeForma(std::string_view r) {
  if (r.find("  ") != std::string_view::npos) return "dos blancos seguidos";
  // Starts at the second byte because each step looks at the one before it.
  for (std::size_t i = 1; i < r.size(); ++i) {
    const bool cierra = std::string_view("?!.,;:").find(r[i]) != std::string_view::npos;
    // A sign closes something only when the text ends after it or a blank or another sign follows.
    // In "cuesta .5" the dot is followed by a digit, and in "pena :(" the colon by a bracket, so
    // neither counts; in "espera ..." the first dot is followed by another and does.
    const bool final = i + 1 == r.size() || r[i + 1] == ' ' ||
                       std::string_view("?!.,;:").find(r[i + 1]) != std::string_view::npos;
    if (r[i - 1] == ' ' && cierra && final) return "un blanco antes de un signo";
  }
  return "";
}

class Composicion : public testing::Test {
 protected:
  // The members are built before this body runs, so motor_ already exists when the pattern file
  // and the one-word dictionary are written. Derived fixtures that write their own files do so
  // later still.
  explicit Composicion(const std::vector<std::string>& patrones) {
    prueba::escribePatrones(dir_.fichero("bot.qzml"), patrones);
    prueba::escribeDiccionario(dir_.fichero("dic.zuk"), {{"casa", "Edificio para habitar ."}});
  }
  Composicion() : Composicion(std::vector<std::string>{}) {}

  // Says one line several times to the same engine and returns what was said during this call
  // only. The engine itself is not renewed, so whatever it remembers of earlier replies carries
  // over from call to call.
  std::vector<std::string> dice(std::string_view linea, int veces) {
    propietario_.salidas.clear();
    for (int i = 0; i < veces; ++i) {
      // An EXPECT, since an ASSERT cannot be used in a function that returns a value.
      EXPECT_TRUE(motor_.Motor(linea, "Ana").ok()) << linea;
      // Learning mode is switched off after each turn, so that a reply that turned it on does not
      // change how the next repeat is taken.
      aprendizaje_.modoaprende = false;
    }
    return propietario_.salidas;
  }

  prueba::DirectorioTemporal dir_;
  Aprendizaje aprendizaje_;
  prueba::PropietarioGrabador propietario_;
  // The fixed seed makes the draws, and so any failure, repeatable.
  Aleatorio aleatorio_{3};
  Diccionario diccionario_;
  // Declared last because it is built from the members above, which must exist before it and
  // outlive it.
  TFormmotor motor_{aprendizaje_, propietario_, aleatorio_, diccionario_, dir_.str()};
};

// The cases pair blanks that must go with blanks that must stay: those before a smiley or a
// decimal such as ".5" are kept. A text of blanks alone shrinks to one blank, and capitals come
// out in lower case.
TEST_F(Composicion, ImprimeLeavesNoBlankDoubledNorBeforeAClosingSign) {
  const struct {
    const char* texto;
    const char* dicho;
  } casos[] = {
      {"vaya,  te da pereza . ¿quieres contarme por que?",
       "vaya, te da pereza. ¿quieres contarme por que?"},
      {"¿y por que  hiciste una promesa ?", "¿y por que hiciste una promesa?"},
      {"bien ! , de verdad ; claro : ya", "bien!, de verdad; claro: ya"},
      {"espera ... ya", "espera... ya"},
      {"¿que ?!", "¿que?!"},
      {"que pena :( de verdad", "que pena :( de verdad"},
      {"te guiño ;) vale", "te guiño ;) vale"},
      {"cuesta .5 euros", "cuesta .5 euros"},
      {"   ", " "},
      {"Hola   Ana", "hola ana"},
  };
  for (const auto& c : casos) {
    propietario_.salidas.clear();
    motor_.Imprime(w(c.texto));
    ASSERT_EQ(propietario_.salidas.size(), 1u);
    EXPECT_EQ(propietario_.salidas[0], w(c.dicho)) << c.texto;
  }
}

class ComposicionRepetida : public Composicion {
 protected:
  // The alternatives of a list differ in their text, so that equal replies mean the same
  // alternative was drawn again. The lists hold six, six, three and five of them.
  ComposicionRepetida()
      : Composicion({"<Frases>",
                     "<c>unnoalprincipio</c>",
                     "<lista>",
                     "no 1",
                     "no 2",
                     "no 3",
                     "no 4",
                     "no 5",
                     "no 6",
                     "</lista>",
                     "</Frases>",
                     "<Afirmativos>",
                     "<p>*cuenta*</p>",
                     "<m>uno;dos;tres;cuatro;cinco;seis</m>",
                     "<p>*pocas*</p>",
                     "<m>a;b;c</m>",
                     "</Afirmativos>",
                     "<Verbos>",
                     "<p>* quiero *</p>",
                     "<lista>",
                     "1 <neg> quieres<suc>?[quiero",
                     "2 <neg> quieres<suc>?[quiero",
                     "3 <neg> quieres<suc>?[quiero",
                     "4 <neg> quieres<suc>?[quiero",
                     "5 <neg> quieres<suc>?[quiero",
                     "</lista>",
                     "</Verbos>"}) {}
};

// With five alternatives or more, no reply comes back within four; with three, they
// take turns, so none comes back within two.
TEST_F(ComposicionRepetida, NoReplyComesBackWithinFour) {
  // The window can be at most one less than the number of alternatives: five allow four, three
  // allow two.
  const struct {
    const char* linea;
    std::size_t ventana;
  } casos[] = {{"cuenta algo", 4}, {"no se", 4}, {"quiero ir", 4}, {"pocas cosas", 2}};
  for (const auto& c : casos) {
    const auto r = dice(c.linea, 120);
    ASSERT_EQ(r.size(), 120u) << c.linea;
    std::set<std::string> distintas(r.begin(), r.end());
    // Fewer different replies than this could not fill a window without a repeat.
    EXPECT_GE(distintas.size(), c.ventana + 1) << c.linea;
    for (std::size_t i = 1; i < r.size(); ++i) {
      // The second bound keeps the look back inside the list: at reply 2 with a window of 4, only
      // replies 1 and 0 are compared.
      for (std::size_t k = 1; k <= c.ventana && k <= i; ++k) {
        EXPECT_NE(r[i], r[i - k]) << c.linea << ", reply " << i;
      }
    }
  }
}

// Every pattern of the shipped file, typed as a line, several times so that its
// alternatives come out: not one reply with a blank doubled or before a closing sign.
class ComposicionDelFichero : public Composicion {
 protected:
  // The base has already written its small files under these two names; the shipped contents take
  // their place.
  ComposicionDelFichero() {
    escribeFichero(dir_.fichero("bot.qzml"), recursos::patrones());
    escribeFichero(dir_.fichero("dic.zuk"), recursos::diccionario());
  }
};

TEST_F(ComposicionDelFichero, NoReplyOfTheShippedFileBreaksTheForm) {
  // Ordinary lines to start with, among them a negation, a question of meaning and an insult,
  // besides those taken from the patterns.
  std::vector<std::string> lineas = {
      "quiero ir al cine", "no quiero ir al cine", "casa?", "que significa casa?", "pues nada",
      "eres tonto"};
  // The shipped patterns are encoded line by line, so the tags can be recognised only after
  // decoding.
  for (const auto& cifrada : partirLineas(recursos::patrones())) {
    const std::string l = decodifica(cifrada);
    if (!l.starts_with("<p>") || !l.ends_with("</p>")) continue;
    // Seven is the length of both tags together: "<p>*cuenta*</p>" has 15 characters, and the 8
    // from the third on are "*cuenta*".
    std::string patron = l.substr(3, l.size() - 7);
    // Drops the outer pair, giving "cuenta". The size check leaves a lone "*" as it is, where
    // subtracting two would wrap around.
    if (patron.starts_with("*") && patron.size() >= 2) patron = patron.substr(1, patron.size() - 2);
    lineas.push_back(patron);
  }
  // Without enough patterns found, the loop below would pass having tested next to nothing.
  ASSERT_GT(lineas.size(), 100u);
  std::size_t respuestas = 0;
  for (const auto& linea : lineas) {
    for (const auto& r : dice(linea, 6)) {
      ++respuestas;
      const std::string defecto = defectoDeForma(r);
      EXPECT_EQ(defecto, "") << "'" << linea << "' -> '" << r << "'";
    }
  }
  // Six turns a line must give more than five replies on average, so silence cannot pass for good
  // form.
  EXPECT_GT(respuestas, lineas.size() * 5);
}

}  // namespace
}  // namespace zuk
