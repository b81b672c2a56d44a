#include "tests/escritorio/escritorio_prueba.h"

#include <QApplication>
#include <QTest>

#include "shell/ventanas/texto_qt.h"

namespace zuk::prueba {
namespace {

std::vector<std::string> patrones() {
  return {"<Frases>",
          "<c>saludos</c>",
          "<lista>",
          "hola de prueba",
          "</lista>",
          "<c>nohaescritonada</c>",
          "<lista>",
          "di algo",
          "</lista>",
          "<c>sino</c>",
          "<lista>",
          "vale",
          "</lista>",
          "<c>tema</c>",
          "<lista>",
          "hablemos de otra cosa",
          "</lista>",
          "<c>habladealgo</c>",
          "<lista>",
          "y tu que",
          "</lista>",
          "<c>nocomputa</c>",
          "<lista>",
          "no te entiendo",
          "</lista>",
          "</Frases>",
          "<Afirmativos>",
          "<p>*aplaude*</p>",
          "<m>te doy un palmeo</m>",
          "<p>*triste*</p>",
          "<m>me pones :(</m>",
          "<p>*risa*</p>",
          "<m>jaja XD</m>",
          "<p>*ambas*</p>",
          "<m>:( y luego xd</m>",
          "<p>*cuenta*</p>",
          "<m>uno dos tres</m>",
          "</Afirmativos>",
          "<palabrasnosignificativas>",
          "el",
          "la",
          "de",
          "que",
          "</palabrasnosignificativas>"};
}

}  // namespace

EscritorioPrueba::EscritorioPrueba() {
  escribePatrones(dir.fichero("bot.qzml"), patrones());
  ConfiguracionServicios servicios;
  servicios.paginaAutor = kPaginaAutor;
  e = std::make_unique<Escritorio>(dir.str(), aleatorio, servicios);
  f = &e->form1();
  e->arranca(nullptr, false);
  // The tests tick by hand; one test lets the real timer type.
  f->findChild<QTimer*>("tmrescribe")->stop();
}

EscritorioPrueba::~EscritorioPrueba() {
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (w->inherits("QMessageBox") || w->inherits("QFileDialog")) w->close();
  }
  e.reset();
}

void EscritorioPrueba::di(const QString& linea) {
  f->txtentrada().setText(linea);
  QTest::keyClick(&f->txtentrada(), Qt::Key_Return);
}

int EscritorioPrueba::tecleaTodo() {
  int ticks = 0;
  while (e->sesion().transcripcion().pantalla().size() <
         e->sesion().transcripcion().texto().size()) {
    e->tmrescribeTimer();
    ++ticks;
  }
  return ticks;
}

QString EscritorioPrueba::pantallaEsperada() const {
  const std::string& t = e->sesion().transcripcion().texto();
  // The blank first line, then the transcript from its second character, without its
  // final line break.
  QString s = QStringLiteral(" \n") + aQString(t.substr(1, t.size() - 3));
  s.remove(u'\r');
  return s;
}

}  // namespace zuk::prueba
