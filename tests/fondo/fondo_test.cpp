// SPDX-License-Identifier: GPL-3.0-or-later
// Which desktop, which file, which commands; and the commands run for real against
// stand-ins first on PATH that record their arguments.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QThread>
#include <QUrl>
#include <filesystem>
#include <fstream>
#include <map>

#include "shell/fondo/cambiafondo.h"
#include "shell/fondo/fondo_escritorio.h"
#include "tests/apoyo/directorio_temporal.h"

namespace zuk {
namespace {

namespace fs = std::filesystem;

// Tests how a wallpaper is chosen and set, from the plain decisions to the commands actually run.
// The first tests check escritorioDe, rutaFondo and ordenesFondo against expected values, starting
// no program. The Suplentes fixture then puts shell scripts first on PATH, so FondoEscritorio
// starts those instead of the desktop's tools, and lineas reads back the log they share. The last
// test predicts the draws of cambiafondo with a second generator that has the same seed.
void toca(const fs::path& ruta) { std::ofstream(ruta) << "imagen"; }

TEST(Fondo, ElEscritorioSaleDeXdgCurrentDesktopODeLaSesion) {
  // The first value may be a colon-separated list, where one known entry is enough: "ubuntu:GNOME"
  // and "Budgie:GNOME" both give gnome. The session decides when the first value is empty, and
  // there "plasmawayland" must count as kde just as "plasma" would.
  struct Caso {
    const char *actual, *sesion;
    TipoEscritorio esperado;
  } casos[] = {
      {"GNOME", "", TipoEscritorio::gnome},
      {"ubuntu:GNOME", "ubuntu", TipoEscritorio::gnome},
      {"XFCE", "", TipoEscritorio::xfce},
      {"KDE", "plasma", TipoEscritorio::kde},
      {"", "xfce", TipoEscritorio::xfce},
      {"", "plasmawayland", TipoEscritorio::kde},
      {"LXDE", "LXDE", TipoEscritorio::otro},
      {"", "", TipoEscritorio::otro},
      {"X-Cinnamon", "cinnamon", TipoEscritorio::otro},
      {"Budgie:GNOME", "", TipoEscritorio::gnome},
  };
  for (const auto& c : casos) {
    EXPECT_EQ(escritorioDe(c.actual, c.sesion), c.esperado) << c.actual << " / " << c.sesion;
  }
}

TEST(Fondo, SoloSeEntregaUnFicheroQueExisteYSiempreConRutaAbsoluta) {
  prueba::DirectorioTemporal d;
  toca(d.ruta() / "playa.png");
  toca(d.ruta() / "-raro.png");
  // A folder passes a bare existence check, so this entry shows that rutaFondo asks for a file.
  fs::create_directory(d.ruta() / "carpeta");
  const QString dir = QString::fromStdString(d.str());
  const QString abs = dir + "/playa.png";
  struct Caso {
    std::string fila;
    QString esperado;
  } casos[] = {
      {"-", ""},                          // the fresh-file value
      {"", ""},                           // an emptied row
      {"c:\\fondos\\playa.bmp", ""},      // a path from another system
      {"carpeta", ""},                    // a folder is no picture
      {"playa.png", abs},                 // relative: in the data directory
      {abs.toStdString(), abs},           // absolute stays
      {"-raro.png", dir + "/-raro.png"},  // never taken for an option
  };
  // dir is absolute, so the row "-raro.png" comes back starting with "/" and a command cannot read
  // it as an option.
  for (const auto& c : casos) EXPECT_EQ(rutaFondo(c.fila, dir), c.esperado) << c.fila;
}

TEST(Fondo, LasOrdenesDeCadaEscritorio) {
  const QString ruta = QStringLiteral("/home/ana/fotos/día de playa.png");
  // The same path as a URI: the accented letter is two bytes in UTF-8 and becomes %C3%AD, each
  // space becomes %20, and the slashes stay.
  const QString uri = QStringLiteral("file:///home/ana/fotos/d%C3%ADa%20de%20playa.png");
  // GNOME keeps one picture for the light style and one for the dark, so both keys are set to the
  // same URI.
  EXPECT_EQ(ordenesFondo(TipoEscritorio::gnome, ruta),
            (std::vector<Orden>{
                {"gsettings", {"set", "org.gnome.desktop.background", "picture-uri", uri}},
                {"gsettings", {"set", "org.gnome.desktop.background", "picture-uri-dark", uri}}}));
  // This tool gets the plain path, not the URI, as a single argument in spite of its spaces.
  EXPECT_EQ(ordenesFondo(TipoEscritorio::kde, ruta),
            (std::vector<Orden>{{"plasma-apply-wallpaperimage", {ruta}}}));
  EXPECT_TRUE(ordenesFondo(TipoEscritorio::otro, ruta).empty());

  // Three properties, of which only the two ending in last-image hold a picture. The second has
  // another monitor and another workspace, so the expected commands must take the whole path from
  // the list and not build it from fixed parts.
  const QString lista =
      "/backdrop/screen0/monitor0/workspace0/color-style\n"
      "/backdrop/screen0/monitor0/workspace0/last-image\n"
      "/backdrop/screen0/monitorHDMI-1/workspace1/last-image\n";
  EXPECT_EQ(ordenesFondo(TipoEscritorio::xfce, ruta, lista),
            (std::vector<Orden>{
                {"xfconf-query",
                 {"-c", "xfce4-desktop", "-p", "/backdrop/screen0/monitor0/workspace0/last-image",
                  "-s", ruta}},
                {"xfconf-query",
                 {"-c", "xfce4-desktop", "-p",
                  "/backdrop/screen0/monitorHDMI-1/workspace1/last-image", "-s", ruta}}}));
  // An Xfce that keeps no picture yet gets the first monitor's property created.
  EXPECT_EQ(ordenesFondo(TipoEscritorio::xfce, ruta, ""),
            (std::vector<Orden>{
                {"xfconf-query",
                 {"-c", "xfce4-desktop", "-p", "/backdrop/screen0/monitor0/workspace0/last-image",
                  "-n", "-t", "string", "-s", ruta}}}));
}

// gsettings, xfconf-query and plasma-apply-wallpaperimage stand-ins, first on PATH:
// each appends its name and its arguments, one per "[...]", to a log.
class Suplentes : public testing::Test {
 protected:
  void SetUp() override {
    fs::create_directory(dir.ruta() / "bin");
    registro = dir.fichero("registro.txt");
    // The script tells which program it stands for from the name it was called by. Each argument
    // goes in its own brackets, so a path with spaces still shows as one: "gsettings set x" is
    // logged as "gsettings [set] [x]".
    const std::string graba =
        "#!/bin/sh\n"
        "linea=\"$(basename \"$0\")\"\n"
        "for a in \"$@\"; do linea=\"$linea [$a]\"; done\n"
        "echo \"$linea\" >> \"$ZUK_REGISTRO\"\n";
    for (const char* programa : {"gsettings", "plasma-apply-wallpaperimage"}) {
      escribeGuion(programa, graba);
    }
    // In "xfconf-query -c xfce4-desktop -l" the third argument is -l, and only then is a list
    // printed. The image-style line in it must lead to no command.
    escribeGuion("xfconf-query", graba +
                                     "if [ \"$3\" = -l ]; then\n"
                                     "  echo /backdrop/screen0/monitor0/workspace0/last-image\n"
                                     "  echo /backdrop/screen0/monitor0/workspace0/image-style\n"
                                     "  echo /backdrop/screen0/monitor1/workspace0/last-image\n"
                                     "fi\n");
    // The environment belongs to the whole process, so the old PATH is kept for TearDown;
    // otherwise later tests would find the scripts too. It also stays behind the scripts' folder,
    // because they call basename.
    pathAnterior = qgetenv("PATH");
    qputenv("PATH", QByteArray::fromStdString((dir.ruta() / "bin").string()) + ":" + pathAnterior);
    qputenv("ZUK_REGISTRO", QByteArray::fromStdString(registro));
    toca(dir.ruta() / "mar.png");
    ruta = QString::fromStdString(dir.fichero("mar.png"));
  }
  void TearDown() override { qputenv("PATH", pathAnterior); }

  void escribeGuion(const char* nombre, const std::string& texto) {
    const auto r = dir.ruta() / "bin" / nombre;
    std::ofstream(r) << texto;
    // A file written through ofstream is not executable, and the system would not run the script
    // without this.
    fs::permissions(r, fs::perms::owner_all);
  }

  // The log's lines once it holds n of them, waiting at most ten seconds.
  std::vector<std::string> lineas(std::size_t n) {
    std::vector<std::string> l;
    QDeadlineTimer plazo(10000);
    do {
      // Handles pending Qt events between reads, so that work which depends on the event loop can
      // go on while the test waits.
      QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
      // The log is read again from its start in each round, so lines from the round before must go
      // first.
      l.clear();
      std::ifstream f(registro);
      for (std::string s; std::getline(f, s);) l.push_back(s);
      // Stops as soon as there are enough lines. When time runs out the lines found so far are
      // returned, and the caller's comparison shows what is missing.
      if (l.size() >= n) break;
      QThread::msleep(20);
    } while (!plazo.hasExpired());
    // Separate processes may write in any order; sorting gives the tests one fixed order to
    // compare with.
    std::sort(l.begin(), l.end());
    return l;
  }

  prueba::DirectorioTemporal dir;
  std::string registro;
  QByteArray pathAnterior;
  QString ruta;
};

TEST_F(Suplentes, GnomeRecibeLaImagenClaraYLaOscura) {
  FondoEscritorio fondo(TipoEscritorio::gnome, QString::fromStdString(dir.str()));
  fondo.ponFondo("-");  // no such file: nothing runs
  fondo.ponFondo("mar.png");
  // The temporary folder's name is not known beforehand, so the expected URI is worked out from
  // the path.
  const std::string uri = QUrl::fromLocalFile(ruta).toString().toStdString();
  // Sorted: "-dark]" comes before "]".
  EXPECT_EQ(lineas(2),
            (std::vector<std::string>{
                "gsettings [set] [org.gnome.desktop.background] [picture-uri-dark] [" + uri + "]",
                "gsettings [set] [org.gnome.desktop.background] [picture-uri] [" + uri + "]"}));
}

TEST_F(Suplentes, XfcePideLaListaYPoneCadaMonitor) {
  FondoEscritorio fondo(TipoEscritorio::xfce, QString::fromStdString(dir.str()));
  fondo.ponFondo(ruta.toStdString());
  const std::string r = ruta.toStdString();
  // One query and one command for each of the two last-image properties. Sorting puts "[-l]"
  // before "[-p]", and monitor0 before monitor1.
  EXPECT_EQ(lineas(3),
            (std::vector<std::string>{"xfconf-query [-c] [xfce4-desktop] [-l]",
                                      "xfconf-query [-c] [xfce4-desktop] [-p] "
                                      "[/backdrop/screen0/monitor0/workspace0/last-image] [-s] [" +
                                          r + "]",
                                      "xfconf-query [-c] [xfce4-desktop] [-p] "
                                      "[/backdrop/screen0/monitor1/workspace0/last-image] [-s] [" +
                                          r + "]"}));
}

TEST_F(Suplentes, KdeYLosDemasEscritorios) {
  FondoEscritorio otro(TipoEscritorio::otro, QString::fromStdString(dir.str()));
  otro.ponFondo("mar.png");
  FondoEscritorio kde(TipoEscritorio::kde, QString::fromStdString(dir.str()));
  kde.ponFondo("mar.png");
  // A command run for the unknown desktop would show as another line in the log, so this single
  // line speaks for both objects.
  EXPECT_EQ(lineas(1),
            (std::vector<std::string>{"plasma-apply-wallpaperimage [" + ruta.toStdString() + "]"}));
}

TEST(Cambiafondo, SorteaUnaDeLasCincoFilasYLaEntregaTalCual) {
  Datafrase2 grid;
  for (std::size_t i = 0; i < 5; ++i) grid.ponCelda(kColFondos, i, "f" + std::to_string(i));
  // A sixth row, just past the five that may be drawn; it would turn up if the draw reached too
  // far.
  grid.ponCelda(kColFondos, 5, "nunca");
  // Both generators start from the same seed, so copia foretells each draw. That holds only while
  // cambiafondo draws exactly once per call; a second draw would put the two out of step.
  Aleatorio azar(7), copia(7);
  std::map<std::string, int> vistos;
  for (int i = 0; i < 200; ++i) {
    std::string recibido;
    cambiafondo(grid, azar, [&](std::string_view f) { recibido = f; });
    // If copia draws 3, the row handed over must be "f3".
    EXPECT_EQ(recibido, "f" + std::to_string(copia.sorteo(5)));
    ++vistos[recibido];
  }
  // Two hundred draws must have reached each of the five rows at least once.
  EXPECT_EQ(vistos.size(), 5u);

  Datafrase2 nuevo;  // the fresh file's "-" rows
  for (std::size_t i = 0; i < 5; ++i) nuevo.ponCelda(kColFondos, i, "-");
  std::vector<std::string> recibidos;
  cambiafondo(nuevo, azar, [&](std::string_view f) { recibidos.emplace_back(f); });
  // cambiafondo hands the "-" over unchanged and once. Turning it into no picture is left to
  // rutaFondo, tested above.
  EXPECT_EQ(recibidos, std::vector<std::string>{"-"});
}

}  // namespace
}  // namespace zuk
