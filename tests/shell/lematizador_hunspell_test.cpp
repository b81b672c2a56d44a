// SPDX-License-Identifier: GPL-3.0-or-later
// Spanish morphology through the real libhunspell and the installed hunspell-es files;
// and what is left of it when the files are not there.
#include "shell/morfologia/lematizador_hunspell.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "tests/apoyo/directorio_temporal.h"

namespace zuk {
namespace {

using prueba::w;

class LematizadorHunspellTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    lematizador_ = new LematizadorHunspell(std::string(kDirectorioHunspell), "es_ES.UTF-8",
                                           LematizadorHunspell::Espera::hastaCargar);
  }
  static void TearDownTestSuite() { delete lematizador_; }
  static const LematizadorHunspell& l() { return *lematizador_; }

  static LematizadorHunspell* lematizador_;
};

LematizadorHunspell* LematizadorHunspellTest::lematizador_ = nullptr;

TEST_F(LematizadorHunspellTest, FindsTheStemsOfInflectedFormsWithOrWithoutTheirAccents) {
  ASSERT_TRUE(l().disponible()) << "hunspell-es is not installed";
  // Words come normalised, as the engine's keywords: lower case, no acute accents.
  const struct {
    const char* palabra;
    const char* raiz;
  } casos[] = {
      {"escribiamos", "escribir"}, {"ciudades", "ciudad"},
      {"durmieron", "dormir"},     {"felices", "feliz"},
      {"contentos", "contento"},   {"lloro", "llorar"},
      {"lloraste", "llorar"},      {"cansadas", "cansado"},
      {"niñas", "niño"},           {"nino", "niño"},
      {"verguenzas", "vergüenza"}, {"comio", "comer"},
      {"arboles", "arbol"},        {"corrian", "correr"},
      {"vivimos", "vivir"},        {"hable", "hablar"},
      {"companias", "compañia"},
  };
  for (const auto& c : casos) {
    const auto raices = l().raices(w(c.palabra));
    EXPECT_NE(std::find(raices.begin(), raices.end(), w(c.raiz)), raices.end())
        << c.palabra << " -> " << (raices.empty() ? "(none)" : raices.front());
    EXPECT_TRUE(l().esPalabra(w(c.palabra))) << c.palabra;
    EXPECT_EQ(std::find(raices.begin(), raices.end(), w(c.palabra)), raices.end()) << c.palabra;
    EXPECT_EQ(std::set<std::string>(raices.begin(), raices.end()).size(), raices.size())
        << c.palabra;
  }
}

TEST_F(LematizadorHunspellTest, AHeadwordIsAWordAndStemsLikelyFirst) {
  EXPECT_TRUE(l().esPalabra("dormir"));
  EXPECT_TRUE(l().raices("dormir").empty());
  EXPECT_EQ(l().raices("casas").front(), "casa");
  for (const char* entrada : {"dormir", "casa", "arbol", "muerte"}) {
    EXPECT_TRUE(l().esEntrada(entrada)) << entrada;
  }
  for (const char* forma : {"durmieron", "casas", "arboles", "zorblax"}) {
    EXPECT_FALSE(l().esEntrada(forma)) << forma;
  }
}

TEST_F(LematizadorHunspellTest, SlangMadeUpWordsAndNonWordsAreNoSpanishWords) {
  for (const char* palabra : {"chamuyo", "zorblax", "xkcdq", "", "casa2", "c-a-s-a", "jajajaja",
                              "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa"}) {
    EXPECT_FALSE(l().esPalabra(palabra)) << palabra;
    EXPECT_TRUE(l().raices(palabra).empty()) << palabra;
  }
}

// Words analysed ahead, by the loading thread, answer as words first asked afterwards;
// the odd ones among them (a repeat, a non-word, a number) change nothing.
TEST_F(LematizadorHunspellTest, WordsAnalysedAheadAnswerAsWordsAskedLater) {
  const std::vector<std::string> palabras{"ciudades", "durmieron", "ciudades", "zorblax",
                                          "casa2",    w("niñas"),  "arboles",  "dormir"};
  // The reference dictionary is loaded first: libhunspell counts the users of a table it
  // shares without a lock, and two dictionaries loading at once on two threads race on it.
  // The program loads one.
  ASSERT_TRUE(l().esPalabra("casa"));
  LematizadorHunspell ahead(std::string(kDirectorioHunspell), "es_ES.UTF-8",
                            LematizadorHunspell::Espera::hastaCargar);
  ahead.anticipa(palabras);
  ahead.empiezaCarga();
  for (const std::string& p : palabras) {
    EXPECT_EQ(ahead.raices(p), l().raices(p)) << p;
    EXPECT_EQ(ahead.esPalabra(p), l().esPalabra(p)) << p;
  }
  EXPECT_EQ(ahead.raices("casas"), l().raices("casas")) << "a word not analysed ahead";
}

TEST_F(LematizadorHunspellTest, ASlipOfTheKeysIsToldFromANewWord) {
  const struct {
    const char* palabra;
    bool errata;
  } casos[] = {
      {"hla", true},
      {"estoi", true},
      {"cansao", true},
      {"kiero", true},
      {"mañanaa", true},
      {"zorblax", false},
      {"flurpi", false},
      {"casa", false},
      {"arboles", false},
      {"", false},
      {"h", false},
      {"casa2", false},
      {"esternocleidomastoideoo", false},
  };
  // The second time the answer comes from the word's cached analysis.
  for (int vez = 0; vez < 2; ++vez) {
    for (const auto& c : casos) EXPECT_EQ(l().pareceErrata(w(c.palabra)), c.errata) << c.palabra;
  }
}

TEST(LematizadorHunspell, WithoutTheDictionaryFilesEveryWordIsKnownOnlyAsWritten) {
  prueba::DirectorioTemporal vacio;
  const LematizadorHunspell l(vacio.str(), "es_ES.UTF-8", LematizadorHunspell::Espera::hastaCargar);
  EXPECT_FALSE(l.disponible());
  EXPECT_FALSE(l.esPalabra("casa"));
  EXPECT_FALSE(l.pareceErrata("hla"));
  EXPECT_TRUE(l.raices("durmieron").empty());
}

TEST(LematizadorHunspell, TheLocalesOwnSpanishDictionaryIsChosenElseSpains) {
  prueba::DirectorioTemporal dir;
  for (const char* f : {"es_ES.aff", "es_ES.dic", "es_AR.aff", "es_AR.dic", "es_MX.aff"}) {
    prueba::escribeEnSuSitio(dir.fichero(f), "");
  }
  const struct {
    const char* locale;
    const char* elegido;
  } casos[] = {
      {"es_AR.UTF-8", "es_AR"}, {"es_AR", "es_AR"},   {"es_AR.UTF-8@euro", "es_AR"},
      {"es_MX.UTF-8", "es_ES"},  // its .dic is missing
      {"fr_FR.UTF-8", "es_ES"}, {"C.UTF-8", "es_ES"}, {"", "es_ES"},
  };
  for (const auto& c : casos) {
    EXPECT_EQ(eligeDiccionario(dir.str(), c.locale), dir.fichero(c.elegido)) << c.locale;
  }
  prueba::DirectorioTemporal vacio;
  EXPECT_EQ(eligeDiccionario(vacio.str(), "es_AR.UTF-8"), "");
}

}  // namespace
}  // namespace zuk
