// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/ventanas/ventana_ayuda.h"

#include <QFile>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTextBlock>

#include "dialogue/ficheros_conversacion.h"
#include "shell/ventanas/cierre_escape.h"
#include "shell/ventanas/fuente_ventanas.h"
#include "shell/ventanas/texto_qt.h"

namespace zuk {
namespace {

QPlainTextEdit* panel(const char* nombre, QWidget* padre) {
  auto* p = new QPlainTextEdit(padre);
  p->setObjectName(QString::fromLatin1(nombre));
  p->setGeometry(8, 8, 409, 353);
  p->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  p->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  p->setFont(fuentePixeles(kFuenteVentanas, 11));
  return p;
}

// The question lines ("> ...") stand out in navy.
void resaltaPreguntas(QPlainTextEdit* p) {
  QTextCharFormat pregunta;
  pregunta.setForeground(azulMarino(p->palette()));
  for (QTextBlock b = p->document()->begin(); b.isValid(); b = b.next()) {
    if (!b.text().startsWith(QLatin1String("> "))) continue;
    QTextCursor c(b);
    c.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    c.mergeCharFormat(pregunta);
  }
}

}  // namespace

QString textoAyuda() {
  QFile f(QStringLiteral(":/ventanas/ayuda.txt"));
  if (!f.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(f.readAll());
}

Tfrmayuda::Tfrmayuda(QWidget* padre)
    : QWidget(padre, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
  setObjectName(QStringLiteral("Tfrmayuda"));
  cierraConEscape(*this);
  setWindowTitle(QStringLiteral("Ayuda Zuk 2001"));
  setFixedSize(423, 400);
  move(242, 110);

  txtayuda_ = panel("txtayuda", this);
  txtayuda_->setAccessibleName(QStringLiteral("Preguntas y respuestas"));
  txtayuda_->setReadOnly(true);
  txtayuda_->setPlainText(textoAyuda());
  resaltaPreguntas(txtayuda_);
  txtcharlas_ = panel("txtcharlas", this);
  txtcharlas_->setAccessibleName(QStringLiteral("Charla cargada"));
  txtcharlas_->hide();

  auto* cerrar = new QPushButton(QStringLiteral("Cerrar"), this);
  cerrar->setObjectName(QStringLiteral("btncerrar"));
  cerrar->setFont(fuentePixeles(kFuenteVentanas, 11));
  cerrar->setGeometry(337, 368, 80, 25);
  connect(cerrar, &QPushButton::clicked, this, &QWidget::close);
}

void Tfrmayuda::apartaDe(const QRect& zona) {
  QRect lugar = frameGeometry();
  if (!lugar.intersects(zona)) return;
  const QScreen* pantalla = screen();
  const QRect disponible = pantalla ? pantalla->availableGeometry() : QRect();
  lugar.moveRight(zona.left() - 1);
  if (lugar.left() < disponible.left()) lugar.moveLeft(zona.right() + 1);
  move(lugar.topLeft());
}

void Tfrmayuda::muestraPanel(QPlainTextEdit* panel, const QString& titulo) {
  for (auto* p : {txtayuda_, txtcharlas_}) p->setVisible(p == panel);
  setWindowTitle(titulo);
  show();
  raise();
}

void Tfrmayuda::Label15Click() {
  txtayuda_->moveCursor(QTextCursor::Start);
  muestraPanel(txtayuda_, QStringLiteral("F.A.Q."));
}

QString Tfrmayuda::abreCharla(const QString& ruta) {
  std::string texto;
  const std::string error = leeConversacion(QFile::encodeName(ruta).toStdString(), texto);
  if (!error.empty()) return aQString(error);
  QString lineas = aQString(texto);
  lineas.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  // setPlainText would treat the final line break as the start of one more empty line.
  if (lineas.endsWith(u'\n')) lineas.chop(1);
  txtcharlas_->setPlainText(lineas);
  txtcharlas_->moveCursor(QTextCursor::Start);
  muestraPanel(txtcharlas_, QStringLiteral("Charla cargada"));
  return {};
}

}  // namespace zuk
