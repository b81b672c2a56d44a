// SPDX-License-Identifier: GPL-3.0-or-later
#include "knowledge/zuk_ini.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "ayudantes.h"
#include "engine/cp1252.h"
#include "engine/lineas.h"
#include "engine/normaliza.h"
#include "knowledge/conocimiento.h"
#include "knowledge/ficheros_privados.h"

namespace zuk {
namespace {

using prueba::bytesIni;
using prueba::DirectorioTemporal;
using prueba::EscritorGrabador;
using prueba::lineasPlanas;
using prueba::modoDe;
using prueba::PlataformaDePrueba;
using Lineas = std::vector<std::string>;

// The store works with CP1252 text, so expected values written here in UTF-8 have to be converted
// before they are compared or put in a file.
Lineas cp1252(const Lineas& utf8) {
  Lineas r;
  for (const auto& l : utf8) r.push_back(desdeUtf8(l));
  return r;
}

// The plain lines of a fresh file, written out here as the file format fixes them.
Lineas lineasDeUnFicheroNuevo() {
  // The order carries the meaning: a header, eight settings, the voice line, five backgrounds
  // (column 8), and then four lists, each closed by a marker: shortcuts (9), concepts (5),
  // questions (6) and words (7). The last three have a header of their own; the shortcuts follow
  // the backgrounds directly.
  return cp1252({"[configuración inicial]",
                 "Usuario",
                 "Vexo",
                 "no",
                 "pop.correo.example",
                 "nombreusuario",
                 "clave",
                 "no",
                 "no",
                 "nohabla",
                 "-",
                 "-",
                 "-",
                 "-",
                 "-",
                 "c:\\windows\\notepad.exe [libreta",
                 "http://www.zuk.example [tu web",
                 "FinArchiv",
                 "[conceptos aprendidos]",
                 "Un cielo[cielo",
                 "FinArchiv",
                 "[preguntas no respondidas]",
                 "¿Quien eres tu?",
                 "FinArchiv",
                 "[palabras no conocidas]",
                 "FinArchiv"});
}

// A file with something in every list and settings changed by hand.
Lineas lineasDeUnFicheroUsado() {
  // Holds the odd cases on purpose: an empty background, a concept without "[", a word filed twice
  // and characters outside ASCII. FicheroCortado and other tests address these 33 lines by index,
  // so a line added here shifts their numbers.
  return cp1252({"[configuración inicial]",
                 "Ana María",
                 "Kira",
                 "quizas",
                 "pop.ejemplo.test",
                 "ana",
                 "s3cr3t",
                 "si",
                 "SI",
                 "nohabla",
                 "/home/ana/fondo1.png",
                 "",
                 "-",
                 "/home/ana/ñandú.jpg",
                 "-",
                 "/usr/bin/gedit [editor",
                 "https://duckduckgo.com [buscador",
                 "xterm [terminal",
                 "FinArchiv",
                 "[conceptos aprendidos]",
                 "Un cielo[cielo",
                 " es un animal raro [ornitorrinco",
                 "sin corchete",
                 "FinArchiv",
                 "[preguntas no respondidas]",
                 "¿Quien eres tu?",
                 " que es un quark? ",
                 "FinArchiv",
                 "[palabras no conocidas]",
                 "ornitorrinco",
                 "ornitorrinco",
                 "€uro",
                 "FinArchiv"});
}

// One run of the program: its own dialogue state and store over a shared platform.
struct Sesion {
  // Only the platform is shared: what a test puts in its keyring or voices outlives the session,
  // so a second session can find it. It must live longer than the session does.
  Sesion(PlataformaDePrueba& p, std::string d) : plataforma(p), dir(std::move(d)) {}
  PlataformaDePrueba& plataforma;
  std::string dir;
  Ajustes ajustes;
  Aprendizaje aprendizaje;
  Aleatorio azar{99};
  EscritorGrabador escritor;
  // Built from the members above, so it has to be declared after them; being last, it is also
  // destroyed first.
  Conocimiento c{ajustes, aprendizaje, azar, escritor, plataforma, dir};
};

class FicheroIni : public testing::Test {
 protected:
  DirectorioTemporal dir;
  PlataformaDePrueba plataforma;
  // Computed from dir, so dir must be declared before it.
  std::string ini = dir.fichero("zuk.ini");

  // Starts a session on the test's directory. Without `aviso` the load must report nothing; with
  // it, the report is handed to the caller to check. The session stays at one heap address, since
  // its store is built from its sibling members.
  std::unique_ptr<Sesion> arranca(std::string* aviso = nullptr) {
    auto s = std::make_unique<Sesion>(plataforma, dir.str());
    const std::string r = s->c.cargadatos();
    if (aviso) {
      *aviso = r;
    } else {
      EXPECT_EQ(r, "");
    }
    return s;
  }
  // An ASSERT in a helper leaves just the helper: the failure is recorded, but the calling test
  // goes on.
  void escribe(std::string_view bytes) { ASSERT_TRUE(escribeFichero(ini, bytes)); }
  // A file that can't be read gives a text that matches no expected content, so the comparison
  // fails instead of throwing.
  std::string contenido() { return leeFichero(ini).value_or("<sin fichero>"); }
  // Lists whatever is in the directory, so a forgotten temporary file shows up. The order is
  // unspecified, which is fine for lists of one name or none.
  std::vector<std::string> ficherosDelDirectorio() {
    std::vector<std::string> nombres;
    for (const auto& e : std::filesystem::directory_iterator(dir.str())) {
      nombres.push_back(e.path().filename().string());
    }
    return nombres;
  }
};

// Every list column keeps its end row, and the concepts keep the built-in ones.
void compruebaColumnasCerradas(const Datafrase2& g) {
  // Column 8 is left out because its five backgrounds are read by position, not up to a marker.
  for (int col : {4, 5, 6, 7, 9}) {
    EXPECT_EQ(g.celda(col, g.fin(col)), "FinArchiv") << "column " << col;
  }
  // Learned rows come after "....", so the end may lie beyond 281 but never before it.
  EXPECT_GE(g.fin(5), 281u);
  EXPECT_EQ(g.celda(5, 280), "....");
}

TEST_F(FicheroIni, ElPrimerArranqueEscribeLas26LineasIniciales) {
  auto s = arranca();
  const auto esperadas = lineasDeUnFicheroNuevo();
  ASSERT_EQ(esperadas.size(), 26u);
  const auto lineas = partirLineas(contenido());
  ASSERT_EQ(lineas.size(), 26u);
  for (std::size_t i = 0; i < 26; ++i) {
    EXPECT_EQ(lineas[i], Encrypt(esperadas[i])) << "line " << i + 1;
    EXPECT_EQ(lineas[i].size(), esperadas[i].size());
  }
  // Splitting into lines hides the endings, so the raw bytes are compared as well.
  EXPECT_EQ(contenido(), bytesIni(esperadas)) << "byte for byte, CR LF";
  EXPECT_EQ(lineasIniciales(), esperadas);
  EXPECT_EQ(modoDe(ini), 0600u);
}

TEST_F(FicheroIni, ElPrimerArranqueDejaLosValoresIniciales) {
  auto s = arranca();
  const auto& e = s->ajustes;
  const auto& g = s->c.datafrase2();
  EXPECT_EQ(s->c.dirdatos(), dir.str());
  EXPECT_EQ(e.nombres.nombreusuario, "Usuario");
  EXPECT_EQ(e.nombres.nombrebot, "Vexo");
  EXPECT_EQ(e.fondo.arrsegundo, "no");
  EXPECT_EQ(e.cuenta.estaratento, "no");
  EXPECT_EQ(e.fondo.rotarfondo, "no");
  EXPECT_EQ(e.cuenta.servidorpop, "pop.correo.example");
  EXPECT_EQ(e.cuenta.usuariopop, "nombreusuario");
  EXPECT_EQ(e.cuenta.clavepop, "clave");
  EXPECT_FALSE(s->c.vozActivada());
  for (std::size_t r = 0; r < 5; ++r) EXPECT_EQ(g.celda(8, r), "-");
  EXPECT_EQ(g.filas(9),
            (Lineas{"c:\\windows\\notepad.exe [libreta", "http://www.zuk.example [tu web"}));
  EXPECT_EQ(g.celda(5, 281), "Un cielo[cielo");
  // 281 built-in rows plus the one learned row at 281 put the marker at 282.
  EXPECT_EQ(g.fin(5), 282u);
  EXPECT_EQ(g.filas(6), Lineas{desdeUtf8("¿Quien eres tu?")});
  EXPECT_EQ(g.fin(7), 0u);
  compruebaColumnasCerradas(g);
}

// Two stores live at once on the same platform and each must keep to its own directory: one finds
// the used file, the other creates a fresh one.
TEST_F(FicheroIni, CargadatosLeeElDirectorioDeDatosQueRecibe) {
  escribe(bytesIni(lineasDeUnFicheroUsado()));
  DirectorioTemporal otro;
  Sesion usada(plataforma, dir.str());
  Sesion nueva(plataforma, otro.str());
  std::vector<int> progreso;
  EXPECT_EQ(usada.c.cargadatos([&](int v) { progreso.push_back(v); }), "");
  EXPECT_EQ(nueva.c.cargadatos(), "");
  // The same six values that filling from the tables reports, so the load passes the caller's
  // callback on and adds no steps of its own.
  EXPECT_EQ(progreso, (std::vector<int>{10, 30, 50, 70, 90, 100}));
  EXPECT_EQ(usada.ajustes.nombres.nombrebot, "Kira");
  EXPECT_EQ(nueva.ajustes.nombres.nombrebot, "Vexo");
  EXPECT_TRUE(std::filesystem::exists(otro.fichero("zuk.ini"))) << "each its own file";
}

struct CasoIda {
  const char* nombre;
  // A function rather than the lines themselves, so the text is built when the test runs; a lambda
  // without captures fits too.
  Lineas (*lineas)();
};
void PrintTo(const CasoIda& c, std::ostream* os) { *os << c.nombre; }

class IdaYVuelta : public FicheroIni, public testing::WithParamInterface<CasoIda> {};

// Starts from known bytes, loads, saves and compares bytes, so a value normalised, trimmed or
// reordered on the way would show.
TEST_P(IdaYVuelta, CargarYGuardarSinCambiosReproduceElFichero) {
  const std::string original = bytesIni(GetParam().lineas());
  escribe(original);
  auto s = arranca();
  EXPECT_EQ(s->c.descargadatos(), "");
  EXPECT_EQ(contenido(), original);
  EXPECT_EQ(modoDe(ini), 0600u);
}

INSTANTIATE_TEST_SUITE_P(
    Conocimiento, IdaYVuelta,
    testing::Values(CasoIda{"nuevo", lineasDeUnFicheroNuevo},
                    CasoIda{"usado", lineasDeUnFicheroUsado},
                    CasoIda{"sinAtajosNiAprendido",
                            [] {
                              auto l = lineasDeUnFicheroNuevo();
                              l.erase(l.begin() + 15,
                                      l.begin() + 17);  // no shortcuts: line 16 ends them
                              // Index 17 counts after the first erase: the concept was at 19, and
                              // two lines before it are gone.
                              l.erase(l.begin() + 17);  // no learned concept
                              return l;
                            }}),
    [](const testing::TestParamInfo<CasoIda>& i) { return std::string(i.param.nombre); });

TEST_F(FicheroIni, LosValoresUsadosSeCarganEnSuSitio) {
  escribe(bytesIni(lineasDeUnFicheroUsado()));
  auto s = arranca();
  const auto& e = s->ajustes;
  const auto& g = s->c.datafrase2();
  EXPECT_EQ(e.nombres.nombreusuario, desdeUtf8("Ana María"));
  EXPECT_EQ(e.nombres.nombrebot, "Kira");
  EXPECT_EQ(e.fondo.arrsegundo, "quizas") << "a switch keeps its text as read";
  EXPECT_EQ(e.fondo.rotarfondo, "SI");
  EXPECT_EQ(e.cuenta.clavepop, "s3cr3t");
  // An empty line is a value of its own and is not turned into the "-" of a fresh file.
  EXPECT_EQ(g.celda(8, 1), "");
  EXPECT_EQ(g.celda(8, 3), desdeUtf8("/home/ana/ñandú.jpg"));
  EXPECT_EQ(g.fin(9), 3u);
  EXPECT_EQ(g.celda(5, 282), " es un animal raro [ornitorrinco");
  // 281 built-in rows and three learned ones; the row without a bracket is kept too.
  EXPECT_EQ(g.fin(5), 284u);
  EXPECT_EQ(g.fin(6), 2u);
  EXPECT_EQ(g.filas(7), cp1252({"ornitorrinco", "ornitorrinco", "€uro"}));
}

struct CasoVoz {
  const char* nombre;
  const char* linea10;
  Lineas voces;
  bool activa;
  // The voice the platform was told to use; empty when none was chosen.
  const char* elegida;
  const char* guardada;
};
void PrintTo(const CasoVoz& c, std::ostream* os) { *os << c.nombre; }

class ReglaDeLaVoz : public FicheroIni, public testing::WithParamInterface<CasoVoz> {};

TEST_P(ReglaDeLaVoz, SoloHablaConVocesInstaladasEnciendeLaVoz) {
  const auto& c = GetParam();
  auto lineas = lineasDeUnFicheroNuevo();
  lineas[9] = c.linea10;
  escribe(bytesIni(lineas));
  // Must be set before the start, because the load decides whether the voice is on.
  plataforma.vocesInstaladas = c.voces;
  auto s = arranca();
  EXPECT_EQ(s->c.vozActivada(), c.activa);
  EXPECT_EQ(plataforma.vozElegida, c.elegida);
  ASSERT_EQ(s->c.descargadatos(), "");
  // The saved line follows the voice's state, not the text read: "Habla" comes back as "nohabla",
  // and so does "habla" when no voice is installed. The other switches keep their text.
  EXPECT_EQ(lineasPlanas(ini).at(9), c.guardada);
}

// Of {"es", "en"} the first is chosen. The match is exact, so "Habla" leaves the voice off even
// with a voice installed.
INSTANTIATE_TEST_SUITE_P(
    Conocimiento, ReglaDeLaVoz,
    testing::Values(CasoVoz{"hablaConVoces", "habla", {"es", "en"}, true, "es", "habla"},
                    CasoVoz{"hablaSinVoces", "habla", {}, false, "", "nohabla"},
                    CasoVoz{"otraCaja", "Habla", {"es"}, false, "", "nohabla"},
                    CasoVoz{"nohabla", "nohabla", {"es"}, false, "", "nohabla"}),
    [](const testing::TestParamInfo<CasoVoz>& i) { return std::string(i.param.nombre); });

TEST_F(FicheroIni, LoAprendidoSobreviveAGuardarYVolverACargar) {
  {
    auto s = arranca();
    s->aprendizaje.claveaprende = "ornitorrinco";
    // normaliza lowers the capital, which is why the row read back starts with " es".
    s->c.guardaexplicacion(normaliza(" Es un animal raro "));
    s->c.aalmacenacad("zarigueya");
    s->c.asimila("zarigueya");
    s->c.asimila(" que es un quark? ");
    // The session ends with this block, so the next one can know these rows just from the file.
    ASSERT_EQ(s->c.descargadatos(), "");
  }
  auto s = arranca();
  const auto& g = s->c.datafrase2();
  EXPECT_EQ(g.celda(5, 281), "Un cielo[cielo");
  EXPECT_EQ(g.celda(5, 282), " es un animal raro [ornitorrinco");
  EXPECT_EQ(g.filas(6), (Lineas{desdeUtf8("¿Quien eres tu?"), " que es un quark? "}));
  EXPECT_EQ(g.filas(7), Lineas{"zarigueya"});

  ASSERT_TRUE(s->c.buscaconcepto("ornitorrinco"));
  // Only the phrase before the "[" is said, with its spaces.
  EXPECT_EQ(s->escritor.dichos, Lineas{" es un animal raro "});

  // Learned in the new run: after the stored ones, and saved after them.
  s->aprendizaje.claveaprende = "quark";
  s->c.guardaexplicacion(" una particula ");
  ASSERT_EQ(s->c.descargadatos(), "");
  const auto planas = lineasPlanas(ini);
  const Lineas esperadas = {"[conceptos aprendidos]", "Un cielo[cielo",
                            " es un animal raro [ornitorrinco", " una particula [quark",
                            "FinArchiv"};
  const auto desde = std::find(planas.begin(), planas.end(), "[conceptos aprendidos]");
  ASSERT_NE(desde, planas.end());
  // Five lines are the header, three concepts and the marker. Two more sections follow in a whole
  // file, so the range stays inside it.
  EXPECT_EQ(Lineas(desde, desde + 5), esperadas);
}

class FicheroCortado : public FicheroIni, public testing::WithParamInterface<std::size_t> {};

// The parameter n is how many lines of the used file are written. Settings not reached take the
// fresh file's values, but lists do not: an empty file leaves no shortcuts, questions or learned
// concepts.
TEST_P(FicheroCortado, SeQuedaConLoLeidoYCierraCadaColumna) {
  const std::size_t n = GetParam();
  const auto completas = lineasDeUnFicheroUsado();
  const Lineas leidas(completas.begin(), completas.begin() + static_cast<std::ptrdiff_t>(n));
  escribe(bytesIni(leidas));
  auto s = arranca();
  const auto& g = s->c.datafrase2();
  compruebaColumnasCerradas(g);

  // Settings read are the file's, the rest the fresh file's.
  const auto iniciales = lineasDeUnFicheroNuevo();
  const std::string* campos[] = {&s->ajustes.nombres.nombreusuario, &s->ajustes.nombres.nombrebot,
                                 &s->ajustes.fondo.arrsegundo,      &s->ajustes.cuenta.servidorpop,
                                 &s->ajustes.cuenta.usuariopop,     &s->ajustes.cuenta.clavepop,
                                 &s->ajustes.cuenta.estaratento,    &s->ajustes.fondo.rotarfondo};
  for (std::size_t k = 0; k < 8; ++k) {
    // Field k is on line index k + 1, which was read if that index is below n. With n = 4 the two
    // names and arrsegundo come from the file, while servidorpop, at index 4, gets the initial
    // value.
    EXPECT_EQ(*campos[k], k + 1 < n ? completas[k + 1] : iniciales[k + 1]) << "line " << k + 2;
  }
  // Lists keep the rows they got before the cut.
  const auto filasLeidas = [&](std::size_t desde, std::size_t hasta) {
    Lineas r;
    // Cuts the section at n and gives nothing if it starts beyond it. With n = 21 the concepts, 20
    // to 23, are reduced to the row at index 20.
    for (std::size_t i = desde; i < std::min(hasta, n); ++i) r.push_back(completas[i]);
    return r;
  };
  EXPECT_EQ(g.filas(9), filasLeidas(15, 18));
  Lineas aprendidas;
  // Starts at 281 to skip the built-in rows and "....", leaving the learned ones.
  for (std::size_t i = 281; i < g.fin(5); ++i) aprendidas.push_back(g.celda(5, i));
  EXPECT_EQ(aprendidas, filasLeidas(20, 23));
  EXPECT_EQ(g.filas(6), filasLeidas(25, 27));
  EXPECT_EQ(g.filas(7), filasLeidas(29, 32));

  // What was kept saves as a whole file that loads again.
  ASSERT_EQ(s->c.descargadatos(), "");
  auto otra = arranca();
  EXPECT_EQ(otra->c.datafrase2().filas(7), g.filas(7));
}

// The cuts fall at each kind of place: an empty file, the header alone, around the voice line (9
// and 10), among the backgrounds (13), inside each list (17, 21, 26, 30), right after a marker
// (19, 24), and with just the last marker missing (32).
INSTANTIATE_TEST_SUITE_P(Conocimiento, FicheroCortado,
                         testing::Values(0, 1, 4, 9, 10, 13, 15, 17, 19, 21, 24, 26, 30, 32));

TEST_F(FicheroIni, UnaUltimaLineaSinFinDeLineaCuenta) {
  auto bytes = bytesIni(lineasDeUnFicheroNuevo());
  // Removes the final CR LF, so the last marker is the end of the file.
  bytes.resize(bytes.size() - 2);
  escribe(bytes);
  auto s = arranca();
  EXPECT_EQ(s->c.datafrase2().fin(7), 0u);
  EXPECT_EQ(s->c.datafrase2().filas(6), Lineas{desdeUtf8("¿Quien eres tu?")});
}

TEST_F(FicheroIni, CabecerasDistintasNoImportan) {
  auto lineas = lineasDeUnFicheroUsado();
  // These are the four header lines. Replacing them changes nothing because sections are told
  // apart by their order and markers, not by their titles.
  for (std::size_t i : {0, 19, 24, 28}) lineas[i] = "[otra cosa]";
  escribe(bytesIni(lineas));
  auto s = arranca();
  EXPECT_EQ(s->ajustes.nombres.nombrebot, "Kira");
  EXPECT_EQ(s->c.datafrase2().filas(7), cp1252({"ornitorrinco", "ornitorrinco", "€uro"}));
}

TEST_F(FicheroIni, LaBasuraSeCargaSinRomperNada) {
  Aleatorio azar{4242};
  // Makes n bytes from the seeded generator, so a failing case comes back with the same contents.
  const auto basura = [&](std::size_t n) {
    std::string b(n, '\0');
    for (auto& c : b) c = static_cast<char>(azar.sorteo(256));
    return b;
  };
  // The case with controls gives its length, 6, because the literal contains NULs and would
  // otherwise end at the first one.
  const std::string casos[] = {
      basura(64),
      basura(20000),
      std::string(200000, 'x'),                          // one very long line
      std::string(1000, '\n'),                           // only line ends
      std::string("\r\r\r\0\0\0", 6) + basura(3000),     // controls and NULs
      bytesIni(lineasDeUnFicheroNuevo()) + basura(500),  // good file, junk after
  };
  for (const auto& bytes : casos) {
    escribe(bytes);
    std::string aviso;
    auto s = arranca(&aviso);
    // Junk is taken as data and not reported: a warning is for a file that could not be read.
    EXPECT_EQ(aviso, "");
    compruebaColumnasCerradas(s->c.datafrase2());
    ASSERT_EQ(s->c.descargadatos(), "");
    // The first save may differ from the junk, but from there on the result must be stable:
    // loading and saving it again has to give the same bytes.
    const std::string guardado = contenido();
    auto otra = arranca();
    compruebaColumnasCerradas(otra->c.datafrase2());
    EXPECT_EQ(otra->ajustes.nombres.nombrebot, s->ajustes.nombres.nombrebot);
    ASSERT_EQ(otra->c.descargadatos(), "");
    EXPECT_EQ(contenido(), guardado) << "what was saved reloads and saves the same";
  }
}

TEST_F(FicheroIni, UnValorConControlesNoParteLaLineaAlGuardar) {
  // The name below is written as two literals because "A" is a hex digit: joined to \x0C it would
  // be read as part of the escape.
  auto s = arranca();
  // 0x07 at the first position and 0x0C at the second scramble into a line feed.
  s->ajustes.nombres.nombreusuario =
      "\x07\x0C"
      "Ana";
  ASSERT_EQ(s->c.descargadatos(), "");
  // A line feed inside the scrambled name would make 27 lines and push each later field one line
  // down.
  EXPECT_EQ(partirLineas(contenido()).size(), 26u);
  auto otra = arranca();
  // The two control characters are replaced by "?" when saved, so the name keeps its length but
  // not those characters.
  EXPECT_EQ(otra->ajustes.nombres.nombreusuario, "??Ana");
  EXPECT_EQ(otra->ajustes.nombres.nombrebot, "Vexo") << "later fields stay in place";
}

TEST_F(FicheroIni, UnFicheroIlegibleSeAvisaYNoSeSobrescribe) {
  std::filesystem::create_directory(ini);  // a directory where zuk.ini should be
  std::string aviso;
  auto s = arranca(&aviso);
  EXPECT_NE(aviso.find("zuk.ini"), std::string::npos) << aviso;
  EXPECT_NE(aviso.find("No se pudo leer"), std::string::npos) << aviso;
  EXPECT_EQ(s->ajustes.nombres.nombrebot, "Vexo") << "start-up goes on with the defaults";
  // Unlike a file cut short, one that can't be read leaves the whole fresh state, lists included.
  EXPECT_EQ(s->c.datafrase2().celda(5, 281), "Un cielo[cielo");
  compruebaColumnasCerradas(s->c.datafrase2());

  const std::string r = s->c.descargadatos();
  // The save has to report the problem and leave the directory where it is.
  EXPECT_NE(r, "");
  EXPECT_TRUE(std::filesystem::is_directory(ini));
}

// zuk.ini may be a link the user made, but only to a regular file: a device, a FIFO, a
// link to nothing or a file far larger than any zuk.ini is refused at start-up (at once,
// without reading it), start-up goes on with the defaults, and the exit writes nothing
// through it and says so.
TEST_F(FicheroIni, SoloUnFicheroNormalSeLeeYSeGuarda) {
  struct Caso {
    const char* nombre;
    // Puts the obstacle at the path it receives, where zuk.ini should be.
    std::function<void(const std::string&)> prepara;
    // The part of the warning that tells this case from the others.
    const char* motivo;
  };
  const std::string lejos = dir.fichero("lejos");
  const std::vector<Caso> casos = {
      {"cero", [](const std::string& r) { ASSERT_EQ(::symlink("/dev/zero", r.c_str()), 0); },
       "no es un fichero normal"},
      {"fifo", [](const std::string& r) { ASSERT_EQ(::mkfifo(r.c_str(), 0600), 0); },
       "no es un fichero normal"},
      {"roto", [&](const std::string& r) { ASSERT_EQ(::symlink(lejos.c_str(), r.c_str()), 0); },
       "es un enlace a un fichero que no existe"},
      {"enorme",
       [](const std::string& r) {
         ASSERT_TRUE(escribeFichero(r, ""));
         // Stretches an empty file to one byte over the limit without writing its contents, so the
         // case takes hardly any time or disk space.
         ASSERT_EQ(::truncate(r.c_str(), static_cast<off_t>(kMaxAjustes + 1)), 0);
       },
       "el fichero es demasiado grande"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    c.prepara(ini);
    std::string aviso;
    auto s = arranca(&aviso);
    EXPECT_NE(aviso.find(c.motivo), std::string::npos) << aviso;
    EXPECT_EQ(s->ajustes.nombres.nombrebot, "Vexo") << "the defaults";
    compruebaColumnasCerradas(s->c.datafrase2());
    // Gives the store something new to save, so that an exit without a write can't be put down to
    // a lack of changes.
    s->c.asimila("nueva");
    // The message is in CP1252, so the path is converted before it is looked for.
    EXPECT_NE(s->c.descargadatos().find(desdeUtf8(ini)), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(lejos)) << "nothing created where a link points";
    // Clears the path for the next case; for a link this removes the link and not its target.
    std::filesystem::remove(ini);
  }
}

TEST_F(FicheroIni, UnEnlaceAUnFicheroNormalSigueSiendoEnlace) {
  std::filesystem::create_directory(dir.fichero("otro"));
  const std::string destino = dir.fichero("otro/zuk.ini");
  ASSERT_TRUE(escribeFichero(destino, bytesIni(lineasDeUnFicheroUsado())));
  // A relative target is resolved from the directory that holds the link, not from the working
  // directory.
  ASSERT_EQ(::symlink("otro/zuk.ini", ini.c_str()), 0);
  auto s = arranca();
  EXPECT_EQ(s->ajustes.nombres.nombrebot, "Kira");
  s->c.asimila("nueva");
  ASSERT_EQ(s->c.descargadatos(), "");
  // Replacing zuk.ini by a rename over its own path would turn the link into a plain file, so the
  // save has to act on the target.
  EXPECT_TRUE(std::filesystem::is_symlink(ini));
  const auto guardadas = lineasPlanas(destino);
  ASSERT_GE(guardadas.size(), 2u);
  // The last line is the marker of the words list, so the newest word is the one before it.
  EXPECT_EQ(guardadas[guardadas.size() - 2], "nueva");
}

// log.zuk, appended at every line, follows the same rule.
TEST_F(FicheroIni, ElLogSoloSeEscribeEnUnFicheroNormal) {
  const std::string log = dir.fichero("log.zuk");
  const std::string lejos = dir.fichero("lejos");
  ASSERT_EQ(::symlink(lejos.c_str(), log.c_str()), 0);
  EXPECT_NE(anadeFicheroPrivado(log, "hola\r\n"), "");
  EXPECT_FALSE(std::filesystem::exists(lejos)) << "a link to nothing creates nothing";
  std::filesystem::remove(log);

  ASSERT_EQ(::mkfifo(log.c_str(), 0600), 0);
  EXPECT_NE(anadeFicheroPrivado(log, "hola\r\n").find("no es un fichero normal"), std::string::npos)
      << "a FIFO without a reader neither blocks nor takes the line";
  std::filesystem::remove(log);

  ASSERT_TRUE(escribeFichero(lejos, "antes\r\n"));
  // The same link as at the start of the test, but now its target exists, and that alone makes it
  // acceptable.
  ASSERT_EQ(::symlink(lejos.c_str(), log.c_str()), 0);
  ASSERT_EQ(anadeFicheroPrivado(log, "hola\r\n"), "");
  EXPECT_EQ(leeFichero(lejos), "antes\r\nhola\r\n") << "a link to a file is the user's choice";
}

// The exit saves only over an existing file: if zuk.ini has gone meanwhile it is not created
// again, and that is no error.
TEST_F(FicheroIni, SinFicheroAlCerrarNoSeEscribeNada) {
  auto s = arranca();
  std::filesystem::remove(ini);
  EXPECT_EQ(s->c.descargadatos(), "");
  EXPECT_FALSE(std::filesystem::exists(ini));
}

TEST_F(FicheroIni, UnFicheroQueNoSePuedeCrearSeAvisaYSigueConLosIniciales) {
  ::chmod(dir.str().c_str(), 0555);
  // Permission bits don't hold back root, so the session runs through sinPrivilegios. All checks
  // are joined into one bool, which is what comes back from it.
  const bool ok = prueba::sinPrivilegios([&] {
    Sesion s(plataforma, dir.str());
    const std::string aviso = s.c.cargadatos();
    return aviso.find("zuk.ini") != std::string::npos &&
           s.ajustes.nombres.nombreusuario == "Usuario" &&
           s.c.datafrase2().filas(6) == Lineas{desdeUtf8("¿Quien eres tu?")} &&
           s.c.datafrase2().celda(5, 281) == "Un cielo[cielo" && s.c.descargadatos().empty();
  });
  ::chmod(dir.str().c_str(), 0700);
  EXPECT_TRUE(ok) << "reported, defaults in memory, and nothing to save into";
  EXPECT_TRUE(ficherosDelDirectorio().empty());
}

// A save that cannot even create its temporary file: the directory is read-only.
TEST_F(FicheroIni, UnGuardadoFallidoDejaIntactoElFicheroAnterior) {
  escribe(bytesIni(lineasDeUnFicheroUsado()));
  const std::string antes = contenido();
  if (::geteuid() == 0) {
    // Under root the file would belong to root, so it is handed to user and group 65534 before the
    // session without privileges opens it.
    ASSERT_EQ(::chown(ini.c_str(), 65534, 65534), 0);
  }
  ::chmod(dir.str().c_str(), 0555);
  const bool informado = prueba::sinPrivilegios([&] {
    Sesion s(plataforma, dir.str());
    // The load has to succeed, so that the failure tested is the one of the save.
    if (!s.c.cargadatos().empty()) return false;
    s.c.asimila("nueva");
    const std::string r = s.c.descargadatos();
    return r.find("No se pudo guardar") != std::string::npos &&
           r.find("zuk.ini") != std::string::npos;
  });
  ::chmod(dir.str().c_str(), 0700);
  EXPECT_TRUE(informado) << "the failed save is reported";
  EXPECT_EQ(contenido(), antes);
  // The directory holds the old file and nothing else, so no partial copy was left beside it.
  EXPECT_EQ(ficherosDelDirectorio(), Lineas{"zuk.ini"});
}

// A save that fails in the middle of writing, as on a full disk: the file-size limit
// stops the temporary file part way.
TEST_F(FicheroIni, UnGuardadoCortadoAMitadDejaIntactoElFicheroAnterior) {
  auto s = arranca();
  const std::string antes = contenido();
  // 500 words take 5890 bytes with their line ends, well over the 1024 allowed below, so the write
  // is sure to be stopped part way.
  for (int i = 0; i < 500; ++i) s->c.asimila("palabra" + std::to_string(i));

  struct rlimit viejo {};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &viejo), 0);
  // By default this signal ends the process. Ignored, it lets the write fail with an error that
  // the save can report.
  const auto senal = ::signal(SIGXFSZ, SIG_IGN);
  struct rlimit corto = viejo;
  // Only the soft limit is lowered; the hard one stays, so the old value can be put back without
  // privileges.
  corto.rlim_cur = 1024;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &corto), 0);
  // The result is kept and checked after the limit and the signal handler are restored, so neither
  // can disturb the checks.
  const std::string r = s->c.descargadatos();
  ::setrlimit(RLIMIT_FSIZE, &viejo);
  ::signal(SIGXFSZ, senal);

  EXPECT_NE(r.find("No se pudo guardar"), std::string::npos) << r;
  EXPECT_EQ(contenido(), antes);
  EXPECT_EQ(ficherosDelDirectorio(), Lineas{"zuk.ini"}) << "no temporary file left behind";

  // The words are still in memory after the failed save, so a second attempt writes them all.
  ASSERT_EQ(s->c.descargadatos(), "") << "with room again the save goes through";
  EXPECT_EQ(lineasPlanas(ini).at(lineasPlanas(ini).size() - 2), "palabra499");
}

class ModosDeFichero : public FicheroIni, public testing::WithParamInterface<mode_t> {
 protected:
  // Runs after the members are built, so the temporary directory is made under the usual umask;
  // under 0277 its owner could not write in it.
  void SetUp() override { viejo_ = ::umask(GetParam()); }
  // The umask belongs to the whole process, so it must be put back for the tests that follow.
  void TearDown() override { ::umask(viejo_); }
  mode_t viejo_ = 022;
};

TEST_P(ModosDeFichero, ZukIniYLogZukSonSoloDelDueno) {
  auto s = arranca();
  // Under umask 0277 a file asked for as 0600 would be created as 0400, so the mode has to be set
  // explicitly as well.
  EXPECT_EQ(modoDe(ini), 0600u) << "created";
  ::chmod(ini.c_str(), 0644);
  ASSERT_EQ(s->c.descargadatos(), "");
  // The 0644 set by hand does not survive: a save gives the file its private mode again.
  EXPECT_EQ(modoDe(ini), 0600u) << "replaced";

  const std::string log = s->c.rutaLog();
  ASSERT_EQ(anadeFicheroPrivado(log, "hola\r\n"), "");
  EXPECT_EQ(modoDe(log), 0600u);
  // The second append opens a file that already exists, so the owner must still be able to write
  // to it under each umask.
  ASSERT_EQ(anadeFicheroPrivado(log, "Vexo > que tal?\r\n"), "");
  EXPECT_EQ(leeFichero(log).value_or(""), "hola\r\nVexo > que tal?\r\n");
}

INSTANTIATE_TEST_SUITE_P(Conocimiento, ModosDeFichero, testing::Values(0, 022, 0277),
                         [](const testing::TestParamInfo<mode_t>& i) {
                           // Enough for "umask" and three octal digits, as in umask022; gtest
                           // allows no other symbols in the name.
                           char nombre[16];
                           std::snprintf(nombre, sizeof nombre, "umask%03o", i.param);
                           return std::string(nombre);
                         });

// Without a password (the fresh file's placeholder, or none) nothing asks the keyring,
// at start-up, in the panel or on the way out.
TEST_F(FicheroIni, SinClaveNadaPreguntaAlLlavero) {
  // The keyring would answer if asked, so a count of zero shows that the store did not ask.
  plataforma.llaveroDisponible = true;
  auto s = arranca();
  EXPECT_EQ(s->ajustes.cuenta.clavepop, "clave");
  s->c.guardaClavePop();
  ASSERT_EQ(s->c.descargadatos(), "");
  s->ajustes.cuenta.clavepop = "";
  s->c.guardaClavePop();
  ASSERT_EQ(s->c.descargadatos(), "");
  EXPECT_EQ(plataforma.peticionesLlavero(), 0);
  EXPECT_EQ(lineasPlanas(ini).at(6), "clave") << "no password is kept as the placeholder";
  auto otra = arranca();
  EXPECT_EQ(plataforma.peticionesLlavero(), 0);
}

// A password typed in the panel goes to the keyring when the panel closes; the save
// writes line 7 empty once the keyring took it, and never asks the keyring itself.
TEST_F(FicheroIni, LaClaveNuevaVaAlLlaveroAlCerrarElPanelNuncaAlSalir) {
  plataforma.llaveroDisponible = true;
  {
    auto s = arranca();
    s->ajustes.cuenta.clavepop = "nueva";
    s->c.guardaClavePop();
    EXPECT_EQ(plataforma.escriturasLlavero, 1);
    s->c.guardaClavePop();
    EXPECT_EQ(plataforma.escriturasLlavero, 1) << "an unchanged password is not stored again";
    ASSERT_EQ(s->c.descargadatos(), "");
    EXPECT_EQ(lineasPlanas(ini).at(6), "nueva") << "not yet in the keyring: kept on line 7";
    plataforma.responde();
    // The entry is filed under the data directory, so stores in different directories don't share
    // a password.
    EXPECT_EQ(plataforma.llavero[dir.str()], "nueva");
    // Counted before the save to show that saving adds no request.
    const int peticiones = plataforma.peticionesLlavero();
    ASSERT_EQ(s->c.descargadatos(), "");
    EXPECT_EQ(plataforma.peticionesLlavero(), peticiones);
    EXPECT_EQ(lineasPlanas(ini).at(6), "");
  }

  // The next start reads it back without waiting: clavepop fills once it arrives.
  auto s = arranca();
  EXPECT_EQ(s->ajustes.cuenta.clavepop, "");
  ASSERT_EQ(s->c.descargadatos(), "");
  EXPECT_EQ(lineasPlanas(ini).at(6), "") << "a save before the answer keeps the keyring's";
  plataforma.responde();
  EXPECT_EQ(s->ajustes.cuenta.clavepop, "nueva");

  // Emptied in the panel: removed from the keyring, and the file says there is none.
  s->ajustes.cuenta.clavepop = "";
  s->c.guardaClavePop();
  plataforma.responde();
  // The emptied password removes the entry itself and does not store an empty one.
  EXPECT_EQ(plataforma.llavero.count(dir.str()), 0u);
  ASSERT_EQ(s->c.descargadatos(), "");
  EXPECT_EQ(lineasPlanas(ini).at(6), "clave");
}

// A change in the panel while the start-up's lookup is awaited wins over its answer.
TEST_F(FicheroIni, UnaRespuestaAtrasadaDelLlaveroNoPisaLaClaveCambiada) {
  plataforma.llaveroDisponible = true;
  plataforma.llavero[dir.str()] = "vieja";
  auto lineas = lineasDeUnFicheroUsado();
  // The empty line makes the start look the password up, and that request stays pending until
  // responde.
  lineas[6] = "";
  escribe(bytesIni(lineas));
  auto s = arranca();
  s->ajustes.cuenta.clavepop = "otra";
  s->c.guardaClavePop();
  // Delivers the start-up's answer "vieja" as well as the new store, with the change already made
  // in the panel.
  plataforma.responde();
  EXPECT_EQ(s->ajustes.cuenta.clavepop, "otra");
  EXPECT_EQ(plataforma.llavero[dir.str()], "otra");
}

// A file from before the keyring still loads its line 7, which stays there, unasked
// about, until the password changes; the change goes to the keyring.
TEST_F(FicheroIni, UnaClaveEnLaLinea7SeQuedaHastaQueCambia) {
  escribe(bytesIni(lineasDeUnFicheroUsado()));
  plataforma.llaveroDisponible = true;
  auto s = arranca();
  EXPECT_EQ(s->ajustes.cuenta.clavepop, "s3cr3t") << "the file's password still loads";
  s->c.guardaClavePop();
  // Closing the panel without a change must not move the password: the store compares it with the
  // one it loaded.
  EXPECT_EQ(plataforma.peticionesLlavero(), 0);
  ASSERT_EQ(s->c.descargadatos(), "");
  EXPECT_EQ(lineasPlanas(ini), lineasDeUnFicheroUsado());

  s->ajustes.cuenta.clavepop = "otra";
  s->c.guardaClavePop();
  plataforma.responde();
  EXPECT_EQ(plataforma.llavero[dir.str()], "otra");
  ASSERT_EQ(s->c.descargadatos(), "");
  auto esperadas = lineasDeUnFicheroUsado();
  // After the keyring has taken the new password, the file must no longer hold it.
  esperadas[6] = "";
  EXPECT_EQ(lineasPlanas(ini), esperadas) << "only line 7 changes";
}

// Where no keyring answers the password stays on line 7, and the user is told so once.
TEST_F(FicheroIni, SinLlaveroLaClaveSigueEnLaLinea7YSeDiceUnaVez) {
  escribe(bytesIni(lineasDeUnFicheroUsado()));
  auto s = arranca();
  // Two different passwords, since an unchanged one is not stored again. Both attempts fail, and
  // the single notice below shows that the second one is silent.
  for (const char* clave : {"otra", "y otra"}) {
    s->ajustes.cuenta.clavepop = clave;
    s->c.guardaClavePop();
    plataforma.responde();
  }
  ASSERT_EQ(plataforma.avisos.size(), 1u);
  // The notice is CP1252 text, where \xED is í. The letter n after it is no hex digit, so the
  // escape ends there.
  EXPECT_NE(plataforma.avisos[0].find("l\xEDnea 7 de " + ini), std::string::npos)
      << plataforma.avisos[0];
  ASSERT_EQ(s->c.descargadatos(), "");
  EXPECT_EQ(lineasPlanas(ini).at(6), "y otra");
  EXPECT_EQ(modoDe(ini), 0600u);
}

// An empty line 7 whose keyring does not answer stays empty: the password is still
// there for a start where the keyring answers.
TEST_F(FicheroIni, UnLlaveroAusenteNoBorraLaClaveQueGuarda) {
  auto lineas = lineasDeUnFicheroUsado();
  lineas[6] = "";
  escribe(bytesIni(lineas));
  auto s = arranca();
  plataforma.responde();
  ASSERT_EQ(s->c.descargadatos(), "");
  // Writing "clave" here would declare that there is no password, and later starts would stop
  // asking the keyring for it.
  EXPECT_EQ(lineasPlanas(ini), lineas);
  EXPECT_TRUE(plataforma.avisos.empty()) << "nothing is kept elsewhere";
}

// An answer that arrives after the store is gone is dropped.
TEST_F(FicheroIni, UnaRespuestaTrasElFinNoLlegaANadie) {
  escribe(bytesIni(lineasDeUnFicheroUsado()));
  {
    auto s = arranca();
    s->ajustes.cuenta.clavepop = "otra";
    // Leaves a request pending when the block ends and the session is destroyed.
    s->c.guardaClavePop();
  }
  plataforma.responde();
  // No keyring is available here, so a store still alive would have given the notice seen in
  // SinLlaveroLaClaveSigueEnLaLinea7YSeDiceUnaVez.
  EXPECT_TRUE(plataforma.avisos.empty());
}

}  // namespace
}  // namespace zuk
