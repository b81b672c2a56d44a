// SPDX-License-Identifier: GPL-3.0-or-later
// A randomised test of the pattern reader over generated files: well-formed pieces,
// broken pieces and garbage, mixed at random. Every turn must end, without a crash and
// with at most one reply. Bounded by a fixed count of files so it takes a second or two.
#include <gtest/gtest.h>

#include <random>

#include "engine/motor.h"
#include "tests/apoyo/directorio_temporal.h"
#include "tests/engine/propietario_grabador.h"

namespace zuk {
namespace {

// Opening and closing tags are separate pieces, so sections and lists can be left open, nested or
// closed twice. "<v>v</v>" followed by "<v>[v]</v>" makes a variable whose value names itself,
// which "<m>[v]</m>" can then set off.
const std::vector<std::string> kPiezas = {"<Frases>",
                                          "</Frases>",
                                          "<FRASES>",
                                          "<c>saludos</c>",
                                          "<c>habladealgo</c>",
                                          "<c>nocomputa</c>",
                                          "<c>fallapregunta</c>",
                                          "<lista>",
                                          "</lista>",
                                          "respuesta [usuario]",
                                          "<AltaPrioridad>",
                                          "</AltaPrioridad>",
                                          "<Afirmativos>",
                                          "</Afirmativos>",
                                          "<Verbos>",
                                          "</Verbos>",
                                          "<AltaPrioridadI>",
                                          "<p>*hola*</p>",
                                          "<p>*</p>",
                                          "<p>**</p>",
                                          "<p>* a *</p>",
                                          "<m>uno;dos;;</m>",
                                          "<m>[</m>",
                                          "<m>]x[</m>",
                                          "<m>[v]</m>",
                                          "a<neg>b<suc>c[hola",
                                          "<neg><suc>[",
                                          "[hola",
                                          "<Variables>",
                                          "</Variables>",
                                          "<v>v</v>",
                                          "<v>[v]</v>",
                                          "<palabrasnosignificativas>",
                                          "</palabrasnosignificativas>",
                                          "hola",
                                          "",
                                          ">",
                                          "<",
                                          "<>",
                                          "\xFF\xFE\x01",
                                          "[[[",
                                          "]]]",
                                          ";;;;"};

// One engine takes all these lines in order for each file, so the later ones also run with
// whatever state the earlier ones left. They include an empty line, stray brackets and a byte
// outside ASCII.
const std::vector<std::string> kLineas = {
    "hola", "hola?",         "<iniciosesion>", "",  "a", "si",  "no hola",
    "pues", "si, vale",      "tonto",          "[", "]", "[v]", "a b c d",
    "\xFF", "hola [usuario]"};

TEST(PatronesAleatorios, EveryTurnEndsOnAnyFile) {
  // The seed is fixed, so the same standard library builds the same files on every run. All 300
  // files draw on this one generator, so to get a given file again the loop has to run from the
  // start.
  std::mt19937 gen(2024);
  for (int fichero = 0; fichero < 300; ++fichero) {
    std::vector<std::string> lineas;
    const int n = std::uniform_int_distribution<int>(0, 60)(gen);
    for (int i = 0; i < n; ++i) {
      // About one line in ten is garbage of 0 to 11 bytes with any value, including zero bytes and
      // line breaks. The others come whole from kPiezas.
      if (gen() % 10 == 0) {
        std::string basura(gen() % 12, '\0');
        for (auto& c : basura) c = static_cast<char>(gen() % 256);
        lineas.push_back(basura);
      } else {
        lineas.push_back(kPiezas[gen() % kPiezas.size()]);
      }
    }
    prueba::DirectorioTemporal dir;
    prueba::escribePatrones(dir.fichero("bot.qzml"), lineas);
    // The dictionary must exist, since a turn that cannot read it fails. Its entry matches the
    // line "hola" and holds a bracketed part with a full stop inside.
    prueba::escribeDiccionario(dir.fichero("dic.zuk"), {{"hola", "Saludo [h.]."}});
    Aprendizaje aprendizaje;
    prueba::PropietarioGrabador propietario;
    // The engine's own draws are seeded with the file's number, so they do not depend on how many
    // draws the files before it used.
    Aleatorio aleatorio(static_cast<std::uint64_t>(fichero));
    Diccionario diccionario;
    TFormmotor motor(aprendizaje, propietario, aleatorio, diccionario, dir.str());
    for (const auto& l : kLineas) {
      propietario.salidas.clear();
      const auto r = motor.Motor(l, "ana");
      ASSERT_TRUE(r.ok()) << r.error;
      // The list was cleared just before the turn, so at most one entry means at most one reply to
      // this line. The message gives the file number and the line needed to find a failure.
      ASSERT_LE(propietario.salidas.size(), 1u) << "fichero " << fichero << " linea " << l;
    }
  }
}

// The entry search, done the plain way: line by line from the reader's position.
bool buscaLineaALinea(LectorPatrones& lector, std::string_view clave, std::string_view cierre) {
  // A read comes first and the end is checked right after it, before the line is tried as an
  // entry. The closing line is tested ahead of the pattern, so a search never goes past its
  // section. On success the reader stands just after the entry, and that position is part of the
  // result compared below.
  for (;;) {
    const LineaPatrones& l = lector.lee();
    if (lector.alFinal() || l.texto == cierre) return false;
    // The key is the text and the file's line is the pattern. Swapping them would make the
    // asterisks part of the text.
    if (ComprobarCadena(clave, TratarLinea(l.texto))) return true;
  }
}

TEST(PatronesAleatorios, TheIndexedEntrySearchFindsWhatALineByLineScanFinds) {
  std::mt19937 gen(77);
  // The patterns use few letters and overlap, so a key often matches several lines and the first
  // one in the file has to win. Among them are patterns with nothing between their marks, a line
  // without tags, and the closing tag, which can turn up anywhere.
  const std::vector<std::string> lineas = {"<S>",
                                           "</S>",
                                           "<p>*ho*</p>",
                                           "<p>*hola*</p>",
                                           "<p>* a *</p>",
                                           "<p>*a*</p>",
                                           "<p>*?*</p>",
                                           "<p> hola </p>",
                                           "<p>*ola q*</p>",
                                           "<p>**</p>",
                                           "<p>*</p>",
                                           "<m>x</m>",
                                           "<p>*HOLA*</p>",
                                           "<p>*l*</p>",
                                           "<p></p>",
                                           "hola",
                                           "<p>*que tal*</p>",
                                           "<p>*q*</p>"};
  const std::vector<std::string> claves = {" hola ",  " hola que tal ", " a ",  "",   " ? ",
                                           " ola q ", " xyz ",          "hola", " l "};
  for (int f = 0; f < 400; ++f) {
    std::vector<std::string> fichero;
    const int n = std::uniform_int_distribution<int>(0, 30)(gen);
    for (int i = 0; i < n; ++i) fichero.push_back(lineas[gen() % lineas.size()]);
    // Both readers share one unchanging image and keep their own positions, so neither search can
    // disturb the other.
    const auto imagen = std::make_shared<const ImagenPatrones>(fichero);
    // Each position is tried as a start, including the one just past the last line, where there is
    // nothing left to find. An index over the whole file must not return an entry that lies before
    // the start.
    for (std::size_t desde = 0; desde <= fichero.size(); ++desde) {
      for (const auto& clave : claves) {
        LectorPatrones a(imagen), b(imagen);
        a.situa(desde);
        b.situa(desde);
        const bool ra = BuscarPatronEnFichero(a, clave, "</S>");
        const bool rb = buscaLineaALinea(b, clave, "</S>");
        ASSERT_EQ(ra, rb) << "fichero " << f << " desde " << desde << " clave '" << clave << "'";
        // An equal answer is not enough. The engine reads the reply from where the reader stands
        // and may search on from there, so both searches must stop at the same line, also when
        // nothing was found.
        ASSERT_EQ(a.posicion(), b.posicion()) << "fichero " << f << " desde " << desde;
      }
    }
  }
}

}  // namespace
}  // namespace zuk
