// SPDX-License-Identifier: GPL-3.0-or-later
// The background parts on a real X server (a private Xvfb): the clipboard read and
// written by real clipboard clients, the tray icon in a real tray host (trayer) and
// without one, and the main window's hot spots that lead to them.
#include "tests/apoyo/x11.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QProcess>
#include <QSystemTrayIcon>
#include <QTest>
#include <cstdlib>
#include <filesystem>
#include <set>

#include "engine/codificador.h"
#include "engine/cp1252.h"
#include "engine/lineas.h"
#include "engine/normaliza.h"
#include "resources/recursos.h"
#include "shell/escritorio/escritorio.h"
#include "shell/escritorio/fuentes.h"
#include "shell/segundo_plano/bandeja.h"
#include "tests/apoyo/directorio_temporal.h"

namespace zuk {
namespace {

prueba::PantallaVirtual* pantalla = nullptr;

// Runs the event loop until the condition holds, at most ten seconds.
template <typename F>
bool hasta(F condicion, int ms = 10000) {
  QDeadlineTimer plazo(ms);
  while (!condicion()) {
    if (plazo.hasExpired()) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    QTest::qWait(20);
  }
  return true;
}

// A clipboard client run to its end without stopping the event loop, which must stay
// free to answer it when this program owns the clipboard.
QString cliente(const QStringList& orden, const QByteArray& entrada = {}) {
  QProcess p;
  p.start(orden.front(), orden.mid(1));
  if (!p.waitForStarted(5000)) return QStringLiteral("<no arrancó>");
  if (!entrada.isNull()) {
    p.write(entrada);
    p.closeWriteChannel();
  }
  hasta([&] { return p.state() == QProcess::NotRunning; });
  return QString::fromUtf8(p.readAllStandardOutput());
}

// The whole screen as its user sees it, kept under the build tree (capturas/) for
// anyone to look at.
void captura(const char* nombre) {
  QDir().mkpath(QStringLiteral(ZUK_CAPTURAS));
  cliente({"import", "-window", "root", QStringLiteral(ZUK_CAPTURAS "/%1.png").arg(nombre)});
  EXPECT_TRUE(QFileInfo::exists(QStringLiteral(ZUK_CAPTURAS "/%1.png").arg(nombre))) << nombre;
}

class EscritorioX11 : public testing::Test {
 protected:
  EscritorioX11() {
    escribeFichero(dir.fichero("bot.qzml"), recursos::patrones());
    e = std::make_unique<Escritorio>(dir.str(), aleatorio, ConfiguracionServicios{});
    e->arranca(nullptr, {});
  }
  std::size_t veces(const std::string& linea) const {
    const auto& l = e->conversacion().transcripcion().lineas();
    return static_cast<std::size_t>(std::count(l.begin(), l.end(), linea));
  }

  prueba::DirectorioTemporal dir;
  Aleatorio aleatorio{3};
  std::unique_ptr<Escritorio> e;
};

TEST_F(EscritorioX11, ElPortapapelesDeVerdadLlegaUnaVezYVuelveLaRespuestaSinNombre) {
  struct Cliente {
    QStringList pone, lee;
    QString texto;
    std::string eco;  // the echoed line, Windows-1252
  } clientes[] = {
      {{"xclip", "-selection", "clipboard", "-i"},
       {"xclip", "-o", "-selection", "clipboard"},
       QStringLiteral("¿Qué tal estás, Vexo?"),
       "Usuario > \xBFque tal estas, vexo?"},
      {{"xsel", "--clipboard", "--input"},
       {"xsel", "--clipboard", "--output"},
       QStringLiteral("Hola Vexo"),
       "Usuario > hola vexo"},
  };
  // The switch is off: nothing is taken.
  cliente(clientes[1].pone, QByteArrayLiteral("nada de esto"));
  QTest::qWait(1200);
  EXPECT_EQ(veces("Usuario > nada de esto"), 0u);

  e->config().casilla("Entradaporportapapeles1").setChecked(true);
  for (const auto& c : clientes) {
    SCOPED_TRACE(c.pone.front().toStdString());
    const std::size_t antes = e->conversacion().transcripcion().lineas().size();
    cliente(c.pone, c.texto.toUtf8());
    ASSERT_TRUE(hasta([&] { return veces(c.eco) == 1; }));
    QTest::qWait(1600);  // three more ticks of TPorta: the text is not taken again
    EXPECT_EQ(veces(c.eco), 1u);

    const auto& lineas = e->conversacion().transcripcion().lineas();
    std::string respuesta;
    for (std::size_t i = antes; i < lineas.size(); ++i) {
      if (lineas[i].starts_with("Vexo > ")) respuesta = lineas[i].substr(7);
    }
    ASSERT_FALSE(respuesta.empty());
    EXPECT_EQ(respuesta, normaliza(respuesta));
    EXPECT_EQ(cliente(c.lee).toStdString(), aUtf8(respuesta));
  }
}

TEST_F(EscritorioX11, SinBandejaTodoLoDemasFuncionaYLosHotSpotsLlevanAlPanelYAlSegundoPlano) {
  EXPECT_FALSE(QSystemTrayIcon::isSystemTrayAvailable());
  TForm1& f = e->form1();
  ASSERT_TRUE(hasta([&] { return f.isVisible(); }));

  QTest::mouseClick(&f.zona(Zona::Label14), Qt::LeftButton);
  EXPECT_TRUE(e->config().isVisible());
  EXPECT_FALSE(f.isVisible());
  QTest::qWait(300);
  captura("x11-panel");
  e->config().campo("txtnombre").setText(QStringLiteral("Lucía"));
  e->config().close();
  EXPECT_TRUE(f.isVisible());
  EXPECT_EQ(e->conversacion().nombres().nombreusuario,
            "Luc\xED"
            "a");

  QTest::mouseClick(&f.zona(Zona::Label17), Qt::LeftButton);
  Tfrmentrada& barra = e->entrada();
  ASSERT_TRUE(hasta([&] { return barra.isVisible() && !f.isVisible(); }));
  EXPECT_EQ(barra.geometry(), QRect(0, -1, 591, 17));
  const QString id = QString::number(barra.winId());
  const QString estado = cliente({"xprop", "-id", id, "_NET_WM_STATE"});
  EXPECT_TRUE(estado.contains(QStringLiteral("_NET_WM_STATE_SKIP_TASKBAR")))
      << estado.toStdString();
  EXPECT_TRUE(estado.contains(QStringLiteral("_NET_WM_STATE_ABOVE"))) << estado.toStdString();

  QTest::keyClicks(&barra.txtentradamin(), QStringLiteral("hola"));
  QTest::keyClick(&barra.txtentradamin(), Qt::Key_Return);
  EXPECT_EQ(veces("Luc\xED"
                  "a > hola"),
            1u);
  ASSERT_TRUE(hasta([&] { return e->salida().isVisible(); }));
  EXPECT_TRUE(e->salida().txtsalidamin().toPlainText().startsWith(QStringLiteral("Vexo > ")));
  captura("x11-segundo-plano");
  // tuno hides it again within a few seconds.
  EXPECT_TRUE(hasta([&] { return !e->salida().isVisible(); }, 8000));

  QTest::mouseClick(&barra.restaurar(), Qt::LeftButton);
  EXPECT_TRUE(hasta([&] { return f.isVisible() && !barra.isVisible(); }));
}

TEST_F(EscritorioX11, LaVozElegidaEnElPanelVuelveEnElSiguienteArranque) {
  EXPECT_FALSE(e->form1().Activarsntesisdevoz1().isChecked());  // a fresh zuk.ini: "nohabla"
  e->config().Label14Click();
  e->config().casilla("Activarsntesisdevoz").setChecked(true);
  // espeak-ng has Spanish voices: no message, the first voice selected.
  EXPECT_TRUE(e->config().findChildren<QMessageBox*>().isEmpty());
  e->config().Button1Click();
  EXPECT_TRUE(e->form1().Activarsntesisdevoz1().isChecked());
  EXPECT_TRUE(e->nucleo().opciones.Activarsntesisdevoz1);
  // Spoken; on a machine without sound, silently and without a word on standard error
  // from the sound layers.
  testing::internal::CaptureStderr();
  e->conversacion().txtentradaKeyPress("hola");
  QTest::qWait(500);
  const std::string quejas = testing::internal::GetCapturedStderr();
  EXPECT_EQ(quejas.find("ALSA"), std::string::npos) << quejas;
  EXPECT_EQ(quejas.find("espeak"), std::string::npos) << quejas;
  e->form1().close();
  e.reset();

  const auto ini = partirLineas(*leeFichero(dir.fichero("zuk.ini")));
  ASSERT_GE(ini.size(), 10u);
  EXPECT_EQ(decodifica(ini[9]), "habla");
  e = std::make_unique<Escritorio>(dir.str(), aleatorio, ConfiguracionServicios{});
  e->arranca(nullptr, {});
  EXPECT_TRUE(e->form1().Activarsntesisdevoz1().isChecked());
}

// "Rotar en el arranque" rotates once at start-up; "Rotar ahora" whenever pressed.
TEST_F(EscritorioX11, RotarEnElArranqueYRotarAhoraLlamanAlEscritorio) {
  namespace fs = std::filesystem;
  fs::create_directory(dir.ruta() / "bin");
  const std::string registro = dir.fichero("gsettings.txt");
  const auto guion = dir.ruta() / "bin" / "gsettings";
  escribeFichero(guion.string(), "#!/bin/sh\necho \"$3\" >> \"$ZUK_REGISTRO\"\n");
  fs::permissions(guion, fs::perms::owner_all);
  escribeFichero(dir.fichero("cielo.png"), "png");
  const QByteArray path = qgetenv("PATH");
  qputenv("PATH", QByteArray::fromStdString((dir.ruta() / "bin").string()) + ":" + path);
  qputenv("ZUK_REGISTRO", QByteArray::fromStdString(registro));
  qputenv("XDG_CURRENT_DESKTOP", "GNOME");
  const auto lineas = [&] {
    const auto f = leeFichero(registro);
    return f ? partirLineas(*f).size() : 0u;
  };

  e.reset();  // the desktop is read at start
  e = std::make_unique<Escritorio>(dir.str(), aleatorio, ConfiguracionServicios{});
  e->arranca(nullptr, {});

  e->config().Label14Click();
  for (int i = 1; i <= 5; ++i) {
    e->config().campo(("fondo" + std::to_string(i)).c_str()).setText(QStringLiteral("cielo.png"));
  }
  // "Rotar ahora" takes the rows as they stand: the edits reach them on closing.
  QTest::mouseClick(&e->config().boton("btnrotar"), Qt::LeftButton);
  e->config().casilla("chkrotarfondo").setChecked(true);
  e->config().Button1Click();
  e->config().Label14Click();
  QTest::mouseClick(&e->config().boton("btnrotar"), Qt::LeftButton);
  EXPECT_TRUE(hasta([&] { return lineas() == 2; }));  // picture-uri and picture-uri-dark
  e->config().Button1Click();
  e->form1().close();
  e.reset();

  e = std::make_unique<Escritorio>(dir.str(), aleatorio, ConfiguracionServicios{});
  e->arranca(nullptr, {});
  EXPECT_TRUE(hasta([&] { return lineas() == 4; }));
  const auto registrado = partirLineas(*leeFichero(registro));
  EXPECT_EQ((std::set<std::string>{registrado[2], registrado[3]}),
            (std::set<std::string>{"picture-uri", "picture-uri-dark"}));
  qputenv("PATH", path);
  qunsetenv("XDG_CURRENT_DESKTOP");
}

TEST(BandejaX11, SinAnfitrionNoSeQuejaYCuandoLlegaUnoElIconoEntraConSuMenu) {
  int web = 0, salir = 0;
  testing::internal::CaptureStderr();
  Bandeja bandeja({[&] { ++web; }, [&] { ++salir; }});
  bandeja.muestra();
  QTest::qWait(300);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  EXPECT_FALSE(QSystemTrayIcon::isSystemTrayAvailable());

  prueba::Programa trayer({"trayer", "--edge", "bottom", "--align", "right", "--widthtype", "pixel",
                           "--width", "200", "--heighttype", "pixel", "--height", "30"},
                          *pantalla);
  ASSERT_TRUE(hasta([&] {
    return QSystemTrayIcon::isSystemTrayAvailable() && bandeja.tray().geometry().width() > 0;
  }));
  EXPECT_EQ(bandeja.tray().toolTip(), QStringLiteral("Zuk 2001 (Activo)"));
  QTest::qWait(300);
  captura("x11-bandeja");
  const QPoint icono = bandeja.tray().geometry().center();
  const auto xdotool = [&](QStringList args) { cliente(QStringList{"xdotool"} + args); };

  // A double click does nothing.
  xdotool({"mousemove", QString::number(icono.x()), QString::number(icono.y()), "click", "--repeat",
           "2", "--delay", "80", "1"});
  QTest::qWait(400);
  EXPECT_EQ(web + salir, 0);

  QMenu& menu = bandeja.poptray();
  QStringList entradas;
  for (QAction* a : menu.actions()) entradas << a->text();
  ASSERT_EQ(entradas, (QStringList{"Ir a la web de Zuk", "Salir"}));
  for (int i : {0, 1}) {
    // The host may still be placing the icon: a click that opened nothing is repeated.
    bool abierto = false;
    for (int intento = 0; intento < 4 && !abierto; ++intento) {
      const QPoint c = bandeja.tray().geometry().center();
      xdotool({"mousemove", QString::number(c.x()), QString::number(c.y()), "click", "3"});
      abierto = hasta([&] { return menu.isVisible(); }, 2500);
    }
    ASSERT_TRUE(abierto) << i;
    const QPoint sitio = menu.mapToGlobal(menu.actionGeometry(menu.actions()[i]).center());
    xdotool({"mousemove", QString::number(sitio.x()), QString::number(sitio.y()), "click", "1"});
    ASSERT_TRUE(hasta([&] { return web + salir == i + 1; })) << i;
  }
  EXPECT_EQ(web, 1);
  EXPECT_EQ(salir, 1);
}

// The window manager this starts stays for the rest of the run: what runs after it in
// the same process runs under openbox.
TEST_F(EscritorioX11, BajoOpenboxLaBarraVuelveEncimaDeUnaVentanaQueSeSubioEnCadaTick) {
  TForm1& f = e->form1();
  ASSERT_TRUE(hasta([&] { return f.isVisible(); }));
  ASSERT_TRUE(pantalla->arrancaGestor(std::to_string(f.winId())));
  Tfrmentrada& barra = e->entrada();
  QTest::mouseClick(&f.zona(Zona::Label17), Qt::LeftButton);
  ASSERT_TRUE(hasta([&] { return barra.isVisible(); }));
  // The bar takes the keyboard, and is raised for it, before the other window comes.
  ASSERT_TRUE(hasta([&] { return barra.isActiveWindow(); }));

  // Bottom to top, as the window manager stacks the windows it manages.
  const auto encima = [&](const QWidget& arriba, const QWidget& abajo) {
    const QString pila = cliente({"xprop", "-root", "_NET_CLIENT_LIST_STACKING"});
    const auto sitio = [&](const QWidget& w) {
      return pila.indexOf(QStringLiteral("0x%1").arg(w.winId(), 0, 16));
    };
    return sitio(abajo) >= 0 && sitio(arriba) > sitio(abajo);
  };
  QWidget intrusa(nullptr, Qt::WindowStaysOnTopHint);
  intrusa.setWindowTitle(QStringLiteral("intrusa"));
  intrusa.setGeometry(0, 0, 400, 120);
  intrusa.show();
  intrusa.raise();
  ASSERT_TRUE(hasta([&] { return encima(intrusa, barra); }));
  const QString estado = cliente({"xprop", "-id", QString::number(barra.winId()), "_NET_WM_STATE"});
  EXPECT_TRUE(estado.contains(QStringLiteral("_NET_WM_STATE_SKIP_TASKBAR")))
      << estado.toStdString();

  ASSERT_TRUE(barra.Timer1().isActive());
  barra.Timer1Timer();
  EXPECT_TRUE(hasta([&] { return encima(barra, intrusa); }));
  EXPECT_EQ(barra.geometry(), QRect(0, -1, 591, 17));
}

}  // namespace
}  // namespace zuk

// One private X server and session bus per run of this program, up before the
// application.
int main(int argc, char** argv) {
  zuk::prueba::PantallaVirtual pantalla;
  if (!pantalla.lista()) {
    std::fprintf(stderr, "Xvfb did not start\n");
    return 1;
  }
  zuk::pantalla = &pantalla;
  setenv("DISPLAY", pantalla.display().c_str(), 1);
  setenv("DBUS_SESSION_BUS_ADDRESS", pantalla.bus().c_str(), 1);
  setenv("QT_QPA_PLATFORM", "xcb", 1);
  unsetenv("WAYLAND_DISPLAY");
  QApplication app(argc, argv);
  zuk::preparaFuentes();
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
