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

const std::vector<std::string> kPiezas = {
    "<Frases>", "</Frases>", "<FRASES>", "<c>saludos</c>", "<c>habladealgo</c>",
    "<c>nocomputa</c>", "<c>fallapregunta</c>", "<lista>", "</lista>", "respuesta [usuario]",
    "<AltaPrioridad>", "</AltaPrioridad>", "<Afirmativos>", "</Afirmativos>", "<Verbos>",
    "</Verbos>", "<AltaPrioridadI>", "<p>*hola*</p>", "<p>*</p>", "<p>**</p>", "<p>* a *</p>",
    "<m>uno;dos;;</m>", "<m>[</m>", "<m>]x[</m>", "<m>[v]</m>", "a<neg>b<suc>c[hola",
    "<neg><suc>[", "[hola", "<Variables>", "</Variables>", "<v>v</v>", "<v>[v]</v>",
    "<palabrasnosignificativas>", "</palabrasnosignificativas>", "hola", "", ">", "<", "<>",
    "\xFF\xFE\x01", "[[[", "]]]", ";;;;"};

const std::vector<std::string> kLineas = {
    "hola", "hola?", "<iniciosesion>", "", "a", "si", "no hola", "pues", "si, vale", "tonto",
    "[", "]", "[v]", "a b c d", "\xFF", "hola [usuario]"};

TEST(PatronesAleatorios, EveryTurnEndsOnAnyFile) {
  std::mt19937 gen(2024);
  for (int fichero = 0; fichero < 300; ++fichero) {
    std::vector<std::string> lineas;
    const int n = std::uniform_int_distribution<int>(0, 60)(gen);
    for (int i = 0; i < n; ++i) {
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
    prueba::escribeDiccionario(dir.fichero("dic.zuk"), {{"hola", "Saludo [h.]."}});
    EstadoDialogo estado;
    prueba::PropietarioGrabador propietario;
    Aleatorio aleatorio(static_cast<std::uint64_t>(fichero));
    TFormmotor motor(estado, propietario, aleatorio);
    for (const auto& l : kLineas) {
      propietario.salidas.clear();
      const auto r = motor.Motor(l, "ana");
      ASSERT_TRUE(r.ok()) << r.error;
      ASSERT_LE(propietario.salidas.size(), 1u) << "fichero " << fichero << " linea " << l;
    }
  }
}

}  // namespace
}  // namespace zuk
