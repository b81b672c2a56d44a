// SPDX-License-Identifier: GPL-3.0-or-later
// libespeak-ng for real: the Spanish voices it lists, and replies synthesised into
// memory by the worker thread while the caller goes on.
#include <espeak-ng/speak_lib.h>
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>

#include "shell/voz/voz_espeak.h"
#include "tests/apoyo/directorio_temporal.h"

namespace zuk {
namespace {

using namespace std::chrono_literals;

// Receives the samples and holds the worker at the first buffer until the test lets
// it go, so that the test sees habla return while the synthesis is still under way.
class Grabadora {
 public:
  VozEspeak::Receptor receptor() {
    return [this](std::span<const std::int16_t> m) {
      std::unique_lock l(mutex_);
      if (m.empty()) {
        ++terminados_;
      } else {
        empezado_ = true;
        cambio_.notify_all();
        cambio_.wait(l, [this] { return suelta_; });
        muestras_ += m.size();
      }
      cambio_.notify_all();
    };
  }
  bool esperaInicio() {
    std::unique_lock l(mutex_);
    return cambio_.wait_for(l, 10s, [this] { return empezado_; });
  }
  void suelta() {
    std::lock_guard l(mutex_);
    suelta_ = true;
    cambio_.notify_all();
  }
  bool esperaTerminados(int n) {
    std::unique_lock l(mutex_);
    return cambio_.wait_for(l, 20s, [&] { return terminados_ >= n; });
  }
  int terminados() {
    std::lock_guard l(mutex_);
    return terminados_;
  }
  std::size_t muestras() {
    std::lock_guard l(mutex_);
    return muestras_;
  }

 private:
  std::mutex mutex_;
  std::condition_variable cambio_;
  bool empezado_ = false, suelta_ = false;
  int terminados_ = 0;
  std::size_t muestras_ = 0;
};

TEST(VozEspeak, ListaLasVocesEspanolasQueHablanYNingunaMbrola) {
  Grabadora g;
  VozEspeak voz({g.receptor(), true, {}});
  ASSERT_TRUE(voz.puedeHablar());
  const auto& voces = voz.voces();
  EXPECT_NE(std::find(voces.begin(), voces.end(), "Spanish (Spain)"), voces.end());

  espeak_VOICE espanol{};
  espanol.languages = "es";
  int mbrola = 0;
  for (const espeak_VOICE** v = espeak_ListVoices(&espanol); v && *v; ++v) {
    if (!std::string_view((*v)->identifier).starts_with("mb/")) continue;
    ++mbrola;
    EXPECT_EQ(std::find(voces.begin(), voces.end(), (*v)->name), voces.end()) << (*v)->name;
  }
  EXPECT_GT(mbrola, 0) << "espeak-ng-data lists mbrola voices for Spanish";

  for (const auto& nombre : voces) EXPECT_TRUE(voz.seleccionaVoz(nombre)) << nombre;
  EXPECT_FALSE(voz.seleccionaVoz("Klingon"));
  EXPECT_FALSE(voz.seleccionaVoz(""));
}

TEST(VozEspeak, HablaVuelveAntesDeQueAcabeElAudioYProduceMuestras) {
  Grabadora g;
  VozEspeak voz({g.receptor(), true, {}});
  ASSERT_TRUE(voz.puedeHablar());
  ASSERT_TRUE(voz.seleccionaVoz(voz.voces().front()));
  voz.habla("Hola, soy Vexo. ¿Qué tal estás hoy? Mañana hablaremos de pingüinos.");
  ASSERT_TRUE(g.esperaInicio());
  // The worker is held inside its first buffer: habla has long returned.
  EXPECT_EQ(g.terminados(), 0);
  g.suelta();
  ASSERT_TRUE(g.esperaTerminados(1));
  // A sentence of a dozen words lasts well over a second.
  EXPECT_GT(g.muestras(), static_cast<std::size_t>(voz.frecuencia()));
}

TEST(VozEspeak, LosTextosSeDicenUnoTrasOtroEnOrden) {
  Grabadora g;
  g.suelta();
  VozEspeak voz({g.receptor(), true, {}});
  ASSERT_TRUE(voz.puedeHablar());
  voz.habla("uno");
  voz.seleccionaVoz(voz.voces().back());
  voz.habla("dos");
  voz.habla("");
  ASSERT_TRUE(g.esperaTerminados(3));
  EXPECT_GT(g.muestras(), 0u);
}

TEST(VozEspeak, SinDatosDeEspeakNoHayVocesYCallaSinQuejarse) {
  prueba::DirectorioTemporal vacio;
  Grabadora g;
  testing::internal::CaptureStderr();
  {
    VozEspeak voz({g.receptor(), true, vacio.str()});
    EXPECT_TRUE(voz.voces().empty());
    EXPECT_FALSE(voz.puedeHablar());
    voz.habla("hola");
  }
  testing::internal::GetCapturedStderr();
  EXPECT_EQ(g.terminados(), 0);
  EXPECT_EQ(g.muestras(), 0u);
}

TEST(VozEspeak, SinDispositivoDeSonidoListaLasVocesYCallaSinUnaQueja) {
  testing::internal::CaptureStderr();
  {
    VozEspeak voz({{}, false, {}});
    EXPECT_FALSE(voz.voces().empty());
    EXPECT_TRUE(voz.seleccionaVoz(voz.voces().front()));
    EXPECT_FALSE(voz.puedeHablar());
    voz.habla("Esto no se oye.");
  }
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

}  // namespace
}  // namespace zuk
