// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/segundo_plano/barra_entrada.h"

#include <QContextMenuEvent>
#include <QLabel>

#include "shell/arte/arte.h"
#include "shell/segundo_plano/sin_boton_tareas.h"
#include "shell/ventanas/anillo_foco.h"
#include "shell/ventanas/fuente_ventanas.h"

namespace zuk {
namespace {

// Lays out the input strip by hand in fixed pixels and turns its events into three callbacks: a
// typed line, restore and about. The owner sets the callbacks, calls muestra to bring the strip up
// and muestraCorreo to switch the mail picture. This height is shared by the window and the
// widgets placed in it.
constexpr int kAlto = 17;

ImagenSvg* dibujo(const char* arte, const char* nombre, const QString& pista, QRect lugar,
                  QWidget* padre) {
  auto* d = new ImagenSvg(rutaArte(QString::fromLatin1(arte)), padre);
  d->setObjectName(QString::fromLatin1(nombre));
  d->setToolTip(pista);
  d->setGeometry(lugar);
  return d;
}

}  // namespace

Tfrmentrada::Tfrmentrada()
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
  setObjectName(QStringLiteral("Tfrmentrada"));
  // Never shown, but its own: the rules for sway and i3 (share/zuk/sway-i3.conf) find
  // the bar by its title.
  setWindowTitle(QStringLiteral("Entrada de Zuk"));
  // Across the width: the label takes 0 to 56, the box 56 to 513, the mail picture 512 to 552 and
  // Image2 552 to 591. The mail picture is created after the box, so it covers the box's last
  // pixel column.
  setFixedSize(591, kAlto);
  move(0, -1);
  setAutoFillBackground(true);
  QPalette p = palette();
  p.setColor(QPalette::Window, QColor(0x2c, 0x3e, 0x6b));
  p.setColor(QPalette::WindowText, Qt::white);
  setPalette(p);

  auto* etiqueta = new QLabel(QStringLiteral("Entrada:"), this);
  etiqueta->setObjectName(QStringLiteral("Label1"));
  etiqueta->setFont(fuentePixeles(kFuenteVentanas, 11));
  etiqueta->setGeometry(0, 0, 56, kAlto);
  etiqueta->setIndent(4);

  txtentradamin_ = new QLineEdit(this);
  txtentradamin_->setObjectName(QStringLiteral("txtentradamin"));
  etiqueta->setBuddy(txtentradamin_);
  txtentradamin_->setGeometry(56, 0, 457, kAlto);
  txtentradamin_->setFrame(false);
  txtentradamin_->setFont(fuentePixeles(kFuenteVentanas, 13));
  txtentradamin_->setTextMargins(2, 0, 2, 0);
  connect(txtentradamin_, &QLineEdit::returnPressed, this, [this] { txtentradaminKeyPress(); });

  // Both mail pictures take the same rectangle; muestraCorreo keeps exactly one visible, hence the
  // call below before the first show.
  sicorr_ =
      dibujo("sicorr", "sicorr", QStringLiteral("Correo esperando"), {512, 0, 40, kAlto}, this);
  nocorr_ = dibujo("nocorr", "nocorr", QStringLiteral("Sin correo"), {512, 0, 40, kAlto}, this);
  Image2_ = dibujo("image2", "Image2", QString(), {552, 0, 39, kAlto}, this);
  Image2_->setAttribute(Qt::WA_TransparentForMouseEvents);
  // Over the picture, what the mouse, the keyboard and a screen reader restore with.
  restaurar_ = new ZonaActiva(QStringLiteral("Restaurar"), Image2_->geometry(),
                              QStringLiteral("Restaurar"), this, u'R');
  restaurar_->alPulsar([this] { Image2Click(); });
  auto* anillo = new AnilloFoco(this);
  // The ring is drawn 4 pixels inside the zone: 39 x 17 at (552, 0) becomes 31 x 9 at (556, 4).
  anillo->ponForma(restaurar_, QRectF(restaurar_->geometry()).adjusted(4, 4, -4, -4), 2);
  muestraCorreo(false);
  aviso_ = new AvisoLector(this);

  popmin_ = new QMenu(this);
  popmin_->setObjectName(QStringLiteral("popmin"));
  QAction* restaurar = popmin_->addAction(QStringLiteral("Restaurar"));
  restaurar->setObjectName(QStringLiteral("Restaurar1"));
  connect(restaurar, &QAction::triggered, this, [this] { Restaurar1Click(); });
  QAction* acerca = popmin_->addAction(QStringLiteral("Acerca de Zuk"));
  acerca->setObjectName(QStringLiteral("AcercadeZuk1"));
  connect(acerca, &QAction::triggered, this, [this] { AcercadeZuk1Click(); });

  // Only set up here: ModoMinimizado starts it when the bar goes up and stops it on restoring.
  Timer1_ = new QTimer(this);
  Timer1_->setObjectName(QStringLiteral("Timer1"));
  Timer1_->setInterval(2000);
  connect(Timer1_, &QTimer::timeout, this, [this] { Timer1Timer(); });
}

void Tfrmentrada::muestraCorreo(bool esperando) {
  sicorr_->setVisible(esperando);
  nocorr_->setVisible(!esperando);
}

void Tfrmentrada::muestra() {
  move(0, -1);
  // Called on both sides of show: the first call has the property in place when the window manager
  // first sees the window, the second reaches a manager that already handles it.
  sinBotonEnLaBarraDeTareas(*this);
  show();
  raise();
  sinBotonEnLaBarraDeTareas(*this);
  // Lines typed after "Pasar a segundo plano" land in the bar.
  activateWindow();
  txtentradamin_->setFocus();
}

void Tfrmentrada::contextMenuEvent(QContextMenuEvent* evento) {
  // popup returns at once, so the event loop goes on while the menu is open. A right click in the
  // text box brings up QLineEdit's own menu instead.
  popmin_->popup(evento->globalPos());
}

void Tfrmentrada::txtentradaminKeyPress() {
  const QString texto = txtentradamin_->text();
  // Emptied before the callback runs, so that anything the callback puts in the box stays. With no
  // callback set, the line is dropped.
  txtentradamin_->clear();
  if (alEntrar_) alEntrar_(texto);
}

void Tfrmentrada::Image2Click() {
  if (alRestaurar_) alRestaurar_();
}

void Tfrmentrada::Restaurar1Click() {
  if (alRestaurar_) alRestaurar_();
}

void Tfrmentrada::AcercadeZuk1Click() {
  if (alAcerca_) alAcerca_();
}

}  // namespace zuk
