// SPDX-License-Identifier: GPL-3.0-or-later
// Tfrmconfig over a real session: what opening shows, what closing stores (by
// "Aceptar" and by the close button alike), the shortcut list, the voice box and its
// messages, and what reaches zuk.ini at shutdown.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QSet>
#include <QTest>

#include "engine/codificador.h"
#include "shell/configuracion/panel_configuracion.h"
#include "tests/apoyo/sesion_prueba.h"

namespace zuk {
namespace {

using prueba::w;

// Drives the settings panel through its own widgets and compares the outcome with the session's
// settings, the wallpaper and shortcut columns, and the decoded zuk.ini. Each test gets a fresh
// Panel fixture, which builds the panel over a test session, this fake platform that records the
// voices chosen, and lambdas that count callbacks. Label14Click opens the panel and fills it from
// the settings, so tests set their values before calling it; closing writes the fields back. Tests
// that read the file call ini() last, since it closes the session.
class VocesPrueba : public PlataformaConocimiento {
 public:
  std::vector<std::string> voces() override { return instaladas; }
  // Records each choice instead of switching voices, so a test can tell which voice was asked for
  // and how many times.
  void seleccionaVoz(std::string_view nombre) override { elegidas.emplace_back(nombre); }
  // A keyring that never answers.
  void leeClavePop(std::string_view, std::function<void(RespuestaLlavero, std::string)>) override {}
  void guardaClavePop(std::string_view, std::string_view,
                      std::function<void(RespuestaLlavero)>) override {}
  void avisa(std::string_view) override {}

  // The order matters: the voice test expects the first entry to be chosen. It also empties the
  // list to act out a machine without voices.
  std::vector<std::string> instaladas{"Spanish (Spain)", "Spanish (Latin America)"};
  std::vector<std::string> elegidas;
};

// The message boxes the panel has open, newest last.
std::vector<QMessageBox*> cajas(QWidget& panel) {
  std::vector<QMessageBox*> r;
  for (auto* c : panel.findChildren<QMessageBox*>(QStringLiteral("informacion"))) {
    // Boxes already closed are left out, as one may remain a child of the panel for a while and
    // would otherwise be counted again.
    if (c->isVisible()) r.push_back(c);
  }
  return r;
}

void cierraCajas(QWidget& panel) {
  // cajas returns its own list, so closing boxes does not disturb the loop. Processing events
  // afterwards lets whatever the closings queued run before the test goes on.
  for (auto* c : cajas(panel)) c->done(QMessageBox::Ok);
  QApplication::processEvents();
}

class Panel : public testing::Test {
 protected:
  Panel()
      : panel({s.nucleo->ajustes, grid(), s.nucleo->opciones, voces, voz1, principal,
               QStringLiteral("https://zuk.example/"), [this] { ++rotaciones; },
               [this] { ++guardados; }}) {
    // The main window is really shown, so that tests can see it hide while the panel is open and
    // come back afterwards.
    principal.resize(503, 526);
    principal.show();
  }
  // Runs before the members are destroyed, so boxes that a test left open are closed while the
  // panel still exists.
  ~Panel() override { cierraCajas(panel); }

  Datafrase2& grid() { return s.nucleo->conocimiento.datafrase2(); }
  QLineEdit& campo(const char* n) { return panel.campo(n); }
  QCheckBox& casilla(const char* n) { return panel.casilla(n); }
  QStringList elementos() {
    QStringList r;
    for (int i = 0; i < panel.listaaccesos().count(); ++i)
      r << panel.listaaccesos().item(i)->text();
    return r;
  }
  // zuk.ini's plain lines after shutdown.
  std::vector<std::string> ini() {
    // The session is closed before the file is read, so the lines are the ones left by the
    // shutdown. They are stored encoded, and each is decoded on its own.
    s.sesion->cierra();
    std::vector<std::string> r;
    for (const auto& l : partirLineas(*leeFichero(s.dir.fichero("zuk.ini"))))
      r.push_back(decodifica(l));
    return r;
  }

  // Members are built in the order they are declared. The panel's initialiser uses the session,
  // the voices, the check box and the window, so panel has to stay below them; it is then also the
  // first to be destroyed.
  prueba::SesionPrueba s;
  VocesPrueba voces;
  QCheckBox voz1;  // the main window's hidden "Voz"
  QWidget principal;
  int rotaciones = 0;
  int guardados = 0;  // closings that stored the fields
  Tfrmconfig panel;
};

TEST_F(Panel, AbrirMuestraCadaValorYOcupaElLugarDeLaVentanaPrincipal) {
  Ajustes& a = s.nucleo->ajustes;
  // The bot's name comes first and the user's second, so txtnombre is expected to show the second
  // value and txtnombrezuk the first.
  a.nombres = {w("Vexo"), w("Ana María")};
  a.cuenta = {"pop.example", "ana", "secreto", "si"};
  a.fondo = {"si", "no"};
  // Rows count from 0, so row 2 is the third wallpaper and appears in fondo3.
  grid().ponCelda(kColFondos, 2, w("/fotos/año.png"));

  panel.Label14Click();
  EXPECT_FALSE(principal.isVisible());
  EXPECT_TRUE(panel.isVisible());
  EXPECT_EQ(panel.windowTitle(), QStringLiteral("Panel de configuración de Zuk"));
  EXPECT_EQ(campo("txtnombre").text(), QStringLiteral("Ana María"));
  EXPECT_EQ(campo("txtnombrezuk").text(), QStringLiteral("Vexo"));
  EXPECT_EQ(campo("txtpop").text(), QStringLiteral("pop.example"));
  EXPECT_EQ(campo("txtnombreus").text(), QStringLiteral("ana"));
  EXPECT_EQ(campo("txtpass").text(), QStringLiteral("secreto"));
  // Seven letters give seven asterisks: the field masks what it displays, while text() still
  // returns the password itself.
  EXPECT_EQ(campo("txtpass").displayText(), QStringLiteral("*******"));
  EXPECT_TRUE(casilla("chkestaratento").isChecked());
  EXPECT_TRUE(casilla("chkrotarfondo").isChecked());
  EXPECT_FALSE(casilla("chkarrsegundo").isChecked());
  EXPECT_FALSE(casilla("chkarrsegundo").isVisible());
  const char* fondos[] = {"-", "-", "/fotos/año.png", "-", "-"};
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(campo(("fondo" + std::to_string(i + 1)).c_str()).text(),
              QString::fromUtf8(fondos[i]));
  }
  ASSERT_EQ(elementos().size(), 2);  // the fresh file's two shortcuts
  // An entry reads target, space, opening bracket, key, with no closing bracket. Only its end is
  // compared here.
  EXPECT_TRUE(elementos()[0].endsWith(QStringLiteral(" [libreta")));
  EXPECT_TRUE(elementos()[1].endsWith(QStringLiteral(" [tu web")));
}

// Both ways of closing run over the same panel with opposite flags, so the second pass cannot
// succeed on what the first one stored: estaratento goes from "si" to "no" and rotarfondo from
// "no" to "si".
TEST_F(Panel, CerrarConAceptarOConElBotonDeCierreGuardaCadaCampoTalCual) {
  for (bool porAceptar : {true, false}) {
    SCOPED_TRACE(porAceptar ? "Aceptar" : "close button");
    panel.Label14Click();
    // The name keeps its outer spaces in the first pass and is empty in the second; it is neither
    // trimmed nor refused.
    campo("txtnombre").setText(porAceptar ? QStringLiteral(" Begoña ") : QStringLiteral(""));
    campo("txtnombrezuk").setText(QStringLiteral("Zuki"));
    campo("txtpop").setText(QStringLiteral("no.se.resuelve"));
    campo("txtnombreus").setText(QStringLiteral("bego"));
    campo("txtpass").setText(QStringLiteral("ñu*1"));
    casilla("chkestaratento").setChecked(porAceptar);
    casilla("chkrotarfondo").setChecked(!porAceptar);
    for (int i = 1; i <= 5; ++i) {
      campo(("fondo" + std::to_string(i)).c_str()).setText(QStringLiteral("f%1.jpg").arg(i));
    }
    if (porAceptar) {
      QTest::mouseClick(&panel.boton("Button1"), Qt::LeftButton);
    } else {
      panel.close();
    }
    EXPECT_TRUE(principal.isVisible());
    EXPECT_FALSE(panel.isVisible());
    // The list is emptied on closing, so the next opening starts from nothing and cannot repeat
    // old entries.
    EXPECT_EQ(panel.listaaccesos().count(), 0);
    const Ajustes& a = s.nucleo->ajustes;
    EXPECT_EQ(a.nombres.nombreusuario, porAceptar ? w(" Begoña ") : "");
    EXPECT_EQ(a.nombres.nombrebot, "Zuki");
    EXPECT_EQ(a.cuenta.servidorpop, "no.se.resuelve");
    EXPECT_EQ(a.cuenta.usuariopop, "bego");
    EXPECT_EQ(a.cuenta.clavepop, w("ñu*1"));
    EXPECT_EQ(a.cuenta.estaratento, porAceptar ? "si" : "no");
    EXPECT_EQ(a.fondo.rotarfondo, porAceptar ? "no" : "si");
    EXPECT_EQ(a.fondo.arrsegundo, "no");
    for (std::size_t i = 0; i < 5; ++i) {
      EXPECT_EQ(grid().celda(kColFondos, i), "f" + std::to_string(i + 1) + ".jpg");
    }
    // fin gives the row of the end mark, which equals the number of entries: the two default
    // shortcuts survive both passes in rows 0 and 1.
    EXPECT_EQ(grid().fin(kColAtajos), 2u);
  }
  // Closing again, or a close event on the hidden panel, applies nothing more.
  campo("txtnombrezuk").setText(QStringLiteral("Otro"));
  panel.close();
  EXPECT_EQ(s.nucleo->ajustes.nombres.nombrebot, "Zuki");
}

// Enter in a field presses "Aceptar"; Escape closes the panel, storing as the close
// button does. Each closing tells the owner once (the password goes to the keyring).
TEST_F(Panel, EnterPulsaAceptarYEscapeCierraGuardandoLoEscrito) {
  panel.show();  // a key reaches a visible window only
  panel.hide();
  for (const auto tecla : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
    SCOPED_TRACE(tecla);
    panel.Label14Click();
    QLineEdit& nombre = campo("txtnombrezuk");
    // The key's number goes into the name, so each pass looks for a value that no earlier pass
    // could have left behind.
    nombre.setText(QStringLiteral("Zuki %1").arg(tecla));
    QTest::keyClick(&nombre, tecla);
    EXPECT_FALSE(panel.isVisible());
    EXPECT_TRUE(principal.isVisible());
    EXPECT_EQ(s.nucleo->ajustes.nombres.nombrebot, "Zuki " + std::to_string(tecla));
  }
  // One call for each of the three keys; a key that closed the panel twice over would raise the
  // count.
  EXPECT_EQ(guardados, 3);
}

// The comparison is exact: "Si", "yes" and even "si " with a trailing space count as off. Such a
// value is not kept but replaced by "no" once the panel closes.
TEST_F(Panel, UnaBanderaQueNoEsSiSeMuestraSinMarcarYVuelveComoNo) {
  for (const char* valor : {"Si", "SI", "yes", "", "si ", "no"}) {
    SCOPED_TRACE(valor);
    Ajustes& a = s.nucleo->ajustes;
    a.cuenta.estaratento = valor;
    a.fondo.rotarfondo = valor;
    a.fondo.arrsegundo = valor;
    panel.Label14Click();
    EXPECT_FALSE(casilla("chkestaratento").isChecked());
    EXPECT_FALSE(casilla("chkrotarfondo").isChecked());
    EXPECT_FALSE(casilla("chkarrsegundo").isChecked());
    panel.Button1Click();
    EXPECT_EQ(a.cuenta.estaratento, "no");
    EXPECT_EQ(a.fondo.rotarfondo, "no");
    EXPECT_EQ(a.fondo.arrsegundo, "no");
  }
  s.nucleo->ajustes.fondo.arrsegundo = "si";  // passes through the hidden box unchanged
  panel.Label14Click();
  panel.Button1Click();
  EXPECT_EQ(s.nucleo->ajustes.fondo.arrsegundo, "si");
  // Indices count from 0, so lineas[3] is the fourth line of the file.
  const auto lineas = ini();
  EXPECT_EQ(lineas[3], "si");  // arrsegundo
  EXPECT_EQ(lineas[7], "no");  // estaratento
  EXPECT_EQ(lineas[8], "no");  // rotarfondo
}

TEST_F(Panel, LosAccesosDirectosVanYVuelvenDeLaColumnaNueve) {
  panel.Label14Click();
  campo("txtacceso").setText(QStringLiteral("c:\\juegos\\ajedrez.exe"));
  campo("txtclave").setText(QStringLiteral("ajedrez"));
  QTest::mouseClick(&panel.boton("btnagregar"), Qt::LeftButton);
  EXPECT_EQ(elementos().back(), QStringLiteral("c:\\juegos\\ajedrez.exe [ajedrez"));
  // An accepted entry clears both fields, whereas a refused one leaves the typed text in place.
  EXPECT_TRUE(campo("txtacceso").text().isEmpty());
  EXPECT_TRUE(campo("txtclave").text().isEmpty());
  // The first default goes; the selection decides which.
  panel.listaaccesos().setCurrentRow(0);
  QTest::mouseClick(&panel.boton("btneliminar"), Qt::LeftButton);
  panel.Button1Click();
  // With the libreta entry gone from row 0, the tu web entry moves up into it and the new one
  // follows in row 1.
  const auto filas = grid().filas(kColAtajos);
  ASSERT_EQ(filas.size(), 2u);
  EXPECT_TRUE(filas[0].ends_with(" [tu web"));
  EXPECT_EQ(filas[1], "c:\\juegos\\ajedrez.exe [ajedrez");
  // The end mark comes directly after the last entry, so two entries in rows 0 and 1 put it in row
  // 2.
  EXPECT_EQ(grid().celda(kColAtajos, 2), "FinArchiv");

  panel.Label14Click();
  EXPECT_EQ(elementos().size(), 2);  // filled afresh, nothing carried over
  // "Eliminar selección" with nothing selected removes nothing.
  panel.listaaccesos().clearSelection();
  QTest::mouseClick(&panel.boton("btneliminar"), Qt::LeftButton);
  EXPECT_EQ(elementos().size(), 2);
  // Removing row 0 moves the others up, so repeating it empties a list of any length.
  while (panel.listaaccesos().count() > 0) {
    panel.listaaccesos().setCurrentRow(0);
    QTest::mouseClick(&panel.boton("btneliminar"), Qt::LeftButton);
  }
  panel.close();
  EXPECT_EQ(grid().fin(kColAtajos), 0u);
  const auto lineas = ini();
  // An empty list still writes its end mark, which now stands where the first shortcut would have
  // been.
  EXPECT_EQ(lineas[15], "FinArchiv");  // right after the five wallpaper lines
  EXPECT_EQ(lineas[16], w("[conceptos aprendidos]"));
}

// Each case lacks the target, the key or both. The button must then leave the two default entries
// alone and keep what was typed, so that it can be completed.
TEST_F(Panel, UnAccesoSinClaveOSinDestinoNoSeAgrega) {
  panel.Label14Click();
  struct Caso {
    const char *acceso, *clave;
  } casos[] = {{"/usr/bin/xterm", ""}, {"", "terminal"}, {"", ""}};
  for (const auto& c : casos) {
    campo("txtacceso").setText(QString::fromUtf8(c.acceso));
    campo("txtclave").setText(QString::fromUtf8(c.clave));
    QTest::mouseClick(&panel.boton("btnagregar"), Qt::LeftButton);
    EXPECT_EQ(elementos().size(), 2) << c.acceso << "|" << c.clave;
    EXPECT_EQ(campo("txtacceso").text(), QString::fromUtf8(c.acceso));
    EXPECT_EQ(campo("txtclave").text(), QString::fromUtf8(c.clave));
  }
}

// Follows the switch through three openings. The handler runs when the panel's box changes, not
// because the panel opens: the first opening turns the box on and picks a voice, while the last
// finds it already on and does nothing.
TEST_F(Panel, LaCasillaDeVozEligeLaPrimeraVozOAvisaDeQueNoHayNinguna) {
  // Opening with the switch on runs the box's handler: the first voice again.
  voz1.setChecked(true);
  panel.Label14Click();
  EXPECT_TRUE(casilla("Activarsntesisdevoz").isChecked());
  EXPECT_EQ(voces.elegidas, std::vector<std::string>{"Spanish (Spain)"});
  EXPECT_TRUE(cajas(panel).empty());
  // Unchecking does nothing until the panel closes.
  casilla("Activarsntesisdevoz").setChecked(false);
  EXPECT_TRUE(voz1.isChecked());
  panel.Button1Click();
  EXPECT_FALSE(voz1.isChecked());

  // No voice installed: the message, and the box stays checked.
  voces.instaladas.clear();
  // Cleared so that the later check for no choice speaks of this opening alone and not of the
  // voice picked before.
  voces.elegidas.clear();
  panel.Label14Click();
  casilla("Activarsntesisdevoz").setChecked(true);
  ASSERT_EQ(cajas(panel).size(), 1u);
  EXPECT_EQ(cajas(panel).front()->text(),
            QStringLiteral("Zuk no detecta ningún motor Text-To-Speech (TTS). Puedes encontrar "
                           "los archivos para instalarlo en la página oficial de Zuk. "
                           "https://zuk.example/"));
  EXPECT_TRUE(voces.elegidas.empty());
  EXPECT_TRUE(casilla("Activarsntesisdevoz").isChecked());
  // Closed before the last opening, so that the final check can only find a new message.
  cierraCajas(panel);
  panel.close();
  EXPECT_TRUE(voz1.isChecked());
  // Opening with the box already agreeing runs no handler: no second message.
  panel.Label14Click();
  EXPECT_TRUE(cajas(panel).empty());
}

TEST_F(Panel, ElBotonIRecuerdaDondeEstanLasVoces) {
  panel.Label14Click();
  QTest::mouseClick(&panel.boton("Button14"), Qt::LeftButton);
  ASSERT_EQ(cajas(panel).size(), 1u);
  // The message is compared to the letter, so a change to the panel's wording has to be made here
  // too. Its last part is the page that the fixture passed to the panel.
  EXPECT_EQ(cajas(panel).front()->text(),
            QStringLiteral("Recureda que para esuchar la voz en español necesitas tener "
                           "instalados los archivos correspondientes al motor Text-To-Speech "
                           "(TTS) que encontrarás en la página oficial de Zuk. "
                           "https://zuk.example/"));
  EXPECT_EQ(cajas(panel).front()->icon(), QMessageBox::Information);
}

TEST_F(Panel, ElPortapapelesSeActivaAlMomentoYNoSeGuarda) {
  panel.Label14Click();
  casilla("Entradaporportapapeles1").setChecked(true);
  // Unlike the voice switch, which reaches the main window on closing, this one changes the
  // options the moment it is clicked, both on and off.
  EXPECT_TRUE(s.nucleo->opciones.Entradaporportapapeles1);
  panel.Button1Click();
  panel.Label14Click();
  EXPECT_TRUE(casilla("Entradaporportapapeles1").isChecked());  // kept for the run
  casilla("Entradaporportapapeles1").setChecked(false);
  EXPECT_FALSE(s.nucleo->opciones.Entradaporportapapeles1);
  panel.Button1Click();
  EXPECT_EQ(ini().size(), 26u);  // the fresh file's lines: no line for the switch
}

// Run here offscreen and by the Wayland tests on a real compositor: natively the switch
// cannot work, and the panel says so beside it; anywhere else it is there as always.
TEST_F(Panel, ConWaylandElPortapapelesDiceQueNoPuedeFuncionar) {
  const bool wayland = QGuiApplication::platformName().startsWith(QStringLiteral("wayland"));
  panel.Label14Click();
  // findChild gives null when the label was never created, which is the expected result away from
  // Wayland.
  const auto* nota = panel.findChild<QLabel*>(QStringLiteral("lblsinportapapeles"));
  ASSERT_EQ(nota != nullptr, wayland) << QGuiApplication::platformName().toStdString();
  EXPECT_EQ(casilla("Entradaporportapapeles1").isEnabled(), !wayland);
  if (nota) {
    EXPECT_TRUE(nota->isVisible());
    EXPECT_TRUE(nota->text().startsWith(QStringLiteral("No funciona con Wayland")))
        << nota->text().toStdString();
  }
}

TEST_F(Panel, BuscarPoneLaRutaElegidaYCancelarNoCambiaNada) {
  prueba::DirectorioTemporal d;
  const std::string imagen = d.fichero("playa.png");
  escribeFichero(imagen, "png");
  panel.Label14Click();
  QTest::mouseClick(&panel.boton("btnbuscafondo3"), Qt::LeftButton);
  // The same dialog serves both search buttons pressed in this test, so the reference stays good
  // from one opening to the next. The button pressed last decides which field receives the path.
  QFileDialog& dlg = panel.dlgbuscar();
  ASSERT_TRUE(dlg.isVisible());
  EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Buscar"));
  // Both forms mean that nothing is filtered: an empty list, or the single entry that matches all
  // files.
  EXPECT_TRUE(dlg.nameFilters().isEmpty() || dlg.nameFilters() == QStringList{"All Files (*)"});
  dlg.reject();
  EXPECT_EQ(campo("fondo3").text(), QStringLiteral("-"));

  QTest::mouseClick(&panel.boton("btnbuscafondo3"), Qt::LeftButton);
  dlg.setDirectory(QString::fromStdString(d.str()));
  dlg.selectFile(QString::fromStdString(imagen));
  // The call is virtual, so going through the base class still runs the file dialog's own accept
  // and its signals.
  static_cast<QDialog&>(dlg).accept();  // protected in QFileDialog
  EXPECT_EQ(campo("fondo3").text(), QString::fromStdString(imagen));
  // The field beside it still holds its old text, which shows that the path went to the row of the
  // button pressed.
  EXPECT_EQ(campo("fondo2").text(), QStringLiteral("-"));

  QTest::mouseClick(&panel.boton("btnbuscaacceso"), Qt::LeftButton);
  dlg.selectFile(QString::fromStdString(imagen));
  static_cast<QDialog&>(dlg).accept();  // protected in QFileDialog
  EXPECT_EQ(campo("txtacceso").text(), QString::fromStdString(imagen));
}

TEST_F(Panel, RotarAhoraRotaEnElMomento) {
  panel.Label14Click();
  QTest::mouseClick(&panel.boton("btnrotar"), Qt::LeftButton);
  QTest::mouseClick(&panel.boton("btnrotar"), Qt::LeftButton);
  // Two clicks give two calls while the panel is still open, so the rotation hangs on the click
  // and not on storing the fields.
  EXPECT_EQ(rotaciones, 2);
}

TEST_F(Panel, CadaGrupoYCadaControlConSuNombre) {
  const char* grupos[] = {
      "Correo",       "Síntesis de Voz",    "Nombres",
      "Portapapeles", "Rotación de fondos", "Lista de accesos directos y webs favoritas"};
  QStringList titulos;
  // The titles are gathered first and then searched, so the order of the groups does not matter
  // and an additional group would not fail the test.
  for (auto* g : panel.findChildren<QGroupBox*>()) titulos << g->title();
  for (const char* g : grupos) EXPECT_TRUE(titulos.contains(QString::fromUtf8(g))) << g;
  for (const char* n : {"txtpop", "txtnombreus", "txtpass", "txtnombrezuk", "txtnombre", "fondo1",
                        "fondo5", "txtacceso", "txtclave"}) {
    EXPECT_NE(panel.findChild<QLineEdit*>(n), nullptr) << n;
  }
  const std::pair<const char*, const char*> casillas[] = {
      {"chkestaratento", "Permanecer atento"},
      {"Activarsntesisdevoz", "Activar voz"},
      {"Entradaporportapapeles1", "Activar E/S"},
      {"chkrotarfondo", "Rotar en el arranque"}};
  for (const auto& [n, t] : casillas) EXPECT_EQ(casilla(n).text(), QString::fromUtf8(t)) << n;
  EXPECT_EQ(panel.boton("Button1").text(), QStringLiteral("Aceptar"));
  EXPECT_TRUE(panel.boton("Button1").font().bold());
  EXPECT_EQ(panel.boton("Button14").text(), QStringLiteral("i"));
  // Five wallpaper fields and the shortcut's target make 5 + 1 = 6 search buttons.
  int buscar = 0;
  for (auto* b : panel.findChildren<QPushButton*>())
    buscar += b->text() == QStringLiteral("Buscar");
  EXPECT_EQ(buscar, 6);
}

// Kept under the build tree (capturas/) for anyone to look at.
TEST_F(Panel, SeDibujaEntero) {
  panel.Label14Click();
  QApplication::processEvents();
  const QImage imagen = panel.grab().toImage();
  QSet<QRgb> colores;
  // Sampling each third pixel both ways reads about one in nine, which is plenty for counting
  // colours; a blank panel would yield just one.
  for (int y = 0; y < imagen.height(); y += 3) {
    for (int x = 0; x < imagen.width(); x += 3) colores.insert(imagen.pixel(x, y));
  }
  EXPECT_GT(colores.size(), 4);
  // Every control lies inside the fixed-size panel.
  for (auto* hijo : panel.findChildren<QWidget*>()) {
    // Windows of their own, such as dialogs, are not placed inside the panel, and hidden controls
    // are not drawn, so neither is measured.
    if (hijo->isWindow() || !hijo->isVisible()) continue;
    // A control inside a group box is positioned relative to that box, so its corner is mapped to
    // the panel's coordinates before comparing.
    const QRect r(hijo->mapTo(&panel, QPoint(0, 0)), hijo->size());
    EXPECT_TRUE(panel.rect().contains(r)) << hijo->objectName().toStdString();
  }
  // Saving an image does not create missing folders, so the directory is made first.
  QDir().mkpath(QStringLiteral(ZUK_CAPTURAS));
  EXPECT_TRUE(imagen.save(QStringLiteral(ZUK_CAPTURAS "/configuracion.png")));
}

}  // namespace
}  // namespace zuk
