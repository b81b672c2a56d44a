// SPDX-License-Identifier: GPL-3.0-or-later
// Addresses that come from outside are opened as addresses only, with real files, a
// real opener of our own on the PATH, and the working directory a hostile page would
// count on.
#include "shell/apertura.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace zuk {
namespace {

namespace fs = std::filesystem;

TEST(Apertura, OnlyWebAndMailAddressesAreAddresses) {
  for (const char* si : {"http://sexto.example/", "https://sexto.example/a?b=c#d",
                         "http://127.0.0.1:8080/x", "mailto:ana@correo.example"}) {
    EXPECT_TRUE(direccionSegura(si)) << si;
  }
  for (const char* no : {"", "http:/../../../home/ana/evil.sh", "http:evil.sh", "http://",
                         "file:///etc/passwd", "/usr/bin/xterm", "evil.sh", "mailto:",
                         "javascript:alert(1)", "http://a b.example/", "c:\\windows\\notepad.exe",
                         "ftp://sexto.example/"}) {
    EXPECT_FALSE(direccionSegura(no)) << no;
  }
}

// A temporary folder made the working directory for the test, with a folder named
// "http:" beside a program that leaves a mark when it runs.
class Trampa : public ::testing::Test {
 protected:
  void SetUp() override {
    char plantilla[] = "/tmp/zuk-apertura-XXXXXX";
    dir_ = ::mkdtemp(plantilla);
    fs::create_directory(dir_ / "http:");
    fs::create_directory(dir_ / "bin");
    programa(dir_ / "evil.sh", "touch '" + (dir_ / "ejecutado").string() + "'");
    // The opener records what it was handed.
    programa(dir_ / "bin" / "xdg-open", "printf '%s' \"$1\" > '" + (dir_ / "abridor").string() + "'");
    antes_ = fs::current_path();
    fs::current_path(dir_);
    camino_ = std::getenv("PATH");
    ::setenv("PATH", (dir_ / "bin").c_str(), 1);
  }
  void TearDown() override {
    ::setenv("PATH", camino_.c_str(), 1);
    fs::current_path(antes_);
    fs::remove_all(dir_);
  }
  static void programa(const fs::path& p, const std::string& orden) {
    std::ofstream(p) << "#!/bin/sh\n" << orden << "\n";
    fs::permissions(p, fs::perms::owner_all);
  }
  std::string abridor() const {
    std::ifstream f(dir_ / "abridor");
    return {std::istreambuf_iterator<char>(f), {}};
  }

  fs::path dir_, antes_;
  std::string camino_;
};

TEST_F(Trampa, ALinkDressedAsAnAddressRunsNothing) {
  const auto r = abreDireccionSegura("http:/../evil.sh");
  EXPECT_FALSE(r.abierto);
  EXPECT_FALSE(r.motivo.empty());
  EXPECT_FALSE(fs::exists(dir_ / "ejecutado"));
  EXPECT_FALSE(fs::exists(dir_ / "abridor")) << "not even handed to the opener";
  // The same text through the door of the user's own shortcuts does name the program:
  // that door is not the network's.
  EXPECT_TRUE(abreDestino("http:/../evil.sh").abierto);
}

TEST_F(Trampa, ARealAddressGoesToTheOpenerAsAnAddress) {
  EXPECT_TRUE(abreDireccionSegura("http://sexto.example/gatos?q=1").abierto);
  EXPECT_EQ(abridor(), "http://sexto.example/gatos?q=1");
  EXPECT_FALSE(fs::exists(dir_ / "ejecutado"));
}

TEST_F(Trampa, WithoutAnOpenerTheFailureHasAReason) {
  fs::remove(dir_ / "bin" / "xdg-open");
  const auto r = abreDireccionSegura("http://sexto.example/");
  EXPECT_FALSE(r.abierto);
  EXPECT_EQ(r.motivo, "no hay programa para abrirlo");
}

}  // namespace
}  // namespace zuk
