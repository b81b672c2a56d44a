// SPDX-License-Identifier: GPL-3.0-or-later
// The pattern-file checker of "zuk --revisa": a clean file gives nothing, each kind of
// fault in a small file gives its finding on its line, and the exit status tells them
// apart from a file that cannot be read.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/cp1252.h"
#include "engine/lineas.h"
#include "engine/revisa.h"
#include "tests/apoyo/directorio_temporal.h"

namespace zuk {
namespace {

using prueba::DirectorioTemporal;
using prueba::w;

// A small file that holds every section and category the engine asks for.
const std::vector<std::string>& patronesLimpios() {
  static const std::vector<std::string> lineas = {
      "<Frases>",                  // 1
      "<c>saludos</c>",            // 2
      "<lista>",                   // 3
      "¡Hola! Soy [minombre].",    // 4
      "</lista>",                  // 5
      "<c>nohaescritonada</c>",    // 6
      "<lista>",                   // 7
      "¿No vas a escribir nada?",  // 8
      "</lista>",                  // 9
      "<c>desped</c>",             // 10
      "<lista>",                   // 11
      "¡Hasta pronto!",            // 12
      "</lista>",                  // 13
      "<c>unasolaletra</c>",       // 14
      "<lista>",                   // 15
      "¿Solo una letra?",          // 16
      "</lista>",                  // 17
      "<c>fallapregunta</c>",      // 18
      "<lista>",                   // 19
      "Eso no lo sé.",             // 20
      "</lista>",                  // 21
      "<c>sino</c>",               // 22
      "<lista>",                   // 23
      "Vale.",                     // 24
      "</lista>",                  // 25
      "<c>tema</c>",               // 26
      "<lista>",                   // 27
      "Hablemos de cine.",         // 28
      "</lista>",                  // 29
      "<c>unnoalprincipio</c>",    // 30
      "<lista>",                   // 31
      "¿Por qué no?",              // 32
      "</lista>",                  // 33
      "<c>insultos</c>",           // 34
      "<lista>",                   // 35
      "Sin insultos, por favor.",  // 36
      "</lista>",                  // 37
      "<c>nocomputa</c>",          // 38
      "<lista>",                   // 39
      "No te entiendo.",           // 40
      "</lista>",                  // 41
      "<c>habladealgo</c>",        // 42
      "<lista>",                   // 43
      "por cierto, me encanta charlar",                            // 44
      "</lista>",                                                  // 45
      "</Frases>",                                                 // 46
      "<AltaPrioridadI>",                                          // 47
      "<p>*como te llamas*</p>",                                   // 48
      "<m>Me llamo [minombre].;Soy [minombre], ¿y tú, [usuario]?</m>",  // 49
      "</AltaPrioridadI>",                                         // 50
      "<Interrogativos>",                                          // 51
      "<p>*que tal*</p>",                                          // 52
      "<m>Bien.;Muy bien.</m>",                                    // 53
      "</Interrogativos>",                                         // 54
      "<Afirmativos>",                                             // 55
      "<p>*canción*</p>",                                          // 56
      "<m>Me gusta cantar.</m>",                                   // 57
      "<p> hola </p>",                                             // 58
      "<m>Hola.</m>",                                              // 59
      "</Afirmativos>",                                            // 60
      "<AltaPrioridad>",                                           // 61
      "<p>*me aburro*</p>",                                        // 62
      "<m>¿Jugamos a algo?</m>",                                   // 63
      "</AltaPrioridad>",                                          // 64
      "<Verbos>",                                                  // 65
      "<p>* quiero *</p>",                                         // 66
      "<lista>",                                                   // 67
      "¿Por qué <neg> quieres<suc>?[quiero",                       // 68
      "</lista>",                                                  // 69
      "</Verbos>",                                                 // 70
      "<Variables>",                                               // 71
      "<v>minombre</v>",                                           // 72
      "<v>Vexo</v>",                                               // 73
      "</Variables>",                                              // 74
      "<palabrasnosignificativas>",                                // 75
      "el",                                                        // 76
      "la",                                                        // 77
      "</palabrasnosignificativas>",                               // 78
  };
  return lineas;
}

// Replaces the lines desde..hasta (1-based, inclusive) of the clean file by nuevas;
// with hasta = desde - 1 the new lines go in before line desde.
struct Cambio {
  int desde, hasta;
  // In UTF-8, like the clean file; the conversion to Windows-1252 comes when the file is written.
  // Empty for a plain deletion.
  std::vector<std::string> nuevas;
};
Cambio sustituye(int n, std::string linea) { return {n, n, {std::move(linea)}}; }
Cambio borra(int desde, int hasta) { return {desde, hasta, {}}; }
Cambio inserta(int antes, std::vector<std::string> nuevas) {
  // An end one below the start makes the erased range in aplica empty. With antes = 79, one past
  // the last line, the new lines go at the end of the file.
  return {antes, antes - 1, std::move(nuevas)};
}

std::vector<std::string> aplica(const Cambio& c) {
  std::vector<std::string> l = patronesLimpios();
  l.erase(l.begin() + (c.desde - 1), l.begin() + c.hasta);
  // The position is worked out again because erase invalidates iterators from the erased point on.
  // The index still holds, since the lines before it have not moved.
  l.insert(l.begin() + (c.desde - 1), c.nuevas.begin(), c.nuevas.end());
  return l;
}

// The status is 0 for a file without findings, 1 when there are findings and 2 when the file
// cannot be read. Findings go to salida, the reason for a failed read to errores, and the tests
// check that the other one stays empty.
struct Resultado {
  int estado;
  std::string salida, errores;
};

// Runs the whole command on string streams in place of the real outputs, so a test can compare
// every character it would print.
Resultado revisa(const std::string& ruta) {
  std::ostringstream salida, errores;
  const int estado = ejecutaRevisa(ruta, salida, errores);
  return {estado, salida.str(), errores.str()};
}

// Returns void because ASSERT_TRUE leaves the function with a bare return. A failed write
// therefore ends only this helper: the calling test goes on with the failure already recorded.
void escribePlano(const std::string& ruta, const std::vector<std::string>& lineasUtf8) {
  std::vector<std::string> l;
  // Each line is converted before joining, so the file holds Windows-1252 bytes and the CR LF ends
  // that unirLineas adds.
  for (const auto& x : lineasUtf8) l.push_back(desdeUtf8(x));
  ASSERT_TRUE(escribeFichero(ruta, unirLineas(l)));
}

// The same lines go through three routes: a file from escribePatrones, a plain file, and a direct
// call without any file. A finding on just one route points to the reading of the file and not to
// the rules.
TEST(Revisa, CleanFileGivesNoFindingScrambledOrPlain) {
  DirectorioTemporal dir;
  prueba::escribePatrones(dir.fichero("bot.qzml"), patronesLimpios());
  escribePlano(dir.fichero("botnc.qzml"), patronesLimpios());
  for (const auto* nombre : {"bot.qzml", "botnc.qzml"}) {
    const Resultado r = revisa(dir.fichero(nombre));
    EXPECT_EQ(r.estado, 0) << nombre;
    EXPECT_EQ(r.salida, "") << nombre;
    EXPECT_EQ(r.errores, "") << nombre;
  }
  // revisaPatrones takes lines already in Windows-1252, so the lambda converts each one with w
  // first, the step that writing and reading a file would otherwise cover.
  EXPECT_TRUE(revisaPatrones([] {
                std::vector<std::string> l;
                for (const auto& x : patronesLimpios()) l.push_back(w(x));
                return l;
              }())
                  .empty());
}

struct Caso {
  // Only labels the failure messages; it takes no part in the check.
  const char* que;
  Cambio cambio;
  // The complete output in printed order, without the path that the tests put in front.
  std::vector<std::pair<int, std::string>> esperado;  // line and UTF-8 message
};

const Caso kCasos[] = {
    {"a missing section", borra(75, 78), {{1, "falta la sección <palabrasnosignificativas>"}}},
    {"a missing category", sustituye(26, "<c>temas</c>"),
     {{1, "falta la categoría «tema» en <Frases>"}}},
    {"a section not closed", borra(60, 60),
     {{55, "la sección <Afirmativos> no se cierra: falta la línea «</Afirmativos>»"}}},
    {"a closing line that differs in case", sustituye(60, "</afirmativos>"),
     {{55, "la sección <Afirmativos> no se cierra: falta la línea «</Afirmativos>»"},
      {60, "«</afirmativos>» no cierra la sección: el cierre es exactamente «</Afirmativos>»"}}},
    {"a reply list not closed", borra(29, 29),
     {{27, "lista sin cerrar: falta la línea «</lista>»"}}},
    {"an empty reply list", borra(28, 28), {{27, "lista vacía"}}},
    {"a template list not closed", borra(69, 69),
     {{67, "lista sin cerrar: falta la línea «</lista>»"}}},
    {"an empty template list", borra(68, 68), {{67, "lista vacía"}}},
    {"a pattern as the last line of its section", borra(63, 63),
     {{62, "entrada sin respuesta: el patrón es la última línea de la sección"}}},
    {"a pattern followed by another pattern", borra(57, 57),
     {{56, "entrada sin respuesta: la línea siguiente es otro patrón"}}},
    {"a pattern followed by an empty line", sustituye(53, ""),
     {{52, "entrada sin respuesta: la línea siguiente está vacía"}}},
    {"a reply without its pattern", inserta(60, {"<m>Otra.</m>"}),
     {{60, "respuesta sin patrón delante"}}},
    {"a category without its list", borra(43, 45),
     {{42, "categoría sin lista: es la última línea de la sección"}}},
    {"a variable without its value", borra(73, 73),
     {{72, "variable sin valor: el nombre es la última línea de la sección"}}},
    {"a pattern line without its closing tag", sustituye(56, "<p>*canción*<p>"),
     {{56, "la línea no acaba en «</p>»: su contenido sale mal recortado"}}},
    {"a reply line with a short closing tag", sustituye(57, "<m>Me gusta cantar.</>"),
     {{57, "la línea no acaba en «</m>»: su contenido sale mal recortado"}}},
    {"a variable value without its closing tag", sustituye(73, "<v>Vexo"),
     {{73, "la línea no acaba en «</v>»: su contenido sale mal recortado"}}},
    {"a pattern that leaves nothing", sustituye(62, "<p>*</p>"),
     {{62, "patrón que nunca coincide: queda vacío"}}},
    {"a pattern line without tags", sustituye(62, "me aburro"),
     {{62, "patrón que nunca coincide: queda vacío"}}},
    {"a capital accented letter", sustituye(56, "<p>*CANCIÓN*</p>"),
     {{56, "patrón que nunca coincide: lleva la mayúscula «Ó»"}}},
    {"a whole-line pattern without blanks", sustituye(58, "<p>hola</p>"),
     {{58, "patrón que nunca coincide: sin «*» tiene que ir entre blancos"}}},
    {"a question mark where only statements arrive", sustituye(62, "<p>*me aburro?*</p>"),
     {{62, "patrón que nunca coincide: lleva «?» y aquí solo llegan afirmaciones"}}},
    {"a farewell answered first", sustituye(56, "<p>*hasta luego*</p>"),
     {{56, "patrón que nunca coincide: antes responde la despedida «hasta luego»"}}},
    {"a template without <neg>", sustituye(68, "¿Por qué quieres<suc>?[quiero"),
     {{68, "plantilla sin «<neg>» antes del «[»"}}},
    {"a template without <suc>", sustituye(68, "¿Por qué <neg> quieres?[quiero"),
     {{68, "plantilla sin «<suc>» antes del «[»"}}},
    {"a template without [", sustituye(68, "¿Por qué <neg> quieres<suc>?"),
     {{68, "plantilla sin «[»"}}},
    {"a template with its markers out of order", sustituye(68, "¿Por qué <suc> quieres<neg>?[quiero"),
     {{68, "plantilla con «<suc>» antes de «<neg>»"}}},
    {"a template with an empty anchor", sustituye(68, "¿Por qué <neg> quieres<suc>?["),
     {{68, "plantilla con el ancla vacía tras «[»"}}},
    {"an anchor the pattern does not hold", sustituye(68, "¿Por qué <neg> deseas<suc>?[deseo"),
     {{68, "el ancla «deseo» no está en el patrón de la línea 66"}}},
    {"an anchor with capitals", sustituye(68, "¿Por qué <neg> quieres<suc>?[Quiero"),
     {{68, "el ancla «Quiero» lleva mayúsculas o tildes: nunca está en la línea normalizada"}}},
    {"the same pattern twice", inserta(54, {"<p>*QUE TAL*</p>", "<m>Regular.</m>"}),
     {{54, "patrón repetido: ya está en la línea 52"}}},
    {"a pattern an earlier one always takes", inserta(54, {"<p>*que tal estas*</p>", "<m>Bien.</m>"}),
     {{54, "patrón que nunca se alcanza: antes coincide el de la línea 52"}}},
    {"the same verb pattern twice", inserta(70, {"<p>* quiero *</p>", "<lista>", "Ya.<neg><suc>[quiero", "</lista>"}),
     {{70, "patrón repetido: ya está en la línea 66"}}},
    {"the same category twice", inserta(6, {"<c>saludos</c>", "<lista>", "Otra vez hola.", "</lista>"}),
     {{6, "categoría repetida: ya está en la línea 2"}}},
    {"the same variable twice", inserta(74, {"<v>minombre</v>", "<v>Zuk</v>"}),
     {{74, "variable repetida: ya está en la línea 72"}}},
    {"a category an earlier line takes", sustituye(4, "<b>tema</b>"),
     {{26, "categoría que nunca se alcanza: antes coincide la línea 4"}}},
    {"a variable an earlier value takes", inserta(74, {"<v>vexo</v>", "<v>Zuk</v>"}),
     {{74, "variable que nunca se alcanza: antes coincide la línea 73"}}},
    {"a closing bracket first", sustituye(53, "<m>Bien] [minombre]</m>"),
     {{53, "«]» antes de «[»: las variables de la línea no se sustituyen"}}},
    {"an undefined variable", sustituye(57, "<m>Me gusta [micancion].</m>"),
     {{57, "variable «micancion» sin definir en <Variables>"}}},
    {"an undefined variable in a reply list", sustituye(24, "Vale, [amigo]."),
     {{24, "variable «amigo» sin definir en <Variables>"}}},
    {"a bracket never closed", sustituye(53, "<m>Bien [minombre.</m>"),
     {{53, "«[» sin su «]»: la variable no se sustituye"}}},
    {"an empty reply", sustituye(59, "<m></m>"), {{59, "respuesta vacía"}}},
    {"an empty reply in a list", sustituye(24, " "), {{24, "respuesta vacía en la lista"}}},
    {"a section opened twice", inserta(79, {"<verbos>"}),
     {{79, "la sección <Verbos> ya empieza en la línea 65: esta no se lee"}}},
    {"a line outside the sections", inserta(47, {"<p>*suelto*</p>"}),
     {{47, "línea fuera de las secciones: el motor no la lee"}}},
    {"several lines outside the sections", inserta(47, {"<p>*suelto*</p>", "<m>Suelto.</m>"}),
     {{47, "líneas fuera de las secciones hasta la línea 48: el motor no las lee"}}},
    {"a skip word with a blank", sustituye(77, "la "),
     {{77, "palabra que nunca se salta: lleva un blanco"}}},
    {"a skip word with a separator", sustituye(77, "¿la"),
     {{77, "palabra que nunca se salta: lleva el separador «¿»"}}},
    {"a skip word with capitals", sustituye(77, "La"),
     {{77, "palabra que nunca se salta: tiene que ir en minúsculas y sin tildes"}}},
    {"a skip word twice", sustituye(77, "el"), {{77, "palabra repetida: ya está en la línea 76"}}},
    // "canciÃ³n" is what the UTF-8 bytes of "canción" read as in Windows-1252.
    {"text saved as UTF-8", sustituye(57, "<m>Me gusta la canciÃ³n.</m>"),
     {{57, "texto en UTF-8 en 1 línea: sus acentos no coinciden nunca; guarda el fichero en "
           "Windows-1252 o conviértelo con zuk --cod"}}},
};

TEST(Revisa, EachFaultGivesItsFindingOnItsLine) {
  DirectorioTemporal dir;
  const std::string ruta = dir.fichero("bot.qzml");
  for (const auto& c : kCasos) {
    // Every case overwrites the same path, so no text from the case before it can remain.
    prueba::escribePatrones(ruta, aplica(c.cambio));
    std::string esperado;
    // Rebuilds the printed form, path:line: message, one finding per line. Comparing the whole
    // text makes an extra, missing or misplaced finding fail as well.
    for (const auto& [linea, mensaje] : c.esperado) {
      esperado += ruta + ":" + std::to_string(linea) + ": " + mensaje + "\n";
    }
    const Resultado r = revisa(ruta);
    EXPECT_EQ(r.estado, 1) << c.que;
    EXPECT_EQ(r.salida, esperado) << c.que;
    EXPECT_EQ(r.errores, "") << c.que;
  }
  // A plan that only sounds like a farewell reaches the patterns: nothing to say.
  prueba::escribePatrones(ruta, aplica(sustituye(56, "<p>* me voy de viaje *</p>")));
  // This is the other side of the "hasta luego" case: a pattern is reported only if the farewell
  // answer really takes its lines, not because it contains "me voy".
  const Resultado r = revisa(ruta);
  EXPECT_EQ(r.estado, 0) << r.salida;
  EXPECT_EQ(r.salida, "");
}

// Runs the whole table again, so a rule that worked only on one form of the file would show up
// here. The expected messages are not repeated: the scrambled file's output serves as the
// reference.
TEST(Revisa, PlainFileGivesTheSameFindingsAsItsScrambledTwin) {
  DirectorioTemporal dir;
  for (const auto& c : kCasos) {
    const auto lineas = aplica(c.cambio);
    prueba::escribePatrones(dir.fichero("bot.qzml"), lineas);
    // The second name extends the first, so the two outputs can differ only in the text
    // "bot.qzml:" against "bot.qzml.txt:".
    escribePlano(dir.fichero("bot.qzml.txt"), lineas);
    const Resultado cifrado = revisa(dir.fichero("bot.qzml"));
    const Resultado plano = revisa(dir.fichero("bot.qzml.txt"));
    EXPECT_EQ(plano.estado, cifrado.estado) << c.que;
    // Each output line names its own file; what follows the name must agree.
    std::string esperado = cifrado.salida;
    // The colon is part of the searched text so that only the file name before a line number is
    // replaced. It is 9 characters long and its replacement 13, hence the two counts; adding 13
    // resumes the search after the new text. The loop ends when find returns npos.
    for (std::size_t p = 0; (p = esperado.find("bot.qzml:", p)) != std::string::npos;) {
      esperado.replace(p, 9, "bot.qzml.txt:");
      p += 13;
    }
    EXPECT_EQ(plano.salida, esperado) << c.que;
  }
}

TEST(Revisa, FindingsComeInLineOrder) {
  // Faults written from the end of the file towards its start.
  std::vector<std::string> l;
  for (const auto& x : patronesLimpios()) l.push_back(w(x));
  // Indices count from 0, so each is one less than the line given beside it.
  l[76] = "La";                    // line 77
  l[61] = "<p>*</p>";              // line 62
  l[25] = "<c>temas</c>";          // line 26: the category "tema" is missing (line 1)
  const auto h = revisaPatrones(l);
  // Fatal on purpose: with fewer than three findings the accesses below would read past the end.
  ASSERT_EQ(h.size(), 3u);
  EXPECT_EQ(h[0].linea, 1u);
  EXPECT_EQ(h[1].linea, 62u);
  EXPECT_EQ(h[2].linea, 77u);
  EXPECT_EQ(aUtf8(h[0].mensaje), "falta la categoría «tema» en <Frases>");
}

TEST(Revisa, EmptyFileMissesEverySection) {
  const auto h = revisaPatrones({});
  const char* secciones[] = {"<Frases>",    "<AltaPrioridadI>", "<Interrogativos>",
                             "<Afirmativos>", "<AltaPrioridad>", "<Verbos>",
                             "<Variables>", "<palabrasnosignificativas>"};
  // Stops the test if the counts differ, because the loop uses the index of one list to read the
  // other.
  ASSERT_EQ(h.size(), std::size(secciones));
  for (std::size_t i = 0; i < h.size(); ++i) {
    // The finding is compared before any conversion to UTF-8, so the ó is written as its single
    // Windows-1252 byte.
    EXPECT_EQ(h[i], (Hallazgo{1, std::string("falta la secci\xF3n ") + secciones[i]}));
  }
}

// The tag must be the entire line: letter case is ignored, but one trailing blank is enough to
// reject it. It may stand on any line, and its closing tag is not needed, as the second case
// shows.
TEST(Revisa, PlainOnlyWhenTheLinesHoldTheFrasesTag) {
  const struct {
    std::vector<std::string> lineas;
    bool plano;
  } casos[] = {
      {{"<Frases>", "</Frases>"}, true},
      {{"otra", "<FRASES>"}, true},
      {{"<Frases> ", "</Frases>"}, false},
      {{"<Verbos>", "</Verbos>"}, false},
      {{}, false},
  };
  for (const auto& c : casos) {
    // An empty list has no first line to print, so the message checks for that before using index
    // 0.
    EXPECT_EQ(esPatronesPlano(c.lineas), c.plano) << (c.lineas.empty() ? "" : c.lineas[0]);
  }
}

// What the file holds is quoted as visible signs: an escape sequence in it never reaches
// the terminal.
TEST(Revisa, AnEscapeSequenceInTheFileIsQuotedAsVisibleSigns) {
  DirectorioTemporal dir;
  auto lineas = patronesLimpios();
  lineas[56] = "<m>Me gusta [\x1B[2J\x07].</m>";
  escribePlano(dir.fichero("bot.txt"), lineas);
  const Resultado r = revisa(dir.fichero("bot.txt"));
  EXPECT_EQ(r.estado, 1);
  // Only the two control characters change into signs; "[2J" is ordinary text and is printed as it
  // is.
  EXPECT_EQ(r.salida,
            dir.fichero("bot.txt") + ":57: variable «␛[2J␇» sin definir en <Variables>\n");
}

// Only a regular file of a pattern file's size is read: a FIFO never hangs the check and
// a device or a runaway file never fills the memory.
TEST(Revisa, UnreadableFileExitsWithTwoAndOneLineOnErrors) {
  DirectorioTemporal dir;
  const std::string fifo = dir.fichero("fifo.qzml");
  // Nobody writes to this FIFO, so a plain blocking open for reading would wait forever and the
  // test would hang instead of failing.
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const std::string enorme = dir.fichero("enorme.qzml");
  ASSERT_TRUE(escribeFichero(enorme, ""));
  // One byte over the limit, the smallest size that must be refused. Extending an empty file this
  // way sets its length without writing the data.
  ASSERT_EQ(::truncate(enorme.c_str(), static_cast<off_t>(kMaxPatrones + 1)), 0);  // sparse
  const std::string roto = dir.fichero("roto.qzml");
  // The link exists but its target does not. The expected "no existe" shows that the path is
  // followed to its target, and the link itself is not judged as a special file.
  ASSERT_EQ(::symlink("no-existe.qzml", roto.c_str()), 0);
  // Each path comes with the reason it must give. The directory, the FIFO and the device share one
  // reason because the test is for a regular file; /dev/zero would otherwise supply bytes without
  // end.
  const std::vector<std::pair<std::string, std::string>> casos = {
      {dir.fichero("no-existe.qzml"), "no existe"}, {roto, "no existe"},
      {dir.str(), "no es un fichero normal"},       {fifo, "no es un fichero normal"},
      {"/dev/zero", "no es un fichero normal"},     {enorme, "el fichero es demasiado grande"},
  };
  for (const auto& [ruta, motivo] : casos) {
    const Resultado r = revisa(ruta);
    // A status of its own lets a script tell a file that could not be checked from one that was
    // checked and has findings, which gives 1.
    EXPECT_EQ(r.estado, 2) << ruta;
    EXPECT_EQ(r.salida, "") << ruta;
    EXPECT_EQ(r.errores, "No se puede leer el fichero de patrones " + ruta + ": " + motivo + ".\n")
        << ruta;
  }
}

}  // namespace
}  // namespace zuk
