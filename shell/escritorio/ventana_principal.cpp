// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/escritorio/ventana_principal.h"

#include <QCloseEvent>
#include <QEvent>
#include <QScrollBar>
#include <utility>

#include "shell/arte/arte.h"
#include "shell/escritorio/fuentes.h"
#include "shell/escritorio/piel.h"

namespace zuk {
namespace {

constexpr QSize kTamano = kTamanoPrincipal;
constexpr QPoint kLugar(177, 114);
constexpr QRect kLugarCara(0, 0, 217, 185);
const QColor kColorPantalla(1, 155, 214);
// The blank name plate the skin leaves on its top band, and the plate's ink.
constexpr QRect kPlacaNombre(244, 25, 146, 22);
const QColor kTintaPlaca(0x2c, 0x3e, 0x6b);
constexpr int kLetraPlaca = 17;  // pixels: capitals about 12 tall, as drawn on the skin
constexpr int kLetraPlacaMinima = 10;

constexpr std::array kNombresCaras{"cara1",      "cara2",      "cara3", "cara4",
                                   "carapalmeo", "caraenfado", "xd"};

struct Boton {
  const char* nombre;  // the control's name, its object name
  QRect lugar;
  const char* pista;
  char tecla;     // with Alt
  QRectF dibujo;  // the key the skin draws there, which the focus ring goes round
  qreal radio;    // its corners
};

// The hot spots but lblnueva, in Zona's order, which Tab follows.
const Boton kZonas[] = {
    {"Label9", {384, 144, 20, 20}, "Salir", 'S', {384.5, 144.5, 19, 19}, 9.5},
    {"Label10", {384, 168, 20, 20}, "Estadísticas", 'E', {384.5, 168.5, 19, 19}, 9.5},
    {"Label14", {384, 192, 116, 20}, "Panel de configuración", 'C', {384, 192, 111, 19}, 9.5},
    {"Label17", {384, 216, 108, 16}, "Pasar a segundo plano", 'P', {384, 216, 108, 15}, 7.5},
    {"Label15", {392, 240, 54, 37}, "Como usar Zuk 2001", 'U', {392, 240, 54, 23}, 7},
    {"Label18", {392, 264, 54, 37}, "Acerca de Zuk2001", 'A', {392, 266, 54, 27}, 7},
    {"Label16", {80, 40, 54, 37}, "Abrir conversación", 'B', {81.5, 41.5, 51, 33}, 8},
    {"Label13", {16, 88, 54, 37}, "Guardar esta conversación", 'G', {17.5, 89.5, 51, 33}, 8},
    {"Label1", {256, 64, 165, 24}, "", 0, {256, 64, 165, 24}, 12},
    {"Label12", {144, 304, 198, 13}, "", 0, {}, 0},
};
static_assert(std::size(kZonas) + 1 == kNumZonas);

// What Label1 and Label12, which have no hint, are to a screen reader.
const QString kPaginaAutor = QStringLiteral("Página del autor");

void pintaComoPantalla(QWidget& w) {
  w.setFont(fuentePantalla());
  QPalette p = w.palette();
  for (auto rol : {QPalette::Base, QPalette::Window}) p.setColor(rol, kColorPantalla);
  for (auto rol : {QPalette::Text, QPalette::WindowText}) p.setColor(rol, Qt::black);
  w.setPalette(p);
  w.setAutoFillBackground(true);
}

}  // namespace

TForm1::TForm1() : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint) {
  setObjectName(QStringLiteral("TForm1"));
  setWindowTitle(QStringLiteral("Zuk 2001"));
  // A fixed size: tiling compositors (sway, i3) float a window whose minimum equals its
  // maximum instead of stretching it over the screen.
  setFixedSize(kTamano);
  move(kLugar);
  // The mask clips the window on X11 but is only the input region on Wayland, and
  // XWayland under wlroots draws no X shape: outside the skin the window must also be
  // transparent, or it shows black or grey there.
  setAttribute(Qt::WA_TranslucentBackground);
  // The skin is drawn once, for the window's shape and for its own first paint.
  piel_ = arte::imagen(QStringLiteral("piel"), kTamano);
  setMask(arte::regionOpaca(piel_));
  creaCaras();
  creaTextos();
  creaZonas();
  ordenaTabulacion();
}

// Tab goes from the input box to the display, then round the hot spots as the table
// lists them, and back to the input box.
void TForm1::ordenaTabulacion() {
  QWidget* anterior = salidareal_;
  setTabOrder(txtentrada_, salidareal_);
  for (ZonaActiva* siguiente : zonas_) {
    setTabOrder(anterior, siguiente);
    anterior = siguiente;
  }
}

// Bottom to top: xd (beneath the skin, so not seen), the skin, caraenfado, cara1 to
// cara4, carapalmeo, which is the face seen at start.
void TForm1::creaCaras() {
  auto cara = [this](Cara c) {
    const auto i = static_cast<std::size_t>(c);
    caras_[i] = new ImagenSvg(rutaArte(QString::fromLatin1(kNombresCaras[i])), this);
    caras_[i]->setObjectName(QString::fromLatin1(kNombresCaras[i]));
    caras_[i]->setGeometry(kLugarCara);
    caras_[i]->setAttribute(Qt::WA_TransparentForMouseEvents);
  };
  cara(Cara::xd);
  auto* piel = new Piel(this);
  piel->setGeometry(rect());
  piel->adoptaDibujo(std::exchange(piel_, {}));
  for (Cara c :
       {Cara::caraenfado, Cara::cara1, Cara::cara2, Cara::cara3, Cara::cara4, Cara::carapalmeo}) {
    cara(c);
  }
  for (ImagenSvg* c : caras_)
    c->setVisible(c == caras_[static_cast<std::size_t>(Cara::carapalmeo)]);
}

void TForm1::creaTextos() {
  salidareal_ = new PantallaSalida(this);
  salidareal_->setObjectName(QStringLiteral("salidareal"));
  salidareal_->setAccessibleName(QStringLiteral("Conversación"));
  salidareal_->setGeometry(16, 184, 361, 73);
  // Clicking the display to select text leaves the keyboard in the input box; Tab
  // reaches it, to read the conversation back line by line.
  salidareal_->setFocusPolicy(Qt::TabFocus);
  salidareal_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  pintaComoPantalla(*salidareal_);
  // A slim bar in the display's own blue, rather than the desktop's grey one.
  salidareal_->verticalScrollBar()->setStyleSheet(QStringLiteral(
      "QScrollBar:vertical { width: 9px; background: rgb(1, 155, 214); margin: 0; }"
      "QScrollBar::handle:vertical { background: rgba(255, 255, 255, 150); min-height: 14px;"
      " border-radius: 3px; margin: 1px; }"
      "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { height: 0; }"
      "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical { background: none; }"));

  txtentrada_ = new QLineEdit(this);
  txtentrada_->setObjectName(QStringLiteral("txtentrada"));
  txtentrada_->setAccessibleName(QStringLiteral("Entrada de texto"));
  txtentrada_->setGeometry(16, 272, 361, 17);
  txtentrada_->setFrame(false);
  txtentrada_->setTextMargins(0, 0, 0, 0);
  pintaComoPantalla(*txtentrada_);
  txtentrada_->setMouseTracking(true);
  txtentrada_->installEventFilter(this);
  // The user types as soon as the window comes up.
  txtentrada_->setFocus();
  connect(txtentrada_, &QLineEdit::returnPressed, this, [this] {
    const QString linea = txtentrada_->text();
    txtentrada_->clear();
    if (alEntrar_) alEntrar_(linea);
  });

  voz_ = new QCheckBox(QStringLiteral("Voz"), this);
  voz_->setObjectName(QStringLiteral("Activarsntesisdevoz1"));
  voz_->hide();

  estado_ = new LineaEstado(this);
  estado_->move(0, 281);
  estado_->hide();

  lblnombrebot_ = new QLabel(this);
  lblnombrebot_->setObjectName(QStringLiteral("lblnombrebot"));
  lblnombrebot_->setGeometry(kPlacaNombre);
  lblnombrebot_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  // The plate is part of the skin: pressing it drags the window.
  lblnombrebot_->setAttribute(Qt::WA_TransparentForMouseEvents);
  QPalette tinta = lblnombrebot_->palette();
  tinta.setColor(QPalette::WindowText, kTintaPlaca);
  lblnombrebot_->setPalette(tinta);

  auto* image1 = new ImagenSvg(rutaArte(QStringLiteral("image1")), this);
  image1->setObjectName(QStringLiteral("Image1"));
  image1->setGeometry(8, 309, 473, 68);
  image1->setAttribute(Qt::WA_TransparentForMouseEvents);

  // Shows the maker's news; runs no scripts and follows no link by itself.
  banner_ = new QTextBrowser(this);
  banner_->setObjectName(QStringLiteral("banner"));
  banner_->setAccessibleName(QStringLiteral("Noticias"));
  banner_->setGeometry(8, 304, 473, 65);
  banner_->setOpenLinks(false);
  banner_->setOpenExternalLinks(false);
  banner_->setFrameShape(QFrame::NoFrame);
  banner_->hide();
}

void TForm1::creaZonas() {
  anillo_ = new AnilloFoco(this);
  for (std::size_t i = 0; i < std::size(kZonas); ++i) {
    const Boton& z = kZonas[i];
    auto* zona = new ZonaActiva(QString::fromLatin1(z.nombre), z.lugar, QString::fromUtf8(z.pista),
                                this, QChar::fromLatin1(z.tecla));
    if (z.tecla == 0) zona->setAccessibleName(kPaginaAutor);
    anillo_->ponForma(zona, z.dibujo, z.radio);
    zonas_[i] = zona;
  }
  // One of the two links to the same page is enough for Tab.
  zona(Zona::Label1).setFocusPolicy(Qt::TabFocus);
  auto* nueva =
      new ZonaActiva(QStringLiteral("lblnueva"), QRect(240, 160, 105, 16),
                     QStringLiteral("Nueva versión disponible (pincha aquí)"), this, u'N');
  nueva->ponTexto(QStringLiteral("Nueva versión!"));
  QFont negrita = nueva->font();
  negrita.setBold(true);
  nueva->setFont(negrita);
  QPalette p = nueva->palette();
  p.setColor(QPalette::WindowText, Qt::white);
  nueva->setPalette(p);
  nueva->hide();
  anillo_->ponForma(nueva, nueva->geometry(), 4);
  zonas_[static_cast<std::size_t>(Zona::lblnueva)] = nueva;
  aviso_ = new AvisoLector(this);
}

void TForm1::ponNombrebot(const QString& nombre) {
  const QString texto = nombre.simplified().toUpper();
  QFont letra = fuentePantalla();
  letra.setBold(true);
  letra.setLetterSpacing(QFont::AbsoluteSpacing, 1.5);
  int tamano = kLetraPlaca;
  for (;; --tamano) {
    letra.setPixelSize(tamano);
    if (tamano == kLetraPlacaMinima ||
        QFontMetrics(letra).horizontalAdvance(texto) <= kPlacaNombre.width()) {
      break;
    }
  }
  lblnombrebot_->setFont(letra);
  lblnombrebot_->setText(
      QFontMetrics(letra).elidedText(texto, Qt::ElideRight, kPlacaNombre.width()));
  lblnombrebot_->setAccessibleName(nombre);
}

// Forward among the faces and the skin only: the display, the input box and the hot
// spots stay over every face, so the hot spots on the face keep working.
// Only the face in front is shown: the ones it covers are neither read nor drawn.
void TForm1::muestraCara(Cara cara) {
  ImagenSvg* delante = caras_[static_cast<std::size_t>(cara)];
  delante->stackUnder(salidareal_);
  for (ImagenSvg* c : caras_) c->setVisible(c == delante);
}

Cara TForm1::caraVisible() const {
  // Children are kept in stacking order, bottom first.
  const QObjectList& hijos = children();
  Cara delante = Cara::carapalmeo;
  qsizetype mejor = -1;
  for (std::size_t i = 0; i < caras_.size(); ++i) {
    const qsizetype lugar = hijos.indexOf(caras_[i]);
    if (lugar > mejor) {
      mejor = lugar;
      delante = static_cast<Cara>(i);
    }
  }
  return delante;
}

bool TForm1::eventFilter(QObject* objeto, QEvent* evento) {
  if (objeto == txtentrada_ && evento->type() == QEvent::MouseMove) {
    estado_->ponTexto(1, QStringLiteral("Entrada de texto"));
  }
  return QWidget::eventFilter(objeto, evento);
}

void TForm1::closeEvent(QCloseEvent* evento) {
  if (!cerrada_) {
    cerrada_ = true;
    if (alCerrar_) alCerrar_();
  }
  evento->accept();
}

}  // namespace zuk
