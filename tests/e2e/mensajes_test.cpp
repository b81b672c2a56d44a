// SPDX-License-Identifier: GPL-3.0-or-later
// End to end: what the real binary says when it cannot do what it was asked, and why;
// the short options and the version; control bytes on the way in.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/codificador.h"
#include "engine/lineas.h"
#include "tests/apoyo/directorio_temporal.h"
#include "tests/apoyo/proceso.h"

namespace zuk {
namespace {

namespace fs = std::filesystem;
using prueba::DirectorioTemporal;
using prueba::Entorno;
using prueba::ejecutaZuk;

constexpr uid_t kNadie = 65534;

TEST(Mensajes, ShortOptionsAndTheOneVersion) {
  const auto v = ejecutaZuk({"-v"});
  EXPECT_EQ(v.estado, 0);
  EXPECT_EQ(v.salida, "zuk " ZUK_VERSION_ESPERADA "\n");
  EXPECT_EQ(ejecutaZuk({"--version"}).salida, v.salida);
  const auto h = ejecutaZuk({"-h"});
  EXPECT_EQ(h.estado, 0);
  EXPECT_EQ(h.salida, ejecutaZuk({"--ayuda"}).salida);
  EXPECT_NE(h.salida.find("--semilla"), std::string::npos);
  // The statistics carry the same version.
  DirectorioTemporal dir;
  const auto e = ejecutaZuk({"--datos", dir.str(), "--estadisticas"});
  ASSERT_FALSE(e.lineas.empty()) << e.errores;
  EXPECT_EQ(e.lineas.back(), "Versión: " ZUK_VERSION_ESPERADA);
}

TEST(Mensajes, APortAfterABlankPointsAtTheEqualsSign) {
  const auto r = ejecutaZuk({"--consola", "--escucha", "5"});
  EXPECT_EQ(r.estado, 2);
  EXPECT_NE(r.errores.find("--escucha=5"), std::string::npos) << r.errores;
  EXPECT_NE(r.errores.find("--escucha=PUERTO"), std::string::npos) << r.errores;
  EXPECT_EQ(r.errores.find("desconocida"), std::string::npos) << r.errores;
}

TEST(Mensajes, APortInUseIsSaidInSpanish) {
  const int s = ::socket(AF_INET, SOCK_STREAM, 0);
  ASSERT_GE(s, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t largo = sizeof a;
  ASSERT_EQ(::bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
  ASSERT_EQ(::listen(s, 1), 0);
  ASSERT_EQ(::getsockname(s, reinterpret_cast<sockaddr*>(&a), &largo), 0);
  const std::string puerto = std::to_string(ntohs(a.sin_port));
  DirectorioTemporal dir;
  const auto r = ejecutaZuk({"--consola", "--datos", dir.str(), "--escucha=" + puerto});
  ::close(s);
  EXPECT_EQ(r.estado, 1);
  EXPECT_NE(r.errores.find("no puedo escuchar en 127.0.0.1:" + puerto +
                           ": la dirección ya está en uso."),
            std::string::npos)
      << r.errores;
}

// The user and the directories a test of permissions needs: root passes every
// permission check, so as root the program runs as nobody, in a tree nobody can enter.
class SinPermiso : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::permissions(base_.ruta(), fs::perms(0755));
    fs::create_directory(casa());
    fs::create_directory(ajeno());
    ASSERT_TRUE(escribeFichero((ajeno() / "bot.qzml").string(), "portatil\r\n"));
    if (::geteuid() == 0) {
      ASSERT_EQ(::chown(casa().c_str(), kNadie, kNadie), 0);
      entorno_.usuario = kNadie;
    }
    fs::permissions(ajeno(), fs::perms(0555));
    entorno_.variables = {{"HOME", casa().string()}, {"XDG_DATA_HOME", ""}};
  }
  void TearDown() override { fs::permissions(ajeno(), fs::perms(0755)); }

  fs::path casa() const { return base_.ruta() / "casa"; }
  fs::path ajeno() const { return base_.ruta() / "ajeno"; }

  // Runs zuk as the unprivileged user; false when this machine cannot make one.
  bool ejecuta(const std::vector<std::string>& args, prueba::Resultado& r) {
    r = ejecutaZuk(args, "", entorno_);
    return r.estado != prueba::kSinUsuario;
  }

  DirectorioTemporal base_;
  Entorno entorno_;
};

TEST_F(SinPermiso, ADataDirectoryThatIsAFileOrCannotBeWrittenSaysWhy) {
  ASSERT_TRUE(escribeFichero((casa() / "fichero").string(), "x"));
  const struct {
    fs::path datos;
    const char* motivo;
  } casos[] = {{casa() / "fichero", "es un fichero, no un directorio."},
               {casa() / "fichero" / "datos", "la ruta no es un directorio."},
               {ajeno() / "nuevo", "permiso denegado."}};
  for (const auto& c : casos) {
    prueba::Resultado r;
    if (!ejecuta({"--consola", "--datos", c.datos.string()}, r)) GTEST_SKIP() << "no setuid";
    EXPECT_EQ(r.estado, 1) << c.datos;
    EXPECT_NE(r.errores.find(c.datos.string() + ": " + c.motivo), std::string::npos)
        << r.errores;
    EXPECT_EQ(std::count(r.errores.begin(), r.errores.end(), '\n'), 1) << r.errores;
  }
}

// A portable install on a folder the user cannot write: the usual directory instead,
// said once, and nothing else goes wrong.
TEST_F(SinPermiso, AFolderWithBotQzmlThatCannotBeWrittenGivesWayToTheUsualOne) {
  entorno_.directorio = ajeno().string();
  prueba::Resultado r;
  if (!ejecuta({"--consola", "--semilla", "2"}, r)) GTEST_SKIP() << "no setuid";
  const fs::path usual = casa() / ".local" / "share" / "zuk";
  EXPECT_EQ(r.estado, 0) << r.errores;
  EXPECT_NE(r.errores.find("no puedo escribir en el directorio actual, que tiene bot.qzml "
                           "(permiso denegado): guardo tus datos en " +
                           usual.string() + "."),
            std::string::npos)
      << r.errores;
  EXPECT_EQ(r.errores.find("Error"), std::string::npos) << r.errores;
  EXPECT_TRUE(fs::exists(usual / "zuk.ini"));
  EXPECT_EQ(r.lineas.size(), 1u) << r.salida;  // the greeting
}

// DEL is a control byte like the others: a blank on the way in, so it reaches neither
// what is learned nor the terminal.
TEST(Mensajes, DelBecomesABlankLikeTheOtherControlBytes) {
  DirectorioTemporal dir;
  const std::vector<std::string> args = {"--consola", "--datos", dir.str(), "--semilla", "2"};
  const auto r = ejecutaZuk(args, "que es el grumpel\x7Fzaq?\nel blorfo\x7Fquin\n"
                                  "es una cosa\x7Frara\n");
  ASSERT_EQ(r.estado, 0) << r.errores;
  EXPECT_EQ(r.salida.find('\x7F'), std::string::npos) << r.salida;
  EXPECT_EQ(r.errores.find('\x7F'), std::string::npos) << r.errores;
  const auto ini = leeFichero(dir.fichero("zuk.ini"));
  ASSERT_TRUE(ini);
  std::string claro;
  for (const auto& l : partirLineas(*ini)) claro += decodifica(l) + "\n";
  EXPECT_EQ(claro.find('\x7F'), std::string::npos) << claro;
  // The question filed whole, and the word cut at the DEL: filed as not understood, or
  // the key of the explanation learned, as the draw had it.
  EXPECT_NE(claro.find("\n que es el grumpel zaq? \n"), std::string::npos) << claro;
  EXPECT_TRUE(claro.find("\nblorfo\n") != std::string::npos ||
              claro.find("[blorfo\n") != std::string::npos)
      << claro;
}

}  // namespace
}  // namespace zuk
