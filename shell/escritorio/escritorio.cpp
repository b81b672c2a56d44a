// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/escritorio/escritorio.h"

#include <QCoreApplication>
#include <QFile>
#include <QPointer>

#include "dialogue/ficheros_conversacion.h"
#include "engine/cp1252.h"
#include "resources/frases.h"
#include "shell/escritorio/gestor_ventanas.h"
#include "shell/fondo/cambiafondo.h"
#include "shell/ventanas/texto_qt.h"

namespace zuk {
namespace {

constexpr int kTecleo = 30;          // tmrescribe
constexpr int kPrimeraCara = 15000;  // timercaras, first interval
constexpr int kCuentaSalida = 1000;  // tuno
constexpr int kPortapapeles = 500;   // TPorta
constexpr int kCorreo = 60000;       // correo
constexpr int kInformacion = 200;    // timscrll
// The main window's column of hot spots, Label9 down to Label18.
constexpr QRect kColumnaZonas(384, 144, 116, 157);

// A transcript line as a screen reader should say it: "Vexo: ..." rather than "Vexo > ...".
QString paraLeer(const std::string& linea) {
  QString texto = aQString(linea);
  const qsizetype flecha = texto.indexOf(QLatin1String(" > "));
  if (flecha > 0) texto.replace(flecha, 3, QStringLiteral(": "));
  return texto;
}

QTimer* temporizador(QWidget* ventana, const char* nombre, int intervalo) {
  auto* t = new QTimer(ventana);
  t->setObjectName(QString::fromLatin1(nombre));
  t->setInterval(intervalo);
  return t;
}

}  // namespace

Escritorio::Escritorio(const std::string& dirdatos, Aleatorio& aleatorio,
                       ConfiguracionServicios servicios)
    : servicios_(servicios),
      lematizador_(std::string(kDirectorioHunspell), localeDelUsuario(),
                   LematizadorHunspell::Espera::nunca),
      sistema_(form1_, inf_),
      pantalla_(form1_, salida_),
      transporte_(sistema_),
      nucleo_(dirdatos, {sistema_, pantalla_}, aleatorio, std::move(servicios),
              {sistema_, transporte_}),
      sesion_(nucleo_),
      conversacion_(nucleo_, sesion_),
      dialogos_(&form1_, QFile::decodeName(dirdatos.c_str())),
      fondo_(escritorioActual(), QFile::decodeName(dirdatos.c_str())),
      minimizado_({entrada_, form1_,
                   [this](std::string_view plano) { nucleo_.salida.ponPlano(plano); },
                   [this] { refrescaEstadisticas(); }}),
      bandeja_({[this] { abreEnlace(desdeUtf8(servicios_.paginaProducto)); },
                [this] {
                  form1_.close();
                  tira_.close();
                }}),
      tmrescribe_(temporizador(&form1_, "tmrescribe", kTecleo)),
      timercaras_(temporizador(&form1_, "timercaras", kPrimeraCara)),
      tuno_(temporizador(&form1_, "tuno", kCuentaSalida)),
      TPorta_(temporizador(&form1_, "TPorta", kPortapapeles)),
      correo_(temporizador(&form1_, "correo", kCorreo)),
      timscrll_(temporizador(&form1_, "timscrll", kInformacion)) {
  // Parsed while the rest of the windows are built and the knowledge loads.
  nucleo_.motor.anticipaPatrones();
  nucleo_.ponLematizador(&lematizador_);
  // The exit order arrives in the middle of a dispatch: the window closes once it ends.
  sistema_.conecta([this] { QTimer::singleShot(0, &form1_, [this] { form1_.close(); }); });
  sistema_.alAvisar([this](std::string_view aviso) { conversacion_.anota(aviso); });
  pantalla_.alRefrescar([this] { refrescaEstadisticas(); });
  conectaVentana();
  conectaZonas();
  conectaTemporizadores();
  conectaSegundoPlano();
  // The panel is built with the main window: built on its first opening, it left a
  // desktop without a window manager giving the keyboard to no window, now and then.
  config();
}

Test& Escritorio::estadisticas() {
  if (!est_) {
    est_ = std::make_unique<Test>(nucleo_.conocimiento,
                                  QString::fromStdString(servicios_.paginaAutor));
    QObject::connect(est_.get(), &Test::abre, &form1_,
                     [this](const QString& destino) { abreEnlace(desdeQString(destino)); });
    QObject::connect(est_.get(), &Test::enviaDatos, &form1_,
                     [this] { nucleo_.envio.Label20Click(); });
  }
  return *est_;
}

// A window not built yet shows its figures fresh when it is first shown.
void Escritorio::refrescaEstadisticas() {
  if (est_) est_->estadistica();
}

Tfrmacerca& Escritorio::acerca() {
  if (!acerca_) {
    acerca_ = std::make_unique<Tfrmacerca>(QString::fromStdString(servicios_.contacto));
    QObject::connect(acerca_.get(), &Tfrmacerca::abre, &form1_,
                     [this](const QString& destino) { abreEnlace(desdeQString(destino)); });
  }
  return *acerca_;
}

Tfrmayuda& Escritorio::ayuda() {
  if (!ayuda_) ayuda_ = std::make_unique<Tfrmayuda>();
  return *ayuda_;
}

Tfrmconfig& Escritorio::config() {
  if (!config_) {
    config_ = std::make_unique<Tfrmconfig>(Tfrmconfig::Enlaces{
        nucleo_.ajustes, nucleo_.conocimiento.datafrase2(), nucleo_.opciones, sistema_,
        form1_.Activarsntesisdevoz1(), form1_, QString::fromStdString(servicios_.paginaAutor),
        [this] { cambiafondo(); },
        [this] {
          nucleo_.conocimiento.guardaClavePop();
          muestraNombrebot();
        }});
  }
  return *config_;
}

void Escritorio::abreEnlace(std::string_view direccion) {
  const auto r = sistema_.abreDireccion(direccion);
  if (!r.abierto) sistema_.error(frase(Frase::noSeAbre, {direccion, r.motivo}));
}

void Escritorio::conectaVentana() {
  form1_.alEntrar(
      [this](const QString& linea) { conversacion_.txtentradaKeyPress(lineaDesdeQString(linea)); });
  form1_.alCerrar([this] {
    sesion_.cierra();
    bandeja_.retira();
    QCoreApplication::quit();
  });
  // Each reply, whole, to the screen reader of whichever window is up.
  conversacion_.escrituras().suscribe([this](const std::string& linea) {
    AvisoLector& aviso = entrada_.isVisible() ? entrada_.aviso() : form1_.aviso();
    aviso.anuncia(paraLeer(linea));
  });
  QObject::connect(&form1_.Activarsntesisdevoz1(), &QCheckBox::toggled, &form1_,
                   [this](bool activa) { nucleo_.opciones.Activarsntesisdevoz1 = activa; });
}

void Escritorio::conectaZonas() {
  const auto paginaAutor = [this] { abreEnlace(desdeUtf8(servicios_.paginaAutor)); };
  form1_.zona(Zona::Label9).alPulsar([this] { form1_.close(); });
  form1_.zona(Zona::Label10).alPulsar([this] { Label10Click(); });
  form1_.zona(Zona::Label15).alPulsar([this] {
    ayuda().Label15Click();
    apartaAyuda();
  });
  form1_.zona(Zona::Label18).alPulsar([this] { acerca().Label18Click(); });
  form1_.zona(Zona::Label13).alPulsar([this] { Label13Click(); });
  form1_.zona(Zona::Label16).alPulsar([this] { Label16Click(); });
  form1_.zona(Zona::Label1).alPulsar(paginaAutor);
  form1_.zona(Zona::Label12).alPulsar(paginaAutor);
  form1_.zona(Zona::lblnueva).alPulsar([this] { nucleo_.aviso.lblnuevaClick(); });
  form1_.zona(Zona::Label14).alPulsar([this] { config().Label14Click(); });
  form1_.zona(Zona::Label17).alPulsar([this] { minimizado_.Label17Click(); });
}

void Escritorio::conectaSegundoPlano() {
  entrada_.alEntrar([this](const QString& linea) {
    nucleo_.despachador.txtentradaminKeyPress(desdeQString(linea));
  });
  entrada_.alAcerca([this] { acerca().Label18Click(); });
  sistema_.alIndicarCorreo([this](bool conCorreo) { entrada_.muestraCorreo(conCorreo); });
}

void Escritorio::cambiafondo() {
  zuk::cambiafondo(nucleo_.conocimiento.datafrase2(), nucleo_.aleatorio,
                   [this](std::string_view fila) { fondo_.ponFondo(fila); });
}

void Escritorio::conectaTemporizadores() {
  QObject::connect(tmrescribe_, &QTimer::timeout, &form1_, [this] { tmrescribeTimer(); });
  QObject::connect(timercaras_, &QTimer::timeout, &form1_, [this] { timercarasTimer(); });
  QObject::connect(tuno_, &QTimer::timeout, &form1_, [this] { nucleo_.salida.tunoTimer(); });
  QObject::connect(TPorta_, &QTimer::timeout, &form1_,
                   [this] { nucleo_.despachador.TPortaTimer(); });
  QObject::connect(correo_, &QTimer::timeout, &form1_, [this] { conversacion_.correoTimer(); });
  QObject::connect(timscrll_, &QTimer::timeout, &form1_, [this] { nucleo_.aviso.timscrllTimer(); });
}

void Escritorio::arranca(TSplashForm* presentacion, Arranque como,
                         const std::function<void()>& alCargar) {
  QPointer<TSplashForm> splash(presentacion);
  if (splash) {
    tira_.muestraSobre(*splash);
    QObject::connect(&tira_, &TForm2::terminada, splash, &QWidget::close);
  }
  sesion_.arranca([this](int avance) { tira_.avanza(avance); });
  muestraNombrebot();
  if (como.primeraVez) {
    conversacion_.anota("Es la primera vez: guardo tus datos y lo que aprenda en " +
                        desdeUtf8(nucleo_.dirdatos) + ".");
  }
  if (!lematizador_.disponible()) {
    conversacion_.anota(frase(Frase::sinMorfologia, {desdeUtf8(kDirectorioHunspell)}));
  }
  form1_.banner().hide();
  tira_.hide();
  // "Rotar en el arranque" does what it says: one rotation once the knowledge is in.
  if (nucleo_.ajustes.fondo.rotarfondo == "si") cambiafondo();
  form1_.Activarsntesisdevoz1().setChecked(nucleo_.opciones.Activarsntesisdevoz1);
  for (QTimer* t : {tmrescribe_, timercaras_, tuno_, TPorta_, correo_, timscrll_}) t->start();
  if (alCargar) alCargar();
  bandeja_.muestra();
  form1_.show();
  if (como.motor) muestraMotor();
  // The keyboard to the main window once the splash has gone: without a window manager
  // nothing else gives it back, and how soon the splash goes depends on the machine.
  if (splash) splash->close();
  form1_.activateWindow();
  lematizador_.empiezaCarga();
}

void Escritorio::muestraMotor() {
  motor_ = std::make_unique<VentanaMotor>(nucleo_);
  QObject::connect(motor_.get(), &VentanaMotor::error, &form1_,
                   [this](const QString& mensaje) { sistema_.error(desdeQString(mensaje)); });
  motor_->show();
}

void Escritorio::tmrescribeTimer() {
  const auto c = nucleo_.transcripcion.tmrescribeTimer();
  if (c) form1_.salidareal().escribeCaracter(*c);
}

void Escritorio::timercarasTimer() {
  timercaras_->setInterval(nucleo_.salida.timercarasTimer(nucleo_.aleatorio));
}

void Escritorio::muestraNombrebot() {
  form1_.ponNombrebot(aQString(conversacion_.nombres().nombrebot));
}

// With no window manager a click on the main window does not bring it forward: the
// help window is kept off the column of hot spots ("Salir" and the others) instead.
void Escritorio::apartaAyuda() {
  if (!ayuda_ || !ayuda_->isVisible() || hayGestorDeVentanas()) return;
  QRect columna(kColumnaZonas.topLeft() + form1_.pos(), kColumnaZonas.size());
  ayuda_->apartaDe(columna);
}

void Escritorio::Label10Click() {
  inf_.show();
  estadisticas().muestra();
}

void Escritorio::Label13Click() {
  dialogos_.Label13Click([this](const QString& ruta) {
    const std::string error = guardaConversacion(QFile::encodeName(ruta).toStdString(),
                                                 conversacion_.transcripcion().lineas());
    if (!error.empty()) sistema_.error(error);
  });
}

void Escritorio::Label16Click() {
  dialogos_.Label16Click([this](const QString& ruta) {
    const QString error = ayuda().abreCharla(ruta);
    if (!error.isEmpty()) sistema_.error(desdeQString(error));
    apartaAyuda();
  });
}

}  // namespace zuk
