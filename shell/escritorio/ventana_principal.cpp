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

constexpr QSize kTamano(503, 526);
constexpr QPoint kLugar(177, 114);
constexpr QRect kLugarCara(0, 0, 217, 185);
const QColor kColorPantalla(1, 155, 214);

constexpr std::array kNombresCaras{"cara1",      "cara2",      "cara3", "cara4",
                                   "carapalmeo", "caraenfado", "xd"};

struct Zona {
  const char* nombre;
  QRect lugar;
  const char* pista;
};

// The hot spots over the skin picture.
const Zona kZonas[] = {
    {"Label9", {384, 144, 20, 20}, "Salir"},
    {"Label10", {384, 168, 20, 20}, "Estadísticas"},
    {"Label14", {384, 192, 116, 20}, "Panel de configuración"},
    {"Label17", {384, 216, 108, 16}, "Pasar a segundo plano"},
    {"Label15", {392, 240, 54, 37}, "Como usar Zuk 2001"},
    {"Label18", {392, 264, 54, 37}, "Acerca de Zuk2001"},
    {"Label13", {16, 88, 54, 37}, "Guardar esta conversación"},
    {"Label16", {80, 40, 54, 37}, "Abrir conversación"},
    {"Label1", {256, 64, 165, 24}, ""},
    {"Label12", {144, 304, 198, 13}, ""},
};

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
  resize(kTamano);
  move(kLugar);
  // The skin is drawn once, for the window's shape and for its own first paint.
  piel_ = arte::imagen(QStringLiteral("piel"), kTamano);
  setMask(arte::regionOpaca(piel_));
  creaCaras();
  creaTextos();
  creaZonas();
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
  salidareal_->setGeometry(16, 184, 361, 73);
  // Clicking the display to select text leaves the keyboard in the input box.
  salidareal_->setFocusPolicy(Qt::NoFocus);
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

  auto* image1 = new ImagenSvg(rutaArte(QStringLiteral("image1")), this);
  image1->setObjectName(QStringLiteral("Image1"));
  image1->setGeometry(8, 309, 473, 68);
  image1->setAttribute(Qt::WA_TransparentForMouseEvents);

  // Shows the maker's news; runs no scripts and follows no link by itself.
  banner_ = new QTextBrowser(this);
  banner_->setObjectName(QStringLiteral("banner"));
  banner_->setGeometry(8, 304, 473, 65);
  banner_->setOpenLinks(false);
  banner_->setOpenExternalLinks(false);
  banner_->setFrameShape(QFrame::NoFrame);
  banner_->hide();
}

void TForm1::creaZonas() {
  for (const Zona& z : kZonas) {
    new ZonaActiva(QString::fromLatin1(z.nombre), z.lugar, QString::fromUtf8(z.pista), this);
  }
  lblnueva_ = new ZonaActiva(QStringLiteral("lblnueva"), QRect(240, 160, 105, 16),
                             QStringLiteral("Nueva versión disponible (pincha aquí)"), this);
  lblnueva_->setText(QStringLiteral("Nueva versión!"));
  QFont negrita = lblnueva_->font();
  negrita.setBold(true);
  lblnueva_->setFont(negrita);
  QPalette p = lblnueva_->palette();
  p.setColor(QPalette::WindowText, Qt::white);
  lblnueva_->setPalette(p);
  lblnueva_->hide();
}

ZonaActiva& TForm1::zona(const QString& nombre) {
  return *findChild<ZonaActiva*>(nombre, Qt::FindDirectChildrenOnly);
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
