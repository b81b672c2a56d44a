// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop driven as its user drives it: lines typed, replies typed out, faces,
// hot spots, saving and opening a conversation. Real session, real files.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <filesystem>
#include <map>
#include <set>

#include "engine/codificador.h"
#include "engine/cp1252.h"
#include "engine/lineas.h"
#include "tests/escritorio/escritorio_prueba.h"
#include "tests/apoyo/x11.h"

namespace zuk {
namespace {

using prueba::EscritorioPrueba;
using prueba::esperaQue;
using prueba::w;

// Drives a whole desktop through its widgets and checks what the user would see against the
// transcript, the files in the data directory and the clipboard. Most tests build their own
// EscritorioPrueba, type lines with di or click a hot spot, and read the result at once; what
// depends on timers, sockets or dialogs is waited for with a time limit. The typing timer is
// stopped by the fixture, so the display moves only when a test ticks it or starts it again. A
// small local web server stands in for the version and announcement pages, while other services
// meet closed ports.
std::string transcripcionUtf8(const Conversacion& s) {
  std::string r;
  for (const auto& l : s.transcripcion().lineas()) r += aUtf8(l) + "\n";
  return r;
}

// The transcript must not be empty, since back() has no meaning then; a started desktop already
// has three lines.
std::string ultimaLinea(const Conversacion& s) { return s.transcripcion().lineas().back(); }

TEST(Escritorio, AlArrancarMuestraLaVentanaConSusTemporizadoresEnMarcha) {
  EscritorioPrueba p;
  EXPECT_TRUE(p.f->isVisible());
  EXPECT_FALSE(p.f->banner().isVisible());
  EXPECT_FALSE(p.e->carga().isVisible());
  EXPECT_EQ(p.e->formmotor(), nullptr) << "built only with --motor";
  const std::pair<const char*, int> temporizadores[] = {
      {"timercaras", 15000}, {"tuno", 1000}, {"TPorta", 500}};
  for (const auto& [nombre, intervalo] : temporizadores) {
    auto* t = p.f->findChild<QTimer*>(nombre);
    ASSERT_NE(t, nullptr) << nombre;
    EXPECT_TRUE(t->isActive()) << nombre;
    EXPECT_EQ(t->interval(), intervalo) << nombre;
  }
  // The fixture has stopped this timer, so only its interval can be checked here, not that it
  // runs.
  EXPECT_EQ(p.f->findChild<QTimer*>("tmrescribe")->interval(), 30);
  // The three lines are the dated heading, a blank one and the greeting. The heading's leading #
  // is in the transcript but is not displayed.
  const auto& lineas = p.e->conversacion().transcripcion().lineas();
  ASSERT_EQ(lineas.size(), 3u);
  EXPECT_EQ(lineas[0].rfind("#Inicio de la charla: ", 0), 0u);
  EXPECT_EQ(lineas[2], "Vexo > hola de prueba");
}

// The one test that lets the real timer type. At 30 ms a character, the limit of 10 seconds leaves
// room for about 330 characters, far more than heading and greeting need.
TEST(Escritorio, ElTemporizadorTecleaElSaludoHastaAlcanzarLaTranscripcion) {
  EscritorioPrueba p;
  p.f->findChild<QTimer*>("tmrescribe")->start();
  const QString esperada = p.pantallaEsperada();
  EXPECT_TRUE(QTest::qWaitFor([&] { return p.f->salidareal().toPlainText() == esperada; }, 10000))
      << p.f->salidareal().toPlainText().toStdString();
  EXPECT_TRUE(esperada.startsWith(" \nInicio de la charla: "));
  EXPECT_TRUE(esperada.endsWith("\n\nVexo > hola de prueba"));
}

TEST(Escritorio, CadaTicAnadeElSiguienteCaracterYNadaMasAlFinal) {
  EscritorioPrueba p;
  // The turn is complete in the transcript, yet no tick has run, so the display still holds just
  // its blank first line.
  p.di("cuenta");
  const QString esperada = p.pantallaEsperada();
  QString anterior = p.f->salidareal().toPlainText();
  ASSERT_EQ(anterior, " \n");
  std::size_t tics = 0;
  while (p.f->salidareal().toPlainText() != esperada) {
    // The bound turns a display that never reaches the final text into a failure instead of an
    // endless loop.
    ASSERT_LT(tics++, 1000u);
    p.e->tmrescribeTimer();
    const QString ahora = p.f->salidareal().toPlainText();
    // A CR adds nothing; any other character is the next one of the final text.
    ASSERT_TRUE(ahora == anterior ||
                (ahora.size() == anterior.size() + 1 && esperada.startsWith(ahora)))
        << ahora.toStdString();
    anterior = ahora;
  }
  // One tick for each character except the leading # and the final CR and LF. A transcript
  // "#ab\r\n" has five characters and takes two ticks. The CRs inside the text count as ticks
  // although they show nothing.
  EXPECT_EQ(tics, p.e->conversacion().transcripcion().texto().size() - 3);
  // Ticks past the end must not add the final line break or run beyond the text.
  for (int i = 0; i < 5; ++i) p.e->tmrescribeTimer();
  EXPECT_EQ(p.f->salidareal().toPlainText(), esperada);
}

TEST(Escritorio, LaPantallaSigueAlFinalDeUnaCharlaLarga) {
  EscritorioPrueba p;
  // The replies are written straight to the output, without user turns, to get a text longer than
  // the window.
  for (int i = 0; i < 40; ++i)
    p.e->nucleo().salida.escribecad("respuesta numero " + std::to_string(i));
  QScrollBar* barra = p.f->salidareal().verticalScrollBar();
  int tics = 0;
  while (p.e->conversacion().transcripcion().pantalla().size() <
         p.e->conversacion().transcripcion().texto().size()) {
    p.e->tmrescribeTimer();
    // A line such as "Vexo > respuesta numero 10" takes 28 characters with its line break, and 97
    // shares no factor with 28, so the samples fall at different places in the lines and not
    // always at a line end.
    if (++tics % 97 == 0) {
      EXPECT_EQ(barra->value(), barra->maximum()) << "tick " << tics;
    }
  }
  // Without something to scroll, value and maximum would both be 0 and the comparisons would prove
  // nothing.
  EXPECT_GT(barra->maximum(), 0);
  EXPECT_EQ(barra->value(), barra->maximum());
  EXPECT_EQ(p.f->salidareal().toPlainText(), p.pantallaEsperada());
  EXPECT_TRUE(p.f->salidareal().toPlainText().endsWith("Vexo > respuesta numero 39"));
}

// Typing "Cuenta ¿QUé?" must give "cuenta ¿que?": capitals and the accent go, the question marks
// stay. The same normalised line is expected in the transcript and in the log.
TEST(Escritorio, UnaLineaConEnterSeNormalizaSeEscribeYSeRegistra) {
  EscritorioPrueba p;
  p.di("Cuenta ¿QUé?");
  EXPECT_TRUE(p.f->txtentrada().text().isEmpty());
  const auto& lineas = p.e->conversacion().transcripcion().lineas();
  // Three lines from the start plus the typed line and its reply make five, so the new ones are at
  // 3 and 4.
  ASSERT_GE(lineas.size(), 5u);
  EXPECT_EQ(lineas[3], p.e->conversacion().nombres().nombreusuario + w(" > cuenta ¿que?"));
  EXPECT_EQ(lineas[4], "Vexo > uno dos tres");
  // The log is read with the session still open, so the turn has to be on disk by the time di
  // returns.
  const std::string log = leeFichero(p.dir.fichero("log.zuk")).value_or("");
  EXPECT_NE(log.find(w("cuenta ¿que?\r\nVexo > uno dos tres\r\n")), std::string::npos) << log;
}

TEST(Escritorio, LasCarasSiguenALasRespuestas) {
  struct Caso {
    const char* linea;
    Cara cara;
  };
  // The face comes from the text of the reply, not from the word typed: "aplaude" is answered with
  // "te doy un palmeo", "triste" with a text holding ":(". The reply to "ambas" holds both ":("
  // and "xd", and there xd wins.
  const Caso casos[] = {
      {"aplaude", Cara::carapalmeo},
      {"triste", Cara::caraenfado},
      {"risa", Cara::xd},
      {"ambas", Cara::xd},
  };
  EscritorioPrueba p;
  for (const Caso& c : casos) {
    // Back to a quiet face before each line; otherwise "ambas" would pass on the xd face left by
    // "risa".
    p.f->muestraCara(Cara::cara1);
    p.di(c.linea);
    EXPECT_EQ(p.f->caraVisible(), c.cara) << c.linea;
  }
  p.f->muestraCara(Cara::cara2);
  p.di("cuenta");
  EXPECT_EQ(p.f->caraVisible(), Cara::cara2) << "a reply without a face keeps the face";
}

TEST(Escritorio, ElTemporizadorDeCarasPoneUnaCaraQuietaYSeReprograma) {
  EscritorioPrueba p;
  QTimer* t = p.f->findChild<QTimer*>("timercaras");
  std::set<Cara> vistas;
  // Called directly, without waiting for the timer. Enough rounds for all four quiet faces to turn
  // up, while the set comparison also fails if a face of mood such as xd appears.
  for (int i = 0; i < 60; ++i) {
    p.e->timercarasTimer();
    vistas.insert(p.f->caraVisible());
    EXPECT_GE(t->interval(), 10000);
    EXPECT_LE(t->interval(), 29999);
  }
  EXPECT_EQ(vistas, (std::set<Cara>{Cara::cara1, Cara::cara2, Cara::cara3, Cara::cara4}));
}

TEST(Escritorio, ElNombreDelPersonajeSoloPasaAModoOrdenEnLaLineaDeEstado) {
  EscritorioPrueba p;
  // The name alone puts the persona on the alert for an order; the next line uses that up and the
  // status goes back to "Preparado".
  p.di("Vexo");
  EXPECT_EQ(p.f->estado().texto(0), "Atento...");
  p.di("cuenta");
  EXPECT_EQ(p.f->estado().texto(0), "Preparado");
}

TEST(Escritorio, SalirCierraLaVentanaGuardaYBorraElDiccionario) {
  EscritorioPrueba p;
  ASSERT_TRUE(std::filesystem::exists(p.dir.fichero("dic.zuk")));
  // Kept as an optional, so a file that did not exist yet also counts as different from one
  // written on leaving.
  const auto antes = leeFichero(p.dir.fichero("zuk.ini"));
  p.di("me llamo lucia");
  QTest::mouseClick(&p.f->zona(Zona::Label9), Qt::LeftButton);
  EXPECT_FALSE(p.f->isVisible());
  EXPECT_TRUE(p.e->sesion().cerrada());
  // The new user name went into zuk.ini.
  EXPECT_NE(leeFichero(p.dir.fichero("zuk.ini")), antes);
  EXPECT_FALSE(std::filesystem::exists(p.dir.fichero("dic.zuk")));
}

TEST(Escritorio, LaOrdenDeSalirCierraLaVentanaAlAcabarElTurno) {
  EscritorioPrueba p;
  p.di("vexo");
  p.di("salir");
  // Unlike the click on Label9, whose effect is checked at once, the typed order may close the
  // window later, from the event loop, so it is waited for.
  EXPECT_TRUE(QTest::qWaitFor([&] { return !p.f->isVisible(); }, 2000));
  EXPECT_TRUE(p.e->sesion().cerrada());
}

TEST(Escritorio, LasZonasActivasAbrenSuVentana) {
  EscritorioPrueba p;
  // This one spot opens two windows, the statistics and the information.
  QTest::mouseClick(&p.f->zona(Zona::Label10), Qt::LeftButton);
  EXPECT_TRUE(p.e->estadisticas().isVisible());
  EXPECT_TRUE(p.e->informacion().isVisible());
  QTest::mouseClick(&p.f->zona(Zona::Label15), Qt::LeftButton);
  EXPECT_TRUE(p.e->ayuda().isVisible());
  EXPECT_EQ(p.e->ayuda().windowTitle(), "F.A.Q.");
  QTest::mouseClick(&p.f->zona(Zona::Label18), Qt::LeftButton);
  EXPECT_TRUE(p.e->acerca().isVisible());
  EXPECT_TRUE(p.f->isVisible());
}

TEST(Escritorio, LasEstadisticasCuentanElRegistroAlAbrirse) {
  EscritorioPrueba p;
  // Both turns come before the click, because the figures are counted from the log when the window
  // opens.
  p.di("cuenta");
  p.di("aplaude");
  QTest::mouseClick(&p.f->zona(Zona::Label10), Qt::LeftButton);
  // log.zuk: the greeting, then two lines and two replies; the first line is not counted.
  EXPECT_EQ(p.e->estadisticas().findChild<QLabel*>("lblexp")->text(), "4");
}

TEST(Escritorio, LaPaginaDelAutorSeAbreDesdeSusTresZonas) {
  EscritorioPrueba p;
  // Shown by hand, because with the version service on a closed port nothing else makes this label
  // visible.
  p.f->lblnueva().show();
  for (Zona zona : {Zona::Label1, Zona::Label12, Zona::lblnueva}) {
    const std::string nombre = p.f->zona(zona).objectName().toStdString();
    // Emptied for each spot, so that a size of 1 means exactly one address opened by this click.
    p.abridor.abiertas.clear();
    QTest::mouseClick(&p.f->zona(zona), Qt::LeftButton);
    ASSERT_EQ(p.abridor.abiertas.size(), 1u) << nombre;
    EXPECT_EQ(p.abridor.abiertas[0], QUrl(prueba::kPaginaAutor)) << nombre;
  }
}

// A dialog that was closed may still exist as a child of the form, so finding it by name is not
// enough: a hidden one counts as none.
QFileDialog* dialogoAbierto(TForm1& f, const char* nombre) {
  auto* d = f.findChild<QFileDialog*>(nombre);
  return d && d->isVisible() ? d : nullptr;
}

// The user picks the file and confirms.
void elige(QFileDialog* d, const std::string& ruta) {
  d->selectFile(QString::fromStdString(ruta));
  // accept is protected in QFileDialog but public in QDialog. The call is virtual, so the file
  // dialog's own version still runs.
  static_cast<QDialog*>(d)->accept();
}

// Saves a conversation over an existing file, checks the bytes, then opens that same file and
// compares the viewer with the live transcript.
TEST(Escritorio, GuardarYAbrirUnaConversacion) {
  EscritorioPrueba p;
  p.di("cuenta");
  p.di("aplaude");
  QTest::mouseClick(&p.f->zona(Zona::Label13), Qt::LeftButton);
  QFileDialog* guardar = dialogoAbierto(*p.f, "Save");
  ASSERT_NE(guardar, nullptr);
  EXPECT_EQ(guardar->windowTitle(), "Salvar conversación con Zuk");
  EXPECT_EQ(guardar->nameFilters(), QStringList{"*.cnv"});
  EXPECT_EQ(guardar->acceptMode(), QFileDialog::AcceptSave);
  ASSERT_EQ(guardar->selectedFiles().size(), 1);
  EXPECT_TRUE(guardar->selectedFiles()[0].endsWith("/MiConversacion.cnv"));
  const std::string ruta = p.dir.fichero("charla.cnv");
  // Older content in the file shows that saving replaces it and does not append.
  escribeFichero(ruta, "lo que habia antes");
  elige(guardar, ruta);

  // Every transcript line ends in CRLF and one more CRLF closes the file, so lines "a" and "b" are
  // saved as "a\r\nb\r\n\r\n".
  std::string esperado;
  for (const auto& l : p.e->conversacion().transcripcion().lineas()) esperado += l + "\r\n";
  EXPECT_EQ(leeFichero(ruta).value_or(""), esperado + "\r\n");

  // The next save proposes the name chosen last.
  QTest::mouseClick(&p.f->zona(Zona::Label13), Qt::LeftButton);
  guardar = dialogoAbierto(*p.f, "Save");
  ASSERT_NE(guardar, nullptr);
  EXPECT_TRUE(guardar->selectedFiles().value(0).endsWith("/charla.cnv"));
  guardar->reject();

  QTest::mouseClick(&p.f->zona(Zona::Label16), Qt::LeftButton);
  QFileDialog* abrir = dialogoAbierto(*p.f, "open");
  ASSERT_NE(abrir, nullptr);
  EXPECT_EQ(abrir->windowTitle(), "Abrir conversación con Zuk");
  EXPECT_EQ(abrir->nameFilters(), QStringList{"*.cnv"});
  elige(abrir, ruta);
  EXPECT_TRUE(p.e->ayuda().isVisible());
  EXPECT_EQ(p.e->ayuda().windowTitle(), "Charla cargada");
  auto* visor = p.e->ayuda().findChild<QPlainTextEdit*>("txtcharlas");
  ASSERT_NE(visor, nullptr);
  EXPECT_TRUE(visor->isVisible());
  // The viewer's text stops right after the last line, without the extra line break of the file,
  // so one "\n" is added to match the helper's text.
  EXPECT_EQ(visor->toPlainText().toStdString() + "\n", transcripcionUtf8(p.e->conversacion()));
  // Opening shows only: the conversation goes on untouched.
  EXPECT_EQ(ultimaLinea(p.e->conversacion()), "Vexo > te doy un palmeo");
}

// A name typed without ".cnv" is saved with it, so that "Abrir", which lists "*.cnv",
// shows it; a name that ends in it, in any case, is kept.
TEST(Escritorio, UnNombreSinExtensionSeGuardaConCnvYAbrirLoMuestra) {
  EscritorioPrueba p;
  // Only a final ".cnv" counts as the extension: "notas.txt" gets it added after ".txt", and
  // "Vieja.CNV" is left as typed.
  const struct {
    const char* escrito;
    const char* guardado;
  } casos[] = {
      {"mi charla", "mi charla.cnv"}, {"notas.txt", "notas.txt.cnv"}, {"Vieja.CNV", "Vieja.CNV"}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.escrito);
    QTest::mouseClick(&p.f->zona(Zona::Label13), Qt::LeftButton);
    QFileDialog* guardar = dialogoAbierto(*p.f, "Save");
    ASSERT_NE(guardar, nullptr);
    // This is the object name of the input box in Qt's own file dialog; a native dialog of the
    // platform would have no such child.
    auto* nombre = guardar->findChild<QLineEdit*>("fileNameEdit");
    ASSERT_NE(nombre, nullptr);
    // Keyboard focus takes effect only in the active window, so the dialog is activated and waited
    // for before the box gets focus.
    guardar->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(guardar));
    nombre->setFocus();
    // The box starts with a proposed name; selecting it makes the typed text replace it.
    nombre->selectAll();
    QTest::keyClicks(nombre, QString::fromUtf8(c.escrito));  // typed, as the user does
    QTest::keyClick(nombre, Qt::Key_Return);
    EXPECT_FALSE(guardar->isVisible());
    EXPECT_TRUE(std::filesystem::exists(p.dir.fichero(c.guardado)));
    // The name as typed may exist only where it is also the saved name: false on both sides for
    // "mi charla", true on both for "Vieja.CNV".
    EXPECT_EQ(std::filesystem::exists(p.dir.fichero(c.escrito)),
              std::string(c.escrito) == c.guardado);
  }

  QTest::mouseClick(&p.f->zona(Zona::Label16), Qt::LeftButton);
  QFileDialog* abrir = dialogoAbierto(*p.f, "open");
  ASSERT_NE(abrir, nullptr);
  auto* vista = abrir->findChild<QAbstractItemView*>("listView");
  ASSERT_NE(vista, nullptr);
  QStringList listados;
  // Qt's file model reads the directory in the background, so each try lets events run and builds
  // the list anew from the current root.
  ASSERT_TRUE(esperaQue([&] {
    QApplication::processEvents();
    listados.clear();
    const QModelIndex raiz = vista->rootIndex();
    for (int i = 0; i < vista->model()->rowCount(raiz); ++i) {
      listados << vista->model()->index(i, 0, raiz).data().toString();
    }
    return listados.contains("mi charla.cnv") && listados.contains("notas.txt.cnv");
  })) << listados.join(", ").toStdString();
  abrir->reject();
}

// Without a session bus there is no keyring: a password typed in the panel stays on
// line 7, and the transcript says so once, whatever the later changes. The name plate
// follows the persona's name from the same "Aceptar".
TEST(Escritorio, SinLlaveroLaClaveSeQuedaEnZukIniYSeDiceUnaVezEnLaCharla) {
  // The environment belongs to the whole process, so both values are kept to be put back for the
  // tests that follow. The bus address has to be gone before the desktop starts.
  const QByteArray bus = qgetenv("DBUS_SESSION_BUS_ADDRESS");
  const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
  qunsetenv("DBUS_SESSION_BUS_ADDRESS");
  EscritorioPrueba p;
  // A session bus can also be found as a socket in the runtime directory; pointing it at the
  // test's own directory closes that way too.
  qputenv("XDG_RUNTIME_DIR", QByteArray::fromStdString(p.dir.str()));
  EXPECT_EQ(p.f->lblnombrebot().text(), "VEXO");
  Tfrmconfig& panel = p.e->config();
  const auto cuenta = [&] {
    std::size_t n = 0;
    for (const auto& l : p.e->conversacion().transcripcion().lineas()) {
      if (l.rfind("#No encuentro el llavero", 0) == 0) ++n;
    }
    return n;
  };
  // Two rounds with different passwords: the notice must be there after the first and still be
  // single after the second.
  for (const char* clave : {"s3cr3t", "otra"}) {
    panel.Label14Click();
    panel.campo("txtpass").setText(QString::fromLatin1(clave));
    panel.campo("txtnombrezuk").setText(QStringLiteral("Kira"));
    QTest::mouseClick(&panel.boton("Button1"), Qt::LeftButton);
    EXPECT_TRUE(esperaQue([&] {
      QApplication::processEvents();
      return cuenta() == 1;
    })) << clave;
  }
  EXPECT_EQ(p.f->lblnombrebot().text(), "KIRA");
  // The session is closed before the environment is restored and before zuk.ini is read, so the
  // whole run happens without a bus.
  p.e->sesion().cierra();
  qputenv("DBUS_SESSION_BUS_ADDRESS", bus);
  qputenv("XDG_RUNTIME_DIR", runtime);
  const auto ini = partirLineas(leeFichero(p.dir.fichero("zuk.ini")).value_or(""));
  ASSERT_GT(ini.size(), 6u);
  EXPECT_EQ(decodifica(ini[6]), "otra");
}

// The first start of a data directory says, once, where the data are kept.
TEST(Escritorio, ElPrimerArranqueDiceEnLaCharlaDondeGuardaLosDatos) {
  prueba::DirectorioTemporal dir;
  escribeFichero(dir.fichero("bot.qzml"), "");
  Aleatorio azar{5};
  // Both rounds use the same data directory and differ only in the flag passed to arranca, so the
  // note depends on that flag.
  for (bool primera : {true, false}) {
    Escritorio e(dir.str(), azar, ConfiguracionServicios{});
    e.arranca(nullptr, {false, primera});
    const auto& l = e.conversacion().transcripcion().lineas();
    const std::string nota =
        "#Es la primera vez: guardo tus datos y lo que aprenda en " + dir.str() + ".";
    EXPECT_EQ(std::count(l.begin(), l.end(), nota), primera ? 1 : 0);
    e.sesion().cierra();
  }
}

TEST(Escritorio, CancelarElGuardadoNoEscribeNada) {
  EscritorioPrueba p;
  QTest::mouseClick(&p.f->zona(Zona::Label13), Qt::LeftButton);
  QFileDialog* guardar = dialogoAbierto(*p.f, "Save");
  ASSERT_NE(guardar, nullptr);
  // Rejecting must leave no file, not even under the name the dialog proposes.
  guardar->reject();
  EXPECT_FALSE(std::filesystem::exists(p.dir.fichero("MiConversacion.cnv")));
}

TEST(Escritorio, UnFalloAlGuardarSeAvisaEnUnaCajaYLaCharlaSigue) {
  EscritorioPrueba p;
  QTest::mouseClick(&p.f->zona(Zona::Label13), Qt::LeftButton);
  QFileDialog* guardar = dialogoAbierto(*p.f, "Save");
  ASSERT_NE(guardar, nullptr);
  // A "directory" that is a plain file: no one, root included, can write below it.
  escribeFichero(p.dir.fichero("no-es-carpeta"), "x");
  elige(guardar, p.dir.fichero("no-es-carpeta/charla.cnv"));
  // The box is already up when elige returns and the test runs on beside it, so it does not block
  // the caller.
  auto* caja = p.f->findChild<QMessageBox*>("error");
  ASSERT_NE(caja, nullptr);
  EXPECT_TRUE(caja->isVisible());
  EXPECT_FALSE(caja->text().isEmpty());
  caja->close();
  p.di("cuenta");
  EXPECT_EQ(ultimaLinea(p.e->conversacion()), "Vexo > uno dos tres");
}

TEST(Escritorio, ConElPortapapelesActivoLeeDeElYDejaLaRespuesta) {
  EscritorioPrueba p;
  // The option is set directly in the core; from then on TPorta, which ticks every 500 ms, looks
  // at the clipboard.
  p.e->nucleo().opciones.Entradaporportapapeles1 = true;
  QClipboard* portapapeles = QGuiApplication::clipboard();
  portapapeles->setText("Cuenta ¿QUé?");
  // TPorta takes the text at its next tick and the reply replaces it.
  EXPECT_TRUE(QTest::qWaitFor([&] { return portapapeles->text() == "uno dos tres"; }, 5000))
      << portapapeles->text().toStdString();
  // A copy, not a reference as in other tests: the size compared after the wait must be the one
  // from before it.
  const auto lineas = p.e->conversacion().transcripcion().lineas();
  ASSERT_GE(lineas.size(), 2u);
  EXPECT_EQ(lineas[lineas.size() - 2],
            p.e->conversacion().nombres().nombreusuario + w(" > cuenta ¿que?"));
  // The reply on the clipboard is not taken again as a line.
  QTest::qWait(1200);
  EXPECT_EQ(p.e->conversacion().transcripcion().lineas().size(), lineas.size());
}

TEST(Escritorio, LaCasillaDeVozEsElInterruptorDeLaVoz) {
  EscritorioPrueba p;
  // The option in the core must follow the box at once, in both directions.
  p.f->Activarsntesisdevoz1().setChecked(true);
  EXPECT_TRUE(p.e->nucleo().opciones.Activarsntesisdevoz1);
  p.f->Activarsntesisdevoz1().setChecked(false);
  EXPECT_FALSE(p.e->nucleo().opciones.Activarsntesisdevoz1);
}

// A web server on 127.0.0.1 that answers every request for a path with its page.
class ServidorWeb {
 public:
  explicit ServidorWeb(std::map<QByteArray, QByteArray> paginas) : paginas_(std::move(paginas)) {
    // Without a port given, the system picks one; puerto tells which.
    servidor_.listen(QHostAddress::LocalHost);
    QObject::connect(&servidor_, &QTcpServer::newConnection, &servidor_, [this] {
      while (QTcpSocket* s = servidor_.nextPendingConnection()) {
        // The socket is also the context of the connection, so the handler goes away with it.
        QObject::connect(s, &QTcpSocket::readyRead, s, [this, s] { atiende(s); });
        QObject::connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
      }
    });
  }
  std::string puerto() const { return std::to_string(servidor_.serverPort()); }

 private:
  // A request may arrive in pieces, so the bytes are gathered for each socket and nothing is
  // answered until the blank line that ends the headers.
  void atiende(QTcpSocket* s) {
    pedido_[s] += s->readAll();
    const QByteArray& p = pedido_[s];
    if (!p.contains("\r\n\r\n")) return;
    // In "GET /anuncio.html HTTP/1.1" the second word is the path; value(1) gives an empty one if
    // there is no second word.
    const QByteArray ruta = p.split(' ').value(1);
    // count comes first because operator[] would insert an unknown path. An empty body is then
    // answered with 404.
    const QByteArray cuerpo = paginas_.count(ruta) ? paginas_[ruta] : QByteArray();
    s->write("HTTP/1.1 " + QByteArray(cuerpo.isEmpty() ? "404 Not Found" : "200 OK") +
             "\r\nContent-Length: " + QByteArray::number(cuerpo.size()) +
             "\r\nConnection: close\r\n\r\n" + cuerpo);
    // Qt sends what is still waiting to be written before it closes the connection.
    s->disconnectFromHost();
  }

  QTcpServer servidor_;
  std::map<QByteArray, QByteArray> paginas_;
  std::map<QTcpSocket*, QByteArray> pedido_;
};

TEST(Escritorio, ElAvisoDeVersionMuestraLaEtiquetaElAnuncioYLaInformacion) {
  struct Caso {
    const char* version;
    bool nueva;
  };
  // The announcement and the information line are expected in both cases; only the label depends
  // on the version, shown for 1.1b7 and not for 1.1b6.
  for (const Caso c :
       {Caso{"1.1b7 Vexo estrena caras", true}, Caso{"1.1b6 Vexo estrena caras", false}}) {
    SCOPED_TRACE(c.version);
    // The server has to listen before the desktop is built, since its port goes into the services
    // and the desktop asks for the pages on starting.
    ServidorWeb web({{"/zuk/version.txt", c.version},
                     {"/anuncio.html", "<html><body><b>Noticias de Zuk</b></body></html>"}});
    ConfiguracionServicios s = prueba::serviciosLocales();
    s.puertoVersion = web.puerto();
    s.paginaAnuncio = "http://127.0.0.1:" + web.puerto() + "/anuncio.html";
    EscritorioPrueba p(s);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return p.f->banner().toPlainText().contains("Noticias de Zuk"); }, 10000));
    EXPECT_TRUE(p.f->banner().isVisible());
    EXPECT_EQ(p.f->lblnueva().isVisible(), c.nueva);
    // The information line scrolls the text that came after the version tag.
    auto* lblinf = p.e->informacion().findChild<QLabel*>("lblinf");
    ASSERT_NE(lblinf, nullptr);
    // From "1.1b7 Vexo estrena caras" only "estrena caras" is shown. The text moves, so the wait
    // looks for a moment when it stands at the start.
    EXPECT_TRUE(QTest::qWaitFor([&] { return lblinf->text().startsWith("estrena caras"); }, 10000))
        << lblinf->text().toStdString();
  }
}

TEST(Escritorio, SinServidorDeVersionNadaSeMuestraNiSeDice) {
  EscritorioPrueba p;
  const std::size_t lineas = p.e->conversacion().transcripcion().lineas().size();
  // Gives the refused connections time to be reported, so that a message about them would be seen
  // below.
  QTest::qWait(300);
  EXPECT_FALSE(p.f->banner().isVisible());
  EXPECT_FALSE(p.f->lblnueva().isVisible());
  EXPECT_EQ(p.e->conversacion().transcripcion().lineas().size(), lineas);
  EXPECT_EQ(p.f->findChild<QMessageBox*>("error"), nullptr);
}

// Waits for the question, which may appear only after events have run, and gives nullptr if it is
// not visible in time. The search is repeated on each try, so a box created late is found.
QMessageBox* pregunta(TForm1& f) {
  QMessageBox* caja = nullptr;
  const bool vista = QTest::qWaitFor([&] {
    caja = f.findChild<QMessageBox*>("confirma");
    return caja && caja->isVisible();
  });
  return vista ? caja : nullptr;
}

TEST(Escritorio, EnviarDatosPreguntaAntesYSoloConUnSiLoIntenta) {
  EscritorioPrueba p;
  // The statistics window is opened first because the spot that sends the data is in it.
  QTest::mouseClick(&p.f->zona(Zona::Label10), Qt::LeftButton);
  auto* enviar = p.e->estadisticas().findChild<QWidget*>("Label20");
  ASSERT_NE(enviar, nullptr);
  const std::size_t antes = p.e->conversacion().transcripcion().lineas().size();

  QTest::mouseClick(enviar, Qt::LeftButton);
  QMessageBox* caja = pregunta(*p.f);
  ASSERT_NE(caja, nullptr);
  EXPECT_EQ(caja->button(QMessageBox::Yes)->text(), "Sí");
  EXPECT_EQ(caja->button(QMessageBox::No)->text(), "No");
  QTest::mouseClick(caja->button(QMessageBox::No), Qt::LeftButton);
  // Time for an attempt to show itself in the transcript, where a failed one would leave a line.
  QTest::qWait(200);
  EXPECT_EQ(p.e->conversacion().transcripcion().lineas().size(), antes) << "nothing was sent";

  // The earlier "No" is not remembered: a second click has to ask again.
  QTest::mouseClick(enviar, Qt::LeftButton);
  caja = pregunta(*p.f);
  ASSERT_NE(caja, nullptr);
  QTest::mouseClick(caja->button(QMessageBox::Yes), Qt::LeftButton);
  // The mail host is a closed port: the persona says the upload failed.
  EXPECT_TRUE(QTest::qWaitFor(
      [&] { return p.e->conversacion().transcripcion().lineas().size() > antes; }, 10000));
}

}  // namespace
}  // namespace zuk
