// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/escritorio/escritorio_prueba.h"

#include <QApplication>
#include <QTcpServer>
#include <QTest>

#include "shell/ventanas/texto_qt.h"

namespace zuk::prueba {
namespace {

// Builds the fixture that the desktop tests share: a small pattern file goes into a temporary
// directory, an Escritorio is started on it, and helpers type lines and step the typed-out display
// by hand. A line given to di changes the transcript within the call, but the display follows only
// as tmrescribe ticks, so the other helpers work from the difference between the two.
std::vector<std::string> patrones() {
  return {"<Frases>", "<c>saludos</c>", "<lista>", "hola de prueba", "</lista>",
          "<c>nohaescritonada</c>", "<lista>", "di algo", "</lista>", "<c>sino</c>", "<lista>",
          "vale", "</lista>", "<c>tema</c>", "<lista>", "hablemos de otra cosa", "</lista>",
          "<c>habladealgo</c>", "<lista>", "y tu que", "</lista>", "<c>nocomputa</c>", "<lista>",
          "no te entiendo", "</lista>", "</Frases>", "<Afirmativos>", "<p>*aplaude*</p>",
          "<m>te doy un palmeo</m>", "<p>*triste*</p>", "<m>me pones :(</m>", "<p>*risa*</p>",
          "<m>jaja XD</m>", "<p>*ambas*</p>", "<m>:( y luego xd</m>", "<p>*cuenta*</p>",
          "<m>uno dos tres</m>", "</Afirmativos>",
          // The sections this file has no use for are there, empty, as in a whole file.
          "<AltaPrioridadI>", "</AltaPrioridadI>", "<Interrogativos>", "</Interrogativos>",
          "<AltaPrioridad>", "</AltaPrioridad>", "<Verbos>", "</Verbos>", "<Variables>",
          "</Variables>", "<palabrasnosignificativas>", "el", "la", "de", "que",
          "</palabrasnosignificativas>"};
}

}  // namespace

// No port is asked for, so the system picks a free one. It is read while s still listens, and
// closes when s is destroyed on return.
std::string puertoCerrado() {
  QTcpServer s;
  s.listen(QHostAddress::LocalHost);
  return std::to_string(s.serverPort());
}

ConfiguracionServicios serviciosLocales() {
  ConfiguracionServicios s;
  s.paginaAutor = kPaginaAutor;
  s.servidorActualizacion = "127.0.0.1";
  s.puertoVersion = puertoCerrado();
  s.paginaAnuncio = "http://127.0.0.1:" + puertoCerrado() + "/anuncio.html";
  s.buscador = "127.0.0.1";
  s.puertoBusqueda = puertoCerrado();
  s.servidorCorreo = "127.0.0.1";
  s.puertoCorreo = puertoCerrado();
  return s;
}

EscritorioPrueba::EscritorioPrueba(ConfiguracionServicios servicios) {
  // The patterns are written first, so that they are on disk when the desktop starts.
  escribePatrones(dir.fichero("bot.qzml"), patrones());
  e = std::make_unique<Escritorio>(dir.str(), aleatorio, std::move(servicios));
  f = &e->form1();
  e->arranca(nullptr, {});
  // The tests tick by hand; one test lets the real timer type.
  f->findChild<QTimer*>("tmrescribe")->stop();
}

EscritorioPrueba::~EscritorioPrueba() {
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (w->inherits("QMessageBox") || w->inherits("QFileDialog")) w->close();
  }
  // f points into the desktop and is not valid after this.
  e.reset();
}

void EscritorioPrueba::di(const QString& linea) {
  f->txtentrada().setText(linea);
  QTest::keyClick(&f->txtentrada(), Qt::Key_Return);
}

// Gives the number of ticks used, 0 if the display had already caught up. It ends only if the
// ticks bring pantalla to the length of texto.
int EscritorioPrueba::tecleaTodo() {
  int ticks = 0;
  while (e->conversacion().transcripcion().pantalla().size() <
         e->conversacion().transcripcion().texto().size()) {
    e->tmrescribeTimer();
    ++ticks;
  }
  return ticks;
}

// For "#ab\r\n", five characters, substr(1, 2) keeps "ab" and the result is " \nab". The
// transcript must hold at least three characters, or the subtraction wraps.
QString EscritorioPrueba::pantallaEsperada() const {
  const std::string& t = e->conversacion().transcripcion().texto();
  // The blank first line, then the transcript from its second character, without its
  // final line break.
  QString s = QStringLiteral(" \n") + aQString(t.substr(1, t.size() - 3));
  s.remove(u'\r');
  return s;
}

}  // namespace zuk::prueba
