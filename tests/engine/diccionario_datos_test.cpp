// SPDX-License-Identifier: GPL-3.0-or-later
// The shipped dictionary, whole: every source entry well formed, no headword twice, and
// the bytes the program carries exactly the converted sources.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string_view>

#include "engine/cp1252.h"
#include "engine/lineas.h"
#include "resources/recursos.h"

namespace zuk {
namespace {

// Reads the dictionary's source files back into entries and holds three tests against them.
// fuentes gathers the entries in one fixed order; esPalabra and esDefinicion then judge the shape
// of each half, still in UTF-8. The sizes and the bytes the program carries are compared after
// conversion to Windows-1252, where an accented letter is a single byte.
struct Entrada {
  std::string fichero, palabra, definicion;
};

std::vector<Entrada> fuentes() {
  std::vector<std::filesystem::path> ficheros;
  for (const auto& e : std::filesystem::directory_iterator(ZUK_FUENTES_DICCIONARIO)) {
    if (e.path().extension() == ".txt") ficheros.push_back(e.path());
  }
  // directory_iterator promises no order, and the comparison with the program's bytes depends on
  // it.
  std::sort(ficheros.begin(), ficheros.end());
  std::vector<Entrada> v;
  for (const auto& f : ficheros) {
    for (const auto& l : partirLineas(leeFichero(f.string()).value_or(""))) {
      // Only the first tab splits. Without one, the whole line becomes the headword and the
      // definition stays empty, which esDefinicion refuses; a second tab stays in the definition,
      // where the test looks for it.
      const auto tab = l.find('\t');
      v.push_back({f.filename().string(), l.substr(0, tab),
                   tab == std::string::npos ? "" : l.substr(tab + 1)});
    }
  }
  return v;
}

// A headword: lower-case letters a-z, ñ and ü only (UTF-8).
bool esPalabra(std::string_view p) {
  if (p.empty()) return false;
  for (std::size_t i = 0; i < p.size(); ++i) {
    if (p[i] >= 'a' && p[i] <= 'z') continue;
    // Both letters take two bytes, so the pair is compared and the extra increment steps over its
    // second byte. A lone \xC3 at the end yields a one-byte piece and fails.
    if (p.substr(i, 2) != "\xC3\xB1" && p.substr(i, 2) != "\xC3\xBC") return false;
    ++i;
  }
  return true;
}

// A definition: a capital (A-Z, Á, É, Í, Ó, Ú, Ñ) after an optional "¿" or "¡", and a
// full stop at the end.
bool esDefinicion(std::string_view d) {
  if (d.substr(0, 2) == "\xC2\xBF" || d.substr(0, 2) == "\xC2\xA1") d.remove_prefix(2);
  if (d.size() < 2 || d.back() != '.') return false;
  if (d[0] >= 'A' && d[0] <= 'Z') return true;
  // Second bytes of the accented capitals, in the order Á É Í Ó Ú Ñ; the first is \xC3 for all
  // six.
  constexpr std::string_view kMayusculas = "\x81\x89\x8D\x93\x9A\x91";
  return d[0] == '\xC3' && kMayusculas.find(d[1]) != std::string_view::npos && d.size() >= 3;
}

TEST(DiccionarioDatos, EveryEntryIsWellFormed) {
  const auto entradas = fuentes();
  std::map<std::string, std::string> vistas;
  int ejemplos = 0;
  for (const auto& e : entradas) {
    const std::string sitio = e.fichero + ": " + e.palabra;
    EXPECT_TRUE(esPalabra(e.palabra)) << sitio;
    EXPECT_LE(desdeUtf8(e.palabra).size(), 27u) << sitio;
    EXPECT_TRUE(esDefinicion(e.definicion)) << sitio << " / " << e.definicion;
    EXPECT_LE(desdeUtf8(e.definicion).size(), 549u) << sitio;
    EXPECT_TRUE(representableEnCp1252(e.palabra + e.definicion)) << sitio;
    EXPECT_EQ(e.definicion.find_first_of("\t\r\n"), std::string::npos) << sitio;
    const auto abre = std::count(e.definicion.begin(), e.definicion.end(), '[');
    const auto cierra = std::count(e.definicion.begin(), e.definicion.end(), ']');
    // With no brackets both finds give npos and compare equal, so a definition without an example
    // passes.
    EXPECT_TRUE(abre == cierra && abre <= 1 && e.definicion.find(']') >= e.definicion.find('['))
        << sitio;
    ejemplos += static_cast<int>(abre);
    EXPECT_TRUE(vistas.emplace(e.palabra, e.fichero).second) << "repetida: " << sitio;
  }
  EXPECT_GE(entradas.size(), 9000u);
  // With 9000 entries, 451 examples pass (9020) and 450 do not.
  EXPECT_GT(ejemplos * 20, static_cast<int>(entradas.size()));  // about one in twelve
}

TEST(DiccionarioDatos, TheProgramCarriesTheConvertedSources) {
  std::vector<std::string> lineas;
  for (const auto& e : fuentes()) {
    lineas.push_back(desdeUtf8(e.palabra));
    lineas.push_back(desdeUtf8(e.definicion));
  }
  EXPECT_EQ(std::string(recursos::diccionario()), unirLineas(lineas));
}

TEST(DiccionarioDatos, EntriesTheConversationReliesOn) {
  std::map<std::string, std::string> d;
  for (const auto& e : fuentes()) d[e.palabra] = e.definicion;
  // operator[] makes an empty definition for a missing headword, so its absence shows as a failed
  // comparison.
  EXPECT_EQ(d["zurra"], "Paliza, azotaina.");
  EXPECT_EQ(d["abajo"], "Hacia un lugar o dirección más bajos [vete a., a la calle].");
  for (const char* p : {"casa", "correr", "perro", "comer", "feliz", "rapidamente"}) {
    EXPECT_TRUE(d.count(p)) << p;
  }
}

}  // namespace
}  // namespace zuk
