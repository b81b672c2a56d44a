// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/ventanas/ventana_motor.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>

#include "engine/fichero_patrones.h"
#include "shell/ventanas/cierre_escape.h"
#include "shell/ventanas/fuente_ventanas.h"
#include "shell/ventanas/texto_qt.h"

namespace zuk {
namespace {

// Lays out a test window around a shared core: a typed line is noted in the memo and passed to the
// engine, and two buttons convert the pattern files in the core's data directory. Traces come by
// another path, a subscription held from the end of the constructor to the destructor, so calls
// made elsewhere are listed as well. Failures leave through the error signal rather than being
// shown here.
QPushButton* boton(const char* nombre, const QString& texto, const QRect& lugar, QWidget* padre) {
  auto* b = new QPushButton(texto, padre);
  b->setObjectName(QString::fromLatin1(nombre));
  b->setGeometry(lugar);
  return b;
}

}  // namespace

VentanaMotor::VentanaMotor(Nucleo& nucleo, QWidget* padre)
    : QWidget(padre, Qt::Window), nucleo_(nucleo) {
  setObjectName(QStringLiteral("TFormmotor"));
  cierraConEscape(*this);
  setWindowTitle(QStringLiteral("Formmotor"));
  setFixedSize(336, 600);
  // Beside the main window, whose display shows the replies it asks for.
  move(684, 114);
  // Set before the table is built, because the row height below is measured from this font.
  setFont(fuentePixeles(kFuenteVentanas, 11, false));

  Edit1_ = new QLineEdit(this);
  Edit1_->setObjectName(QStringLiteral("Edit1"));
  Edit1_->setToolTip(QStringLiteral("escribe algo"));
  Edit1_->setAccessibleName(QStringLiteral("Línea para el motor"));
  Edit1_->setGeometry(8, 8, 260, 23);
  auto* Button1 = boton("Button1", QStringLiteral("Ok"), {276, 8, 52, 23}, this);
  auto* Button3 = boton("Button3", QStringLiteral("Cod"), {8, 569, 60, 23}, this);
  auto* Button2 = boton("Button2", QStringLiteral("Decod"), {76, 569, 60, 23}, this);

  Memo1_ = new QPlainTextEdit(this);
  Memo1_->setObjectName(QStringLiteral("Memo1"));
  Memo1_->setGeometry(8, 39, 320, 140);
  Memo1_->setAccessibleName(QStringLiteral("Respuestas del motor"));

  auto* rotulo = new QLabel(QStringLiteral("Traza de cada llamada al motor"), this);
  rotulo->setGeometry(8, 185, 320, 20);
  trazas_ = new QTableWidget(0, 2, this);
  trazas_->setObjectName(QStringLiteral("trazas"));
  // The caption serves as the table's label and, through its text, as its accessible name.
  rotulo->setBuddy(trazas_);
  trazas_->setAccessibleName(rotulo->text());
  trazas_->setGeometry(8, 207, 320, 354);
  trazas_->setHorizontalHeaderLabels({QStringLiteral("Paso"), QStringLiteral("Detalle")});
  trazas_->horizontalHeader()->setStretchLastSection(true);
  trazas_->verticalHeader()->hide();
  trazas_->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
  trazas_->setColumnWidth(0, 110);
  trazas_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  trazas_->setSelectionBehavior(QAbstractItemView::SelectRows);
  trazas_->setWordWrap(false);

  connect(Edit1_, &QLineEdit::returnPressed, this, [this] { Button1Click(); });
  connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
  connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
  connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });

  // Comes last, so the callback never meets a table that has not been created; the returned number
  // is kept to cancel it.
  suscripcion_ = nucleo_.trazas.suscribe([this](const Traza& t) { anadeTraza(t); });
}

// The callback holds a pointer to this window, so it must be withdrawn before the window goes.
// This uses the core, which therefore has to be still alive.
VentanaMotor::~VentanaMotor() { nucleo_.trazas.retira(suscripcion_); }

// Takes the text before clearing the box and writes it to the memo before calling the engine, so
// the line is on record even if the call fails. An empty line is sent like any other. Of the
// result only the error is used here.
void VentanaMotor::Button1Click() {
  const QString texto = Edit1_->text();
  Edit1_->clear();
  Memo1_->appendPlainText(texto);
  const ResultadoMotor r = nucleo_.Motor(desdeQString(texto), "");
  if (!r.ok()) emit error(aQString(r.error));
}

// The notice and the error are checked separately: a notice goes to the memo, an error to the
// signal, and one call may give both.
void VentanaMotor::Button3Click() {
  std::string aviso;
  const std::string e = convierteCod(nucleo_.dirdatos, aviso);
  if (!aviso.empty()) Memo1_->appendPlainText(aQString(aviso));
  if (!e.empty()) emit error(aQString(e));
}

void VentanaMotor::Button2Click() {
  const std::string e = convierteDecod(nucleo_.dirdatos);
  if (!e.empty()) emit error(aQString(e));
}

// Drops the oldest row before adding one: with 1000 rows, row 0 goes, 999 remain and the new trace
// takes index 999. The table owns the items it is given.
void VentanaMotor::anadeTraza(const Traza& traza) {
  if (trazas_->rowCount() >= kMaxTrazas) trazas_->removeRow(0);
  const int fila = trazas_->rowCount();
  trazas_->insertRow(fila);
  trazas_->setItem(fila, 0, new QTableWidgetItem(QString::fromStdString(traza.paso)));
  trazas_->setItem(fila, 1, new QTableWidgetItem(aQString(traza.detalle)));
  trazas_->scrollToBottom();
}

}  // namespace zuk
