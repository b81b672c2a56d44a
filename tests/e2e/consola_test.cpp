// SPDX-License-Identifier: GPL-3.0-or-later
// End to end: the real zuk binary in the terminal, in temporary data directories.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <thread>

#include "engine/codificador.h"
#include "engine/cp1252.h"
#include "engine/lineas.h"
#include "tests/apoyo/directorio_temporal.h"
#include "tests/apoyo/proceso.h"

namespace zuk {
namespace {

namespace fs = std::filesystem;
using prueba::DirectorioTemporal;
using prueba::ejecutaZuk;
using prueba::Proceso;

std::set<std::string> ficheros(const fs::path& dir) {
  std::set<std::string> s;
  for (const auto& e : fs::directory_iterator(dir)) s.insert(e.path().filename().string());
  return s;
}

// The plain lines of a zuk.ini.
std::vector<std::string> leeIni(const fs::path& dir) {
  auto lineas = partirLineas(leeFichero((dir / "zuk.ini").string()).value_or(""));
  for (auto& l : lineas) l = aUtf8(decodifica(l));
  return lineas;
}

class Consola : public ::testing::Test {
 protected:
  std::vector<std::string> args(std::initializer_list<std::string> mas = {}) {
    std::vector<std::string> a = {"--consola", "--datos", dir_.str(), "--semilla", "5"};
    a.insert(a.end(), mas);
    return a;
  }
  DirectorioTemporal dir_;
};

TEST_F(Consola, FirstStartGreetsAndExitLeavesKnowledgeButNoDictionary) {
  ASSERT_EQ(ejecutaZuk({"--datos", dir_.str(), "--revisa"}).estado, 0);  // copies bot.qzml in
  ASSERT_EQ(ficheros(dir_.ruta()), (std::set<std::string>{"bot.qzml"}));
  const auto r = ejecutaZuk(args());
  ASSERT_EQ(r.estado, 0) << r.errores;
  ASSERT_EQ(r.lineas.size(), 1u) << r.salida;
  EXPECT_EQ(r.lineas[0].rfind("Vexo > ", 0), 0u);
  EXPECT_EQ(ficheros(dir_.ruta()),
            (std::set<std::string>{"bot.qzml", "zuk.ini", "log.zuk", "servicios.conf"}));
  EXPECT_EQ(leeIni(dir_.ruta()).size(), 26u);
  struct stat st {};
  ASSERT_EQ(::stat(dir_.fichero("zuk.ini").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
}

TEST_F(Consola, DictionaryExistsWhileRunning) {
  Proceso p(args());
  ASSERT_TRUE(p.esperaLineas(1, std::chrono::seconds(10)));
  EXPECT_TRUE(fs::exists(dir_.ruta() / "dic.zuk"));
  p.cierraEntrada();
  EXPECT_EQ(p.espera(), 0);
  EXPECT_FALSE(fs::exists(dir_.ruta() / "dic.zuk"));
}

// The data directory named relative to where zuk starts: every file is read and written
// there, and nothing lands in the directory zuk was started from.
TEST_F(Consola, EveryFileLivesInTheDataDirectoryNotWhereZukStarts) {
  const std::set<std::string> propios = {"bot.qzml", "zuk.ini", "log.zuk", "dic.zuk",
                                         "servicios.conf"};
  const auto presentes = [&] {
    std::set<std::string> s;
    for (const auto& f : propios) {
      if (fs::exists(f)) s.insert(f);
    }
    return s;
  };
  const auto antes = presentes();
  const std::string relativa = fs::relative(dir_.ruta()).string();
  const auto r = ejecutaZuk({"--consola", "--datos", relativa, "--semilla", "3"},
                            "me llamo ana\nvexo\ndefine casa\nque es un ornitorrinco\n");
  ASSERT_EQ(r.estado, 0) << r.errores;
  // Nothing on standard error but the first start's line about where the data go.
  EXPECT_EQ(r.errores, "zuk: es la primera vez: guardo tus datos y lo que aprenda en " +
                           fs::canonical(dir_.ruta()).string() + ".\n");
  ASSERT_GE(r.lineas.size(), 4u) << r.salida;
  EXPECT_EQ(r.lineas[3].substr(0, 16), "Vexo > edificio ")
      << "the dictionary of the data directory";
  EXPECT_EQ(ficheros(dir_.ruta()),
            (std::set<std::string>{"bot.qzml", "zuk.ini", "log.zuk", "servicios.conf"}));
  EXPECT_EQ(leeIni(dir_.ruta())[1], "ana");
  EXPECT_EQ(presentes(), antes);
}

TEST_F(Consola, NameCaptureOrdersAndExit) {
  const auto r =
      ejecutaZuk(args(), "me llamo ana\nAna está cansada\nvexo\ndefine casa\nvexo\nsalir\nhola\n");
  ASSERT_EQ(r.estado, 0) << r.errores;
  ASSERT_EQ(r.lineas.size(), 6u) << r.salida;
  EXPECT_EQ(r.lineas[1], "Vexo > lo apunto ana");
  EXPECT_EQ(r.lineas[2], "Vexo > ¿hablas de ti?");
  EXPECT_EQ(r.lineas[4].substr(0, 16), "Vexo > edificio ") << r.lineas[4];
  EXPECT_EQ(leeIni(dir_.ruta())[1], "ana");
}

TEST_F(Consola, TheLogEndsWithTheLineAndItsReply) {
  const auto r = ejecutaZuk(args(), "hola\n");
  ASSERT_EQ(r.estado, 0) << r.errores;
  const auto log = partirLineas(leeFichero(dir_.fichero("log.zuk")).value_or(""));
  ASSERT_GE(log.size(), 3u);
  EXPECT_EQ(log[log.size() - 2], "hola");
  EXPECT_EQ(aUtf8(log.back()), r.lineas.back());
}

TEST_F(Consola, AWordTaughtInOneRunAnswersInTheNext) {
  // A seed with which the persona asks about the word at once.
  std::string semilla;
  for (int s = 1; s < 60 && semilla.empty(); ++s) {
    DirectorioTemporal prueba;
    const auto r = ejecutaZuk(
        {"--consola", "--datos", prueba.str(), "--semilla", std::to_string(s)}, "flurpo\n");
    if (!r.lineas.empty() && r.lineas.back() == "Vexo > ...flurpo?") semilla = std::to_string(s);
  }
  ASSERT_FALSE(semilla.empty());
  const auto ensena = ejecutaZuk({"--consola", "--datos", dir_.str(), "--semilla", semilla},
                                 "flurpo\nun bicho azul de mentira\n");
  ASSERT_EQ(ensena.estado, 0) << ensena.errores;
  const auto pregunta = ejecutaZuk(args(), "flurpo\n");
  ASSERT_EQ(pregunta.estado, 0) << pregunta.errores;
  EXPECT_NE(pregunta.salida.find("un bicho azul de mentira"), std::string::npos) << pregunta.salida;
}

TEST_F(Consola, SigtermInTheMiddleStillSaves) {
  Proceso p(args());
  p.escribe("me llamo berta\n");
  ASSERT_TRUE(p.esperaLineas(2, std::chrono::seconds(10))) << p.salida();
  p.senal(SIGTERM);
  EXPECT_EQ(p.espera(), 0);
  EXPECT_EQ(leeIni(dir_.ruta())[1], "berta");
  EXPECT_FALSE(fs::exists(dir_.ruta() / "dic.zuk"));
}

TEST_F(Consola, BadInputGetsAnswersAndKeepsTheKnowledge) {
  ejecutaZuk(args(), "me llamo carmen\n");
  std::string entrada = "\xFF\xFE mal utf8\n";
  constexpr char kControl[] = "con\0nulo\x01\x02 y control\n";
  entrada += std::string(kControl, sizeof kControl - 1);  // the NUL inside, not the final one
  entrada += std::string(3 * 1024 * 1024, 'a') + "\n";
  entrada += ".,?-!\n\"comillas\"\nsin salto final";
  const auto r = ejecutaZuk(args(), entrada);
  ASSERT_EQ(r.estado, 0) << r.errores;
  EXPECT_GE(r.lineas.size(), 6u) << r.salida.substr(0, 2000);
  EXPECT_EQ(r.salida.find("operaciones de usuario deshabilitada."), std::string::npos)
      << "quotes are taken out, the line is answered";
  const auto ini = leeIni(dir_.ruta());
  ASSERT_GE(ini.size(), 26u);
  EXPECT_EQ(ini[1], "carmen");
}

// An emoji or a letter of another script is no question mark: the name is captured and
// nothing is filed among the unanswered questions.
TEST_F(Consola, CharactersWindows1252LacksDoNotChangeHowALineIsTaken) {
  const auto r = ejecutaZuk(args(), "me llamo ana 😀\n日本語 hola\n\xFF\xFE\n");
  ASSERT_EQ(r.estado, 0) << r.errores;
  ASSERT_GE(r.lineas.size(), 4u) << r.salida;
  EXPECT_EQ(r.lineas[1], "Vexo > lo apunto ana");
  const auto ini = leeIni(dir_.ruta());
  EXPECT_EQ(ini[1], "ana");
  const auto preguntas = std::find(ini.begin(), ini.end(), "[preguntas no respondidas]");
  ASSERT_NE(preguntas, ini.end());
  EXPECT_EQ(*(preguntas + 1), "¿Quien eres tu?");
  EXPECT_EQ(*(preguntas + 2), "FinArchiv");
}

// Under the C locale (no Spanish one installed) the time and date still come in
// Spain's formats: no English month, no zone.
TEST_F(Consola, TheTimeAndDateAreSpanishUnderTheCLocale) {
  const std::string antes = std::getenv("LC_ALL") ? std::getenv("LC_ALL") : "";
  ::setenv("LC_ALL", "C", 1);
  const auto r = ejecutaZuk(args(), "que hora es\n");
  antes.empty() ? ::unsetenv("LC_ALL") : ::setenv("LC_ALL", antes.c_str(), 1);
  ASSERT_EQ(r.estado, 0) << r.errores;
  ASSERT_EQ(r.lineas.size(), 2u) << r.salida;
  std::string forma = r.lineas[1];
  std::replace_if(forma.begin(), forma.end(), [](char c) { return c >= '0' && c <= '9'; }, '9');
  EXPECT_TRUE(forma == "Vexo > son las 9:99:99 del dia 99/99/9999" ||
              forma == "Vexo > son las 99:99:99 del dia 99/99/9999")
      << r.lineas[1];
}

TEST_F(Consola, LinesEndedByCrLfAreTakenWithoutTheCr) {
  const auto r = ejecutaZuk(args(), "me llamo ana\r\nvexo\r\nsalir\r\n");
  ASSERT_EQ(r.estado, 0) << r.errores;
  ASSERT_GE(r.lineas.size(), 2u) << r.salida;
  EXPECT_EQ(r.lineas[1], "Vexo > lo apunto ana");
  EXPECT_EQ(leeIni(dir_.ruta())[1], "ana");
  const auto log = partirLineas(leeFichero(dir_.fichero("log.zuk")).value_or(""));
  EXPECT_EQ(std::count(log.begin(), log.end(), "me llamo ana"), 1) << r.salida;
}

// A shortcut's target is started as the program it names: the blank and the ";" in its
// file name reach no shell, which would run "touch hecho" in the working directory.
TEST_F(Consola, AShortcutStartsItsProgramWithoutAShell) {
  ASSERT_EQ(ejecutaZuk(args()).estado, 0);
  const std::string programa = dir_.fichero("a b;touch hecho");
  escribeFichero(programa, "#!/bin/sh\necho si > \"$(dirname \"$0\")/ejecutado\"\n");
  fs::permissions(programa, fs::perms::owner_all);
  auto ini = leeIni(dir_.ruta());
  ASSERT_EQ(ini[15], "c:\\windows\\notepad.exe [libreta");
  ini[15] = programa + " [libreta";
  for (auto& l : ini) l = codifica(desdeUtf8(l));
  ASSERT_TRUE(escribeFichero(dir_.fichero("zuk.ini"), unirLineas(ini)));

  const auto r = ejecutaZuk(args(), "vexo\nabre la libreta\n");
  ASSERT_EQ(r.estado, 0) << r.errores;
  EXPECT_NE(r.salida.find("Vexo > ejecutando: " + programa), std::string::npos) << r.salida;
  for (int i = 0; i < 100 && !fs::exists(dir_.ruta() / "ejecutado"); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  EXPECT_TRUE(fs::exists(dir_.ruta() / "ejecutado"));
  EXPECT_FALSE(fs::exists(dir_.ruta() / "hecho"));
  EXPECT_FALSE(fs::exists(fs::current_path() / "hecho"));
}

// The fresh file's first shortcut names a Windows program: on this system it does not
// open, and the persona says so instead of "Ejecutando".
TEST_F(Consola, AShortcutThatDoesNotOpenIsSaidSo) {
  const auto r = ejecutaZuk(args(), "vexo\nabre la libreta\n");
  ASSERT_EQ(r.estado, 0) << r.errores;
  EXPECT_NE(r.salida.find("Vexo > no he podido abrir c:\\windows\\notepad.exe: no existe."),
            std::string::npos)
      << r.salida;
  EXPECT_EQ(r.salida.find("jecutando"), std::string::npos) << r.salida;
}

// An address goes to the desktop's opener, and its verdict is what the persona says:
// an xdg-open of our own on the PATH ends with each of its codes, or keeps running as
// a browser would (which counts as opened, and is left running).
TEST_F(Consola, AnAddressOpensAsTheOpenerSays) {
  ASSERT_EQ(ejecutaZuk(args()).estado, 0);
  auto ini = leeIni(dir_.ruta());
  ini[16] = "http://www.zuk.example [tu web";
  for (auto& l : ini) l = codifica(desdeUtf8(l));
  ASSERT_TRUE(escribeFichero(dir_.fichero("zuk.ini"), unirLineas(ini)));
  const fs::path bin = dir_.ruta() / "bin";
  fs::create_directory(bin);
  const std::string camino = std::getenv("PATH") ? std::getenv("PATH") : "/usr/bin:/bin";
  ::setenv("PATH", (bin.string() + ":" + camino).c_str(), 1);
  const struct {
    const char* guion;
    const char* respuesta;
  } casos[] = {
      {"exit 0", "Vexo > ejecutando: http://www.zuk.example "},
      {"exit 3", "Vexo > no he podido abrir http://www.zuk.example: no hay programa para abrirlo."},
      {"exit 4", "Vexo > no he podido abrir http://www.zuk.example: no se pudo abrir."},
      {"sleep 3", "Vexo > ejecutando: http://www.zuk.example "},
  };
  for (const auto& c : casos) {
    escribeFichero((bin / "xdg-open").string(), std::string("#!/bin/sh\n") + c.guion + "\n");
    fs::permissions(bin / "xdg-open", fs::perms::owner_all);
    const auto r = ejecutaZuk(args(), "vexo\nabre tu web\n");
    EXPECT_EQ(r.estado, 0) << r.errores;
    EXPECT_NE(r.salida.find(c.respuesta), std::string::npos) << c.guion << "\n" << r.salida;
  }
  ::setenv("PATH", camino.c_str(), 1);
}

// The user's log lines, in order: what the console took as lines.
std::vector<std::string> lineasDelUsuario(const DirectorioTemporal& dir) {
  std::vector<std::string> usuario;
  for (const auto& l : partirLineas(leeFichero(dir.fichero("log.zuk")).value_or(""))) {
    if (l.rfind("Vexo > ", 0) != 0) usuario.push_back(l);
  }
  return usuario;
}

TEST_F(Consola, LinesEndAtLfCrLfOrALoneCr) {
  const auto r = ejecutaZuk(args({"--traza"}), "hola\rque tal\r\nadios amigo\nfin");
  ASSERT_EQ(r.estado, 0) << r.errores;
  EXPECT_EQ(lineasDelUsuario(dir_),
            (std::vector<std::string>{"hola", "que tal", "adios amigo", "fin"}));
  std::size_t trazas = 0;
  for (auto i = r.errores.find("traza: "); i != std::string::npos;
       i = r.errores.find("traza: ", i + 1)) {
    ++trazas;
  }
  EXPECT_EQ(trazas, 5u) << "greeting and four lines";
}

// A line without an end, fed far past the limit, costs no more than the limit: it is
// answered as too long, echoed and logged up to the limit, and the next line is whole.
TEST_F(Consola, AnEndlessLineIsAnsweredAsTooLongAndTheNextOneWhole) {
  Proceso p(args());
  ASSERT_TRUE(p.esperaLineas(1, std::chrono::seconds(10)));
  const std::string bloque(1 << 16, 'a');
  for (int i = 0; i < 160; ++i) p.escribe(bloque);  // 10 MB
  // Four-byte characters past the limit in bytes, but not in characters, that the
  // console must not take for a shorter line.
  std::string emojis;
  for (int i = 0; i < 5000; ++i) emojis += "\xF0\x9F\x98\x80";
  p.escribe("\rque tal\r" + emojis + "\n");
  p.cierraEntrada();
  ASSERT_EQ(p.espera(), 0) << p.errores();
  const auto lineas = p.lineasSalida();
  ASSERT_EQ(lineas.size(), 4u) << p.salida().substr(0, 500);
  EXPECT_NE(lineas[1].find("demasiado largo"), std::string::npos) << lineas[1];
  EXPECT_EQ(lineas[2].find("demasiado largo"), std::string::npos) << lineas[2];
  EXPECT_NE(lineas[3].find("demasiado largo"), std::string::npos) << lineas[3];
  const auto usuario = lineasDelUsuario(dir_);
  ASSERT_EQ(usuario.size(), 3u);
  EXPECT_EQ(usuario[0], std::string(4096, 'a'));
  EXPECT_EQ(usuario[1], "que tal");
}

// A garbage zuk.ini makes an escape sequence the persona's name: the console shows it
// as visible signs, and no control character but the line end reaches the terminal.
TEST_F(Consola, NothingFromAFileDrivesTheTerminal) {
  ASSERT_EQ(ejecutaZuk(args()).estado, 0);
  auto lineas = leeIni(dir_.ruta());
  ASSERT_GE(lineas.size(), 26u);
  lineas[2] = "\x1B]0;titulo\x07Vexo\x1B[2J\x1B";
  std::vector<std::string> cifradas;
  for (const auto& l : lineas) cifradas.push_back(codifica(desdeUtf8(l)));
  for (const auto& c : cifradas) ASSERT_EQ(c.find('\n'), std::string::npos);
  ASSERT_TRUE(escribeFichero(dir_.fichero("zuk.ini"), unirLineas(cifradas)));

  const auto r = ejecutaZuk(args({"--traza"}), "hola\n");
  ASSERT_EQ(r.estado, 0) << r.errores;
  ASSERT_FALSE(r.lineas.empty());
  EXPECT_EQ(r.lineas[0].rfind("␛]0;titulo␇Vexo␛[2J␛ > ", 0), 0u) << r.lineas[0];
  for (const std::string* salida : {&r.salida, &r.errores}) {
    for (char c : *salida) {
      const auto b = static_cast<unsigned char>(c);
      EXPECT_TRUE(b == '\n' || b == '\t' || (b >= 0x20 && b != 0x7F)) << static_cast<int>(b);
    }
  }
}

TEST_F(Consola, ASecondProgramOnTheSameDirectoryIsRefused) {
  Proceso primero(args());
  ASSERT_TRUE(primero.esperaLineas(1, std::chrono::seconds(10)));
  const auto segundo = ejecutaZuk(args(), "hola\n");
  EXPECT_EQ(segundo.estado, 1);
  EXPECT_NE(segundo.errores.find("otro Zuk"), std::string::npos) << segundo.errores;
  primero.cierraEntrada();
  EXPECT_EQ(primero.espera(), 0);
}

TEST_F(Consola, TraceNamesTheStepOfEveryEngineCall) {
  ASSERT_EQ(ejecutaZuk(args()).estado, 0);  // the first start has its own line
  const auto r = ejecutaZuk(args({"--traza"}), "\n");
  ASSERT_EQ(r.estado, 0);
  EXPECT_EQ(r.errores, "traza: saludos\t\ntraza: nohaescritonada\t\n");
}

// A data directory of a first start whose line 7 (the POP3 password) is then set.
void datosConClave(const std::string& datos, const std::string& clave) {
  ASSERT_EQ(ejecutaZuk({"--consola", "--datos", datos}).estado, 0);
  auto ini = leeIni(datos);
  ASSERT_EQ(ini.at(6), "clave") << "the fresh file's placeholder";
  ini[6] = clave;
  for (auto& l : ini) l = codifica(desdeUtf8(l));
  ASSERT_TRUE(escribeFichero(datos + "/zuk.ini", unirLineas(ini)));
}

// A real keyring (gnome-keyring in a private D-Bus session), holding the password of
// one data directory. A run over a file whose line 7 is the placeholder or a password
// stores nothing there; a run whose line 7 is empty looks the password up and ends at
// once all the same, leaving line 7 empty and the keyring's password where it was.
TEST(Llavero, TheKeyringIsOnlyReadAndTheFileKeepsWhatItHeld) {
  for (const char* programa : {"/usr/bin/dbus-run-session", "/usr/bin/gnome-keyring-daemon",
                               "/usr/bin/secret-tool"}) {
    if (!fs::exists(programa)) GTEST_SKIP() << programa << " is not installed";
  }
  DirectorioTemporal dir;
  const std::string sinClave = dir.fichero("sin-clave");
  const std::string conClave = dir.fichero("con-clave");
  const std::string enLlavero = dir.fichero("en-llavero");
  ASSERT_EQ(ejecutaZuk({"--consola", "--datos", sinClave}).estado, 0);
  datosConClave(conClave, "s3cr3t");
  datosConClave(enLlavero, "");

  const std::string d = dir.str();
  const auto busca = [&](const std::string& datos) {
    return "secret-tool lookup server zuk user 'pop3:" + datos + "'";
  };
  const std::string guion = dir.fichero("llavero.sh");
  escribeFichero(
      guion,
      "set -e\n"
      "export HOME='" +
          d + "' XDG_RUNTIME_DIR='" + d +
          "/run'\n"
          "mkdir -p \"$XDG_RUNTIME_DIR\" && chmod 700 \"$XDG_RUNTIME_DIR\"\n"
          "eval \"$(printf x | gnome-keyring-daemon --unlock --components=secrets)\"\n"
          // Stored as zuk stores it (QtKeychain's schema): what a change in the panel leaves.
          "printf guardada | secret-tool store --label=zuk server zuk user 'pop3:" +
          enLlavero +
          "' type plaintext\n"
          "for datos in '" +
          sinClave + "' '" + conClave + "' '" + enLlavero +
          "'; do\n"
          "  \"$1\" --consola --datos \"$datos\" </dev/null >/dev/null\n"
          "done\n" +
          busca(sinClave) + " > '" + d + "/sin' || true\n" + busca(conClave) + " > '" + d +
          "/con' || true\n" + busca(enLlavero) + " > '" + d + "/en'\n");
  const std::string orden =
      "dbus-run-session -- sh '" + guion + "' " + ZUK_BINARIO + " 2>'" + d + "/errores'";
  ASSERT_EQ(std::system(orden.c_str()), 0) << leeFichero(dir.fichero("errores")).value_or("");
  EXPECT_EQ(leeFichero(dir.fichero("sin")), "");
  EXPECT_EQ(leeFichero(dir.fichero("con")), "");
  EXPECT_EQ(leeFichero(dir.fichero("en")), "guardada");
  EXPECT_EQ(leeIni(sinClave)[6], "clave");
  EXPECT_EQ(leeIni(conClave)[6], "s3cr3t");
  EXPECT_EQ(leeIni(enLlavero)[6], "");
}

TEST(Opciones, WrongOptionsAndValuesExitWithStatusTwo) {
  for (const auto& a : std::vector<std::vector<std::string>>{{"--nada"},
                                                             {"--semilla", "abc"},
                                                             {"--semilla"},
                                                             {"--datos"},
                                                             {"--cod", "--decod"},
                                                             {"--consola=si"}}) {
    const auto r = ejecutaZuk(a);
    EXPECT_EQ(r.estado, 2) << a[0];
    EXPECT_EQ(std::count(r.errores.begin(), r.errores.end(), '\n'), 1) << r.errores;
  }
  EXPECT_EQ(ejecutaZuk({"--version"}).estado, 0);
  EXPECT_NE(ejecutaZuk({"--ayuda"}).salida.find("--semilla"), std::string::npos);
}

TEST(Opciones, ASeedTooLargeIsSaidToBeTooLarge) {
  const struct {
    const char* semilla;
    const char* dice;
  } casos[] = {{"18446744073709551616", "demasiado grande"},
               {"99999999999999999999999", "demasiado grande"},
               {"-3", "no negativo"},
               {"12abc", "no negativo"}};
  for (const auto& c : casos) {
    const auto r = ejecutaZuk({"--semilla", c.semilla});
    EXPECT_EQ(r.estado, 2) << c.semilla;
    EXPECT_NE(r.errores.find(c.dice), std::string::npos) << r.errores;
  }
  DirectorioTemporal dir;
  EXPECT_EQ(
      ejecutaZuk({"--consola", "--datos", dir.str(), "--semilla", "18446744073709551615"}).estado,
      0);
}

// The first start says where the data went; run from the top of the build tree, the
// program takes the default data directory, never the build tree.
TEST(Arranque, TheFirstStartSaysWhereTheDataGoAndTheBuildTreeIsNoDataDirectory) {
  DirectorioTemporal casa;
  const fs::path arbol = fs::path(ZUK_BINARIO).parent_path().parent_path();
  ASSERT_FALSE(fs::exists(arbol / "bot.qzml"));
  const std::string antes = std::getenv("XDG_DATA_HOME") ? std::getenv("XDG_DATA_HOME") : "";
  ::setenv("XDG_DATA_HOME", casa.str().c_str(), 1);
  fs::current_path(arbol);
  const auto primera = ejecutaZuk({"--consola"});
  const auto segunda = ejecutaZuk({"--consola"});
  fs::current_path(casa.ruta());
  antes.empty() ? ::unsetenv("XDG_DATA_HOME") : ::setenv("XDG_DATA_HOME", antes.c_str(), 1);

  ASSERT_EQ(primera.estado, 0) << primera.errores;
  const std::string datos = (fs::canonical(casa.ruta()) / "zuk").string();
  EXPECT_NE(primera.errores.find("primera vez"), std::string::npos) << primera.errores;
  EXPECT_NE(primera.errores.find(datos), std::string::npos) << primera.errores;
  EXPECT_EQ(segunda.errores.find("primera vez"), std::string::npos) << segunda.errores;
  EXPECT_TRUE(fs::exists(fs::path(datos) / "zuk.ini"));
  EXPECT_FALSE(fs::exists(arbol / "zuk.ini"));
  EXPECT_FALSE(fs::exists(arbol / "log.zuk"));
}

TEST(Opciones, CodAndDecodRoundTripThePatternFile) {
  DirectorioTemporal dir;
  const auto d = ejecutaZuk({"--datos", dir.str(), "--decod"});
  ASSERT_EQ(d.estado, 0) << d.errores;
  const auto original = leeFichero(dir.fichero("bot.qzml"));
  fs::remove(dir.ruta() / "bot.qzml");
  fs::copy_file(dir.ruta() / "botnc.qzml", dir.ruta() / "copia");
  ASSERT_EQ(ejecutaZuk({"--datos", dir.str(), "--cod"}).estado, 0);
  EXPECT_EQ(leeFichero(dir.fichero("bot.qzml")), original);
  fs::remove(dir.ruta() / "botnc.qzml");
  const auto falta = ejecutaZuk({"--datos", dir.str(), "--cod"});
  EXPECT_EQ(falta.estado, 1);
  EXPECT_EQ(std::count(falta.errores.begin(), falta.errores.end(), '\n'), 1);
}

// The plain pattern file as an editor on Linux saves it: --revisa names the fault,
// --cod converts it back to the file the engine reads and says so.
TEST(Opciones, APlainPatternFileSavedAsUtf8IsReportedAndConverted) {
  DirectorioTemporal dir;
  ASSERT_EQ(ejecutaZuk({"--datos", dir.str(), "--decod"}).estado, 0);
  const auto original = leeFichero(dir.fichero("bot.qzml"));
  auto lineas = partirLineas(leeFichero(dir.fichero("botnc.qzml")).value_or(""));
  for (auto& l : lineas) l = aUtf8(l);
  ASSERT_TRUE(escribeFichero(dir.fichero("botnc.qzml"), unirLineas(lineas)));

  const auto revisada = ejecutaZuk({"--revisa", dir.fichero("botnc.qzml")});
  EXPECT_EQ(revisada.estado, 1);
  EXPECT_NE(revisada.salida.find("texto en UTF-8"), std::string::npos) << revisada.salida;

  const auto cod = ejecutaZuk({"--datos", dir.str(), "--cod"});
  EXPECT_EQ(cod.estado, 0) << cod.errores;
  EXPECT_NE(cod.errores.find("UTF-8"), std::string::npos) << cod.errores;
  EXPECT_EQ(leeFichero(dir.fichero("bot.qzml")), original);
}

TEST(Opciones, TheShippedPatternFileChecksClean) {
  DirectorioTemporal dir;
  const auto r = ejecutaZuk({"--datos", dir.str(), "--revisa"});
  EXPECT_EQ(r.estado, 0) << r.salida << r.errores;
  EXPECT_EQ(r.salida, "");
  ASSERT_EQ(ejecutaZuk({"--datos", dir.str(), "--decod"}).estado, 0);
  EXPECT_EQ(ejecutaZuk({"--revisa", dir.fichero("botnc.qzml")}).estado, 0);
  escribeFichero(dir.fichero("roto.txt"), "<Frases>\r\n<c>saludos</c>\r\n");
  const auto roto = ejecutaZuk({"--revisa", dir.fichero("roto.txt")});
  EXPECT_EQ(roto.estado, 1);
  EXPECT_NE(roto.salida.find(dir.fichero("roto.txt") + ":"), std::string::npos) << roto.salida;
  EXPECT_EQ(ejecutaZuk({"--revisa", dir.fichero("no-existe")}).estado, 2);
}

TEST(Opciones, StatisticsOfAFreshFile) {
  DirectorioTemporal dir;
  const auto r = ejecutaZuk({"--datos", dir.str(), "--estadisticas"});
  ASSERT_EQ(r.estado, 0) << r.errores;
  for (const char* linea :
       {"Conc.  conocidos: 282", "Adquiridos: 0", "Preg. sin resp.: 1", "Palabras no recon.: 0"}) {
    EXPECT_NE(r.salida.find(linea), std::string::npos) << r.salida;
  }
}

// The conversation faults users met, through the real program as `zuk --consola
// --semilla 1 --traza` shows them: each line in a fresh run, its reply and its trace.
TEST(ConsolaConversacion, WhatUsersMetNoLongerHappens) {
  const struct {
    const char* linea;
    const char* noDice;      // a piece the reply must not hold
    const char* empiezaPor;  // how the reply must start, or ""
  } casos[] = {
      {"la mesa es grande", "promesa", ""},
      {"bro", "cerebro", ""},
      {"¿Qué día es hoy?", "guerra", "Vexo > son las "},
      {"¿me dices la hora?", "guerra", "Vexo > son las "},
      {"que significa \"empatia\"?", "operaciones de usuario", ""},
      {"que es «casa»", "operaciones de usuario", ""},
  };
  for (const auto& c : casos) {
    DirectorioTemporal dir;
    const auto r = ejecutaZuk({"--consola", "--datos", dir.str(), "--semilla", "1", "--traza"},
                              std::string(c.linea) + "\n");
    ASSERT_EQ(r.estado, 0) << r.errores;
    ASSERT_EQ(r.lineas.size(), 2u) << c.linea << "\n" << r.salida;
    EXPECT_EQ(r.lineas[1].find(c.noDice), std::string::npos) << c.linea << " -> " << r.lineas[1];
    EXPECT_EQ(r.lineas[1].rfind(c.empiezaPor, 0), 0u) << c.linea << " -> " << r.lineas[1];
    EXPECT_EQ(r.errores.find("comillas"), std::string::npos) << r.errores;
  }
}

TEST(ConsolaConversacion, TheUsersNameIsAskedAboutWithoutAGender) {
  DirectorioTemporal dir;
  const auto r = ejecutaZuk({"--consola", "--datos", dir.str(), "--semilla", "1"},
                            "me llamo Lucía\nLucía está cansada\n");
  ASSERT_EQ(r.estado, 0) << r.errores;
  ASSERT_EQ(r.lineas.size(), 3u) << r.salida;
  EXPECT_EQ(r.lineas[1], "Vexo > lo apunto lucia");
  EXPECT_EQ(r.lineas[2], "Vexo > ¿hablas de ti?");
}

// After "...zorblax?" a question is answered as a question, and after a restart zorblax
// does not come back with it as its meaning.
TEST(ConsolaConversacion, AQuestionIsNotStoredAsTheMeaningAsked) {
  std::string semilla;
  for (int s = 1; s < 60 && semilla.empty(); ++s) {
    DirectorioTemporal prueba;
    const auto r = ejecutaZuk(
        {"--consola", "--datos", prueba.str(), "--semilla", std::to_string(s)}, "zorblax\n");
    if (!r.lineas.empty() && r.lineas.back() == "Vexo > ...zorblax?") semilla = std::to_string(s);
  }
  ASSERT_FALSE(semilla.empty());
  DirectorioTemporal dir;
  const auto ensena = ejecutaZuk({"--consola", "--datos", dir.str(), "--semilla", semilla},
                                 "zorblax\n¿y eso que es?\n");
  ASSERT_EQ(ensena.estado, 0) << ensena.errores;
  for (int s = 1; s <= 5; ++s) {
    const auto luego = ejecutaZuk(
        {"--consola", "--datos", dir.str(), "--semilla", std::to_string(s)}, "zorblax\n");
    ASSERT_EQ(luego.estado, 0) << luego.errores;
    EXPECT_EQ(luego.salida.find("y eso que es"), std::string::npos) << luego.salida;
  }
}

}  // namespace
}  // namespace zuk
