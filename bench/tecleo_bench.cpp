// SPDX-License-Identifier: GPL-3.0-or-later
// The cost of one typing tick of the main window's display, at the first line of a
// conversation and at its ten-thousandth: the character appended, the view kept at the
// end, and the display painted. Run it on the platform to measure (bench/escritorio.py
// runs it on Xvfb).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTextCursor>

#include "shell/escritorio/fuentes.h"
#include "shell/escritorio/ventana_principal.h"

namespace {

const std::string kLinea = "Vexo > una respuesta de prueba que ocupa algo menos de una linea\r\n";

void BM_TicDeTecleo(benchmark::State& estado) {
  zuk::TForm1 f;
  f.show();
  zuk::PantallaSalida& pantalla = f.salidareal();
  // The conversation so far, a line at a time as the ticks would have left it: only
  // the ticks after it are measured.
  const QString linea = QString::fromLatin1(kLinea).remove(u'\r').remove(u'\n');
  QTextCursor final(pantalla.document());
  final.movePosition(QTextCursor::End);
  for (int64_t i = 1; i < estado.range(0); ++i) {
    final.insertText(linea);
    final.insertBlock();
  }
  QApplication::processEvents();
  std::size_t i = 0;
  for (auto _ : estado) {
    pantalla.escribeCaracter(kLinea[i++ % kLinea.size()]);
    pantalla.viewport()->repaint();
  }
  estado.counters["lineas"] = static_cast<double>(pantalla.document()->blockCount());
}
BENCHMARK(BM_TicDeTecleo)->Arg(1)->Arg(10000)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  zuk::preparaFuentes();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
