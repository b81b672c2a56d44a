// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up and shutdown of a session, and the conversation files.
#include "services/sesion.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>

#include "dialogue/ficheros_conversacion.h"
#include "tests/apoyo/sesion_prueba.h"

namespace zuk {
namespace {

using prueba::SesionPrueba;

TEST(Sesion, StartUpWritesTheDictionaryHeaderAndGreeting) {
  SesionPrueba s;
  EXPECT_EQ(leeFichero(s.dir.fichero("dic.zuk")), std::string(recursos::diccionario()));
  EXPECT_TRUE(std::filesystem::exists(s.dir.fichero("zuk.ini")));
  const auto& t = s.nucleo->transcripcion.lineas();
  // The header, an empty line and the greeting, in that order.
  ASSERT_EQ(t.size(), 3u);
  EXPECT_EQ(t[0], "#Inicio de la charla: 22/12/26  10:20:30");
  EXPECT_EQ(t[1], "");
  EXPECT_EQ(t[2].rfind("Vexo > ", 0), 0u);
  // substr(7) takes off "Vexo > ": the previous reply is kept without its prefix.
  EXPECT_EQ(s.nucleo->salida.salidaanterior(), t[2].substr(7));
  // Start-up makes exactly one HTTP request, to the update server.
  ASSERT_EQ(s.transporte.http.size(), 1u);
  EXPECT_EQ(s.transporte.http[0].peticion.servidor, "actualizaciones.zuk.example");
  EXPECT_TRUE(s.plataforma.errores.empty());
}

// The files are looked at once per line, through the watcher: whichever way the
// pattern file is edited during a run, the next line answers from the new one.
TEST(Sesion, AnEditOfThePatternFileTakesEffectFromTheNextLine) {
  SesionPrueba s;
  const auto patrones = [](const char* respuesta) {
    return std::vector<std::string>{"<AltaPrioridad>", "<p>*zorblax*</p>",
                                    std::string("<m>") + respuesta + "</m>", "</AltaPrioridad>",
                                    "fin"};
  };
  // Writes straight to the path in use, whereas sustituido below writes a second file and renames
  // it over the first. An editor may save either way, and both must be noticed.
  const auto enSuSitio = [&](const char* r) {
    prueba::escribePatrones(s.dir.fichero("bot.qzml"), patrones(r));
  };
  const auto sustituido = [&](const char* r) {
    prueba::escribePatrones(s.dir.fichero("bot.nuevo"), patrones(r));
    std::filesystem::rename(s.dir.fichero("bot.nuevo"), s.dir.fichero("bot.qzml"));
  };
  // One line is answered from the original patterns first, so what follows is a change during the
  // run and not the first load.
  s.di("hola");
  enSuSitio("primera");
  EXPECT_EQ(s.di("zorblax"), std::vector<std::string>{"primera"});
  enSuSitio("segunda");  // the same size: only the content says it changed
  EXPECT_EQ(s.di("zorblax"), std::vector<std::string>{"segunda"});
  sustituido("tercera");
  EXPECT_EQ(s.di("zorblax"), std::vector<std::string>{"tercera"});
  std::filesystem::remove(s.dir.fichero("bot.qzml"));
  // With the file gone the old patterns are not used as a fallback: the line gets no reply and an
  // error is reported.
  EXPECT_TRUE(s.di("zorblax").empty());
  EXPECT_FALSE(s.plataforma.errores.empty()) << "a missing pattern file fails the line";
  // The failure does not last. Once a file is back at the path, the next line is answered from it
  // without a restart.
  sustituido("cuarta");
  EXPECT_EQ(s.di("zorblax"), std::vector<std::string>{"cuarta"});
}

TEST(Sesion, EverySubscriberHearsEachReplyAndTraceUntilItLeaves) {
  SesionPrueba s;
  std::vector<std::string> a, b;
  std::vector<std::string> trazasA, trazasB;
  // suscribe returns the number that retira takes later. The second subscriber's number is not
  // kept, because it stays until the end.
  const int ida =
      s.nucleo->salida.escrituras().suscribe([&](const std::string& l) { a.push_back(l); });
  s.nucleo->salida.escrituras().suscribe([&](const std::string& l) { b.push_back(l); });
  const int ta = s.nucleo->trazas.suscribe([&](const Traza& t) { trazasA.push_back(t.paso); });
  s.nucleo->trazas.suscribe([&](const Traza& t) { trazasB.push_back(t.paso); });

  s.di("hola");
  ASSERT_EQ(a.size(), 1u);
  EXPECT_EQ(a, b);
  // Subscribers get the complete line as it stands in the transcript, prefix included.
  EXPECT_EQ(a[0], s.nucleo->transcripcion.lineas().back());
  ASSERT_EQ(trazasA.size(), 1u);
  EXPECT_EQ(trazasA, trazasB);

  // Only the first subscriber of each list leaves; the second must go on hearing everything,
  // unaffected by the removal.
  s.nucleo->salida.escrituras().retira(ida);
  s.nucleo->trazas.retira(ta);
  s.di("que tal");
  EXPECT_EQ(a.size(), 1u);
  EXPECT_EQ(b.size(), 2u);
  // The test window's own engine calls are traced like the dispatcher's.
  s.nucleo->Motor("hola", "ana");
  EXPECT_EQ(trazasA.size(), 1u);
  // Three traces: "hola", "que tal" and the direct call to Motor. The first subscriber left after
  // one and stays at one.
  EXPECT_EQ(trazasB.size(), 3u);
}

TEST(Sesion, ShutdownSavesOnceAndRemovesTheDictionary) {
  SesionPrueba s;
  s.di("me llamo lucia");
  s.sesion->cierra();
  // A second close must be harmless, with the dictionary already removed and the settings already
  // saved.
  s.sesion->cierra();
  EXPECT_FALSE(std::filesystem::exists(s.dir.fichero("dic.zuk")));
  Aleatorio aleatorio(3);
  prueba::PlataformaGrabadora plataforma;
  prueba::TransporteFalso transporte;
  // A second core over the same directory, with its own platform and transport, so the name can
  // only come from what the first session saved.
  Nucleo otra(s.dir.str(), plataforma.plataforma(), aleatorio, ConfiguracionServicios{},
              {plataforma, transporte});
  // The Sesion is a temporary; the settings it loads live in otra, which outlasts it.
  Sesion(otra).arranca();
  EXPECT_EQ(otra.ajustes.nombres.nombreusuario, "lucia");
}

TEST(Sesion, ADictionaryFileThatCannotBeWrittenIsReportedOnceAndDefinitionsGoOn) {
  prueba::DirectorioTemporal dir;
  escribeFichero(dir.fichero("bot.qzml"), recursos::patrones());
  // A directory with the dictionary's name cannot be opened for writing as a file, so the write
  // fails even for a user who ignores permissions.
  std::filesystem::create_directory(dir.fichero("dic.zuk"));  // in the way
  Aleatorio aleatorio(3);
  prueba::PlataformaGrabadora plataforma;
  prueba::TransporteFalso transporte;
  Nucleo s(dir.str(), plataforma.plataforma(), aleatorio, ConfiguracionServicios{},
           {plataforma, transporte});
  Sesion(s).arranca();
  // Exactly one error, which must name the file and say that definitions are served from memory.
  ASSERT_EQ(plataforma.errores.size(), 1u);
  EXPECT_NE(plataforma.errores[0].find("dic.zuk"), std::string::npos);
  EXPECT_NE(plataforma.errores[0].find("desde la memoria"), std::string::npos)
      << plataforma.errores[0];
  // The failure does not cut start-up short: the header, the empty line and the greeting are all
  // there.
  EXPECT_EQ(s.transcripcion.lineas().size(), 3u);
  // Both the command and the engine still define words, and nothing more is reported.
  s.despachador.txtentradaKeyPress("vexo");
  s.despachador.txtentradaKeyPress("define casa");
  // A bare word with no command in front, whose definition must still turn up in the transcript.
  s.despachador.txtentradaKeyPress("dalmata");
  const auto& t = s.transcripcion.lineas();
  // Looks through the whole transcript, so the check does not depend on which line carries the
  // definition.
  const auto dice = [&t](std::string_view trozo) {
    return std::any_of(t.begin(), t.end(),
                       [&](const std::string& l) { return l.find(trozo) != std::string::npos; });
  };
  EXPECT_TRUE(dice("edificio o parte de el donde vive")) << t.back();
  EXPECT_TRUE(dice("perro de pelo corto y blanco con manchas negras")) << t.back();
  EXPECT_EQ(plataforma.errores.size(), 1u) << plataforma.errores.back();
}

// A session of its own in a directory the test prepared.
struct SesionEn {
  // Builds the session without starting it, so a test can still prepare files, or close before
  // start-up. The directory belongs to the test and has to outlive this object.
  explicit SesionEn(const prueba::DirectorioTemporal& dir)
      : nucleo(dir.str(), plataforma.plataforma(), aleatorio, ConfiguracionServicios{},
               {plataforma, transporte}) {}
  // The order of the members matters. They are built as declared, and nucleo takes the random
  // source, the platform and the transport, so these come first; sesion needs nucleo and comes
  // last. Destruction runs the other way round, so nothing is used after it is gone.
  Aleatorio aleatorio{3};
  prueba::PlataformaGrabadora plataforma;
  prueba::TransporteFalso transporte;
  Nucleo nucleo;
  Sesion sesion{nucleo};
};

// A link at dic.zuk is replaced by the dictionary, never written through; the exit then
// removes the dictionary, and what the link pointed at is as it was.
TEST(Sesion, ALinkAtTheDictionaryIsReplacedNotFollowed) {
  prueba::DirectorioTemporal dir;
  escribeFichero(dir.fichero("bot.qzml"), recursos::patrones());
  escribeFichero(dir.fichero("ajeno"), "del usuario");
  // The target is relative to the link's own directory, so it names the "ajeno" written just
  // above.
  std::filesystem::create_symlink("ajeno", dir.fichero("dic.zuk"));
  SesionEn s(dir);
  s.sesion.arranca();
  // is_symlink looks at the entry itself. Comparing contents alone would not tell a replaced link
  // from one written through.
  EXPECT_FALSE(std::filesystem::is_symlink(dir.fichero("dic.zuk")));
  EXPECT_EQ(leeFichero(dir.fichero("dic.zuk")), std::string(recursos::diccionario()));
  s.sesion.cierra();
  EXPECT_FALSE(std::filesystem::exists(dir.fichero("dic.zuk")));
  EXPECT_EQ(leeFichero(dir.fichero("ajeno")), "del usuario");
}

TEST(FicherosConversacion, ASpecialFileIsNeverReplacedBySavingOverIt) {
  prueba::DirectorioTemporal dir;
  // A plain open for writing on a pipe with no reader would block, so the save has to find out
  // what the path is before opening it that way.
  ASSERT_EQ(::mkfifo(dir.fichero("tuberia").c_str(), 0600), 0);
  std::filesystem::create_directory(dir.fichero("carpeta"));
  // The link's target is the pipe, so the refusal has to consider what a link leads to and not
  // just the link.
  std::filesystem::create_symlink("tuberia", dir.fichero("enlace.cnv"));
  for (const char* nombre : {"tuberia", "carpeta", "enlace.cnv"}) {
    // guardaConversacion returns the error text, and an empty string when it succeeds.
    const std::string error = guardaConversacion(dir.fichero(nombre), {"Ana > hola"});
    EXPECT_NE(error.find("no es un fichero normal"), std::string::npos) << nombre << ": " << error;
  }
  struct stat st {};
  // lstat does not follow links, so the pipe and the link are each seen as what they are.
  ASSERT_EQ(::lstat(dir.fichero("tuberia").c_str(), &st), 0);
  EXPECT_TRUE(S_ISFIFO(st.st_mode));
  ASSERT_EQ(::lstat(dir.fichero("enlace.cnv").c_str(), &st), 0);
  EXPECT_TRUE(S_ISLNK(st.st_mode));
}

// A pattern file cut short, as a full disk leaves it: one warning at start that names
// the checker, and the persona still greets from what is there.
TEST(Sesion, ACutPatternFileIsSaidOnceAndThePersonaStillGreets) {
  const std::string entero(recursos::patrones());
  // The cut falls just after the last line break that starts at or before the middle. The lines
  // that remain are whole, and what is missing is the rest of the file.
  const struct {
    const char* que;
    std::string bytes;
    bool aviso;
  } casos[] = {
      {"entero", entero, false},
      {"cortado", entero.substr(0, entero.rfind("\r\n", entero.size() / 2) + 2), true},
  };
  for (const auto& c : casos) {
    prueba::DirectorioTemporal dir;
    escribeFichero(dir.fichero("bot.qzml"), c.bytes);
    SesionEn s(dir);
    // Counts only the errors that mention the checker, so any other error does not affect the
    // result.
    const auto avisos = [&] {
      return std::count_if(s.plataforma.errores.begin(), s.plataforma.errores.end(),
                           [](const std::string& e) { return e.find("zuk --revisa") != e.npos; });
    };
    s.sesion.arranca();
    EXPECT_EQ(avisos(), c.aviso ? 1 : 0) << c.que;
    const auto lineas = s.nucleo.transcripcion.lineas();
    ASSERT_EQ(lineas.size(), 3u) << c.que;
    EXPECT_EQ(lineas[2].rfind("Vexo > ", 0), 0u) << c.que;
    // "Vexo > " is 7 characters long, so anything longer has some text after the prefix.
    EXPECT_GT(lineas[2].size(), 7u) << c.que << ": a greeting, not an empty line";
    s.nucleo.despachador.txtentradaKeyPress("hola");
    s.nucleo.despachador.txtentradaKeyPress("que tal");
    // The pattern file is looked at again for each line, yet the two lines typed above must not
    // bring the warning back.
    EXPECT_EQ(avisos(), c.aviso ? 1 : 0) << c.que << ": once, not at every line";
  }
}

// Settings that cannot be saved at exit are reported, and the session says so for the
// exit status; a session that never loaded its knowledge saves nothing.
TEST(Sesion, ASaveThatFailsIsKnownAfterTheShutdown) {
  {
    prueba::DirectorioTemporal dir;
    escribeFichero(dir.fichero("bot.qzml"), recursos::patrones());
    SesionEn s(dir);
    s.sesion.arranca();
    std::filesystem::remove(dir.fichero("zuk.ini"));
    // The settings file becomes a link to something that does not exist, put there after start-up
    // so that only the save meets it.
    std::filesystem::create_symlink("no-existe", dir.fichero("zuk.ini"));
    s.sesion.cierra();
    EXPECT_TRUE(s.sesion.guardadoFallido());
    ASSERT_FALSE(s.plataforma.errores.empty());
    EXPECT_NE(s.plataforma.errores.back().find("zuk.ini"), std::string::npos);
  }
  {
    prueba::DirectorioTemporal dir;
    escribeFichero(dir.fichero("bot.qzml"), recursos::patrones());
    SesionEn s(dir);
    s.sesion.arranca();
    s.sesion.cierra();
    EXPECT_FALSE(s.sesion.guardadoFallido());
  }
  {
    prueba::DirectorioTemporal dir;
    escribeFichero(dir.fichero("zuk.ini"), "lo que hubiera\r\n");
    SesionEn s(dir);
    // Nothing has been loaded yet, so saving now would write default settings over the user's own.
    // The file must keep its exact bytes, and skipping the save does not count as a failure.
    s.sesion.cierra();  // before start-up
    EXPECT_FALSE(s.sesion.guardadoFallido());
    EXPECT_EQ(leeFichero(dir.fichero("zuk.ini")), "lo que hubiera\r\n");
  }
}

// A saved conversation holds everything the user said: private like log.zuk whatever
// the umask, and a link where it is saved is replaced, not written through.
TEST(FicherosConversacion, ASavedConversationIsTheOwnersOnly) {
  prueba::DirectorioTemporal dir;
  escribeFichero(dir.fichero("ajeno"), "del usuario");
  std::filesystem::create_symlink("ajeno", dir.fichero("b.cnv"));
  // Under this umask a file created with the usual 0666 would end up as 0644, readable by others.
  // The 0600 expected below therefore has to come from the save itself.
  const mode_t antes = ::umask(022);
  ASSERT_EQ(guardaConversacion(dir.fichero("a.cnv"), {"Ana > hola"}), "");
  ASSERT_EQ(guardaConversacion(dir.fichero("b.cnv"), {"Ana > hola"}), "");
  ::umask(antes);
  for (const char* nombre : {"a.cnv", "b.cnv"}) {
    struct stat st {};
    // lstat again, so a link left in place at b.cnv would show up as a link instead of passing for
    // its target.
    ASSERT_EQ(::lstat(dir.fichero(nombre).c_str(), &st), 0);
    EXPECT_TRUE(S_ISREG(st.st_mode)) << nombre;
    // The mask leaves only the permission bits; st_mode also carries the file type.
    EXPECT_EQ(st.st_mode & 0777, 0600u) << nombre;
  }
  EXPECT_EQ(leeFichero(dir.fichero("ajeno")), "del usuario");
}

TEST(FicherosConversacion, SavedConversationReadsBackWithoutTheFinalEmptyLine) {
  prueba::DirectorioTemporal dir;
  const std::vector<std::string> lineas = {"#Inicio de la charla: x", "", "Ana > hola",
                                           "Vexo > que tal?"};
  ASSERT_EQ(guardaConversacion(dir.fichero("a.cnv"), lineas), "");
  // Each line ends in CR LF and one more empty line closes the file.
  EXPECT_EQ(leeFichero(dir.fichero("a.cnv")),
            "#Inicio de la charla: x\r\n\r\nAna > hola\r\nVexo > que tal?\r\n\r\n");
  std::string visto;
  ASSERT_EQ(leeConversacion(dir.fichero("a.cnv"), visto), "");
  // Reading drops the last line, here the empty one added by the save, so the four original lines
  // come back.
  EXPECT_EQ(visto, "#Inicio de la charla: x\r\n\r\nAna > hola\r\nVexo > que tal?\r\n");
  ASSERT_EQ(guardaConversacion(dir.fichero("a.cnv"), {"otra"}), "");  // replaced, no question

  // The last line is dropped whatever it holds. In "a, b, c" the c goes, and a text without any
  // line break is itself the last line, so nothing is left.
  const struct {
    const char* contenido;
    const char* visto;
  } casos[] = {{"una linea sin salto", ""}, {"a\r\nb\r\nc\r\n", "a\r\nb\r\n"}, {"", ""}};
  for (const auto& c : casos) {
    escribeFichero(dir.fichero("b.cnv"), c.contenido);
    // visto still holds the previous case's text. The read must replace it, not append to it, or
    // the empty file would not give an empty result.
    ASSERT_EQ(leeConversacion(dir.fichero("b.cnv"), visto), "");
    EXPECT_EQ(visto, c.visto) << c.contenido;
  }
  EXPECT_NE(leeConversacion(dir.fichero("no-existe.cnv"), visto), "");
  // The directory "no" does not exist, and the save reports that instead of creating it.
  EXPECT_NE(guardaConversacion(dir.fichero("no/existe.cnv"), lineas), "");
}

}  // namespace
}  // namespace zuk
