// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/configuracion/panel_configuracion.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QVBoxLayout>

#include "shell/ventanas/fuente_ventanas.h"
#include "shell/ventanas/texto_qt.h"

namespace zuk {
namespace {

// Builds a settings window once, with its fields empty, and then carries values through it:
// opening copies the shared settings and a grid into the controls, and closing copies them back.
// Most controls are found again by the object names given while building, so those names tie the
// two halves together. A flag set on opening lets a closing store anything at all. Edits wait in
// the widgets until then, except that the clipboard box writes its option when toggled and the
// voice box selects a voice when checked. File browsing and messages do not block.
const QString kSinMotor = QStringLiteral(
    "Zuk no detecta ningún motor Text-To-Speech (TTS). Puedes encontrar los archivos para "
    "instalarlo en la página oficial de Zuk.");
const QString kRecuerdaVoz = QStringLiteral(
    "Recureda que para esuchar la voz en español necesitas tener instalados los archivos "
    "correspondientes al motor Text-To-Speech (TTS) que encontrarás en la página oficial de "
    "Zuk.");

const QString kSinPortapapeles = QStringLiteral(
    "No funciona con Wayland: allí solo la ventana activa puede leer o escribir el "
    "portapapeles. Con XWayland (DISPLAY definido) Zuk lo usa sin problema.");

const char* const kFondos[] = {"fondo1", "fondo2", "fondo3", "fondo4", "fondo5"};
// grupoFondos() indexes this table up to kNumFondos, so a name too few must stop the build rather
// than be read past the end.
static_assert(std::size(kFondos) == kNumFondos);

// The flags are kept as text. FormShow() compares with "si" exactly, so any other value loads as
// unchecked and is stored back as "no" on closing.
std::string siNo(bool marcada) { return marcada ? "si" : "no"; }

QGroupBox* grupo(const QString& titulo, const char* nombre, QWidget* padre) {
  auto* g = new QGroupBox(titulo, padre);
  g->setObjectName(QString::fromLatin1(nombre));
  g->setStyleSheet(QStringLiteral("QGroupBox { font-weight: bold; }"));
  return g;
}

// Controls inside a bold group box keep the panel's regular weight.
template <class Control>
Control* normal(Control* c) {
  // Starting from the control's present font changes the weight alone and keeps its face and size.
  QFont f = c->font();
  f.setBold(false);
  c->setFont(f);
  return c;
}

}  // namespace

// No parent, so it is a window of its own. CustomizeWindowHint drops the default decorations and
// leaves only those listed: there is no maximise button, in keeping with the fixed size set by the
// layout below. Only the controls are made here; their values arrive in Label14Click().
Tfrmconfig::Tfrmconfig(Enlaces enlaces)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                           Qt::WindowCloseButtonHint),
      e_(std::move(enlaces)) {
  setObjectName(QStringLiteral("Tfrmconfig"));
  setWindowTitle(QStringLiteral("Panel de configuración de Zuk"));
  // Set before any control exists, because normal() and the bold "Aceptar" copy the font they find
  // at that moment.
  setFont(fuentePixeles(kFuenteVentanas, 11, false));

  auto* izquierda = new QVBoxLayout;
  izquierda->addWidget(grupoNombres());
  izquierda->addWidget(grupoCorreo());
  izquierda->addWidget(grupoVoz());
  izquierda->addWidget(grupoPortapapeles());
  izquierda->addStretch();
  auto* derecha = new QVBoxLayout;
  derecha->addWidget(grupoFondos());
  derecha->addWidget(grupoAccesos());

  auto* Button1 = pulsador("Button1", QStringLiteral("Aceptar"));
  QFont negrita = Button1->font();
  negrita.setBold(true);
  Button1->setFont(negrita);
  Button1->setDefault(true);
  connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });

  auto* columnas = new QHBoxLayout;
  columnas->addLayout(izquierda, 1);
  columnas->addLayout(derecha, 1);
  auto* todo = new QVBoxLayout(this);
  todo->addLayout(columnas);
  todo->addWidget(Button1, 0, Qt::AlignRight);
  todo->setSizeConstraint(QLayout::SetFixedSize);
  hide();
}

QFileDialog& Tfrmconfig::dlgbuscar() {
  if (!dlgbuscar_) {
    dlgbuscar_ = new QFileDialog(this, QStringLiteral("Buscar"));
    dlgbuscar_->setObjectName(QStringLiteral("dlgbuscar"));
    dlgbuscar_->setFileMode(QFileDialog::ExistingFile);
    dlgbuscar_->setOption(QFileDialog::DontUseNativeDialog);
    // Connected once, when the dialog is built, and shared by every "Buscar" button: the chosen
    // path goes to whichever field destinoBusqueda_ names at that time. Connecting on each click
    // instead would pile up handlers.
    connect(dlgbuscar_, &QFileDialog::fileSelected, this, [this](const QString& ruta) {
      if (destinoBusqueda_ && !ruta.isEmpty()) destinoBusqueda_->setText(ruta);
    });
  }
  return *dlgbuscar_;
}

// A field's label, tied to it: a screen reader names the field after it.
QLabel* Tfrmconfig::rotulo(const QString& texto, QWidget* campo) {
  auto* r = normal(new QLabel(texto, this));
  r->setBuddy(campo);
  return r;
}

void Tfrmconfig::fila(QGridLayout* rejilla, int y, const QString& texto, QLineEdit* campo) {
  rejilla->addWidget(rotulo(texto, campo), y, 0);
  rejilla->addWidget(campo, y, 1);
}

// The object name is the key by which campo() finds the field later; marca() and pulsador() do the
// same for casilla() and boton(). A name changed here must change in rellena() and guarda() too.
QLineEdit* Tfrmconfig::edita(const char* nombre) {
  auto* e = normal(new QLineEdit(this));
  e->setObjectName(QString::fromLatin1(nombre));
  return e;
}

QCheckBox* Tfrmconfig::marca(const char* nombre, const QString& texto) {
  auto* c = normal(new QCheckBox(texto, this));
  c->setObjectName(QString::fromLatin1(nombre));
  return c;
}

QPushButton* Tfrmconfig::pulsador(const char* nombre, const QString& texto) {
  auto* b = normal(new QPushButton(texto, this));
  b->setObjectName(QString::fromLatin1(nombre));
  b->setAutoDefault(false);
  return b;
}

QPushButton* Tfrmconfig::buscar(QLineEdit* destino, const char* nombre) {
  auto* b = pulsador(nombre, QStringLiteral("Buscar"));
  connect(b, &QPushButton::clicked, this, [this, destino] {
    // open() returns at once, long before a file is chosen, so the field to fill has to be
    // remembered first.
    destinoBusqueda_ = destino;
    dlgbuscar().open();
  });
  return b;
}

QWidget* Tfrmconfig::grupoNombres() {
  auto* g = grupo(QStringLiteral("Nombres"), "grpnombres", this);
  auto* r = new QGridLayout(g);
  fila(r, 0, QStringLiteral("Nombre de Zuk:"), edita("txtnombrezuk"));
  fila(r, 1, QStringLiteral("Nombre usuario:"), edita("txtnombre"));
  return g;
}

QWidget* Tfrmconfig::grupoCorreo() {
  auto* g = grupo(QStringLiteral("Correo"), "grpcorreo", this);
  auto* r = new QGridLayout(g);
  fila(r, 0, QStringLiteral("Cuenta pop:"), edita("txtpop"));
  fila(r, 1, QStringLiteral("Nombre usuario:"), edita("txtnombreus"));
  QLineEdit* txtpass = edita("txtpass");
  txtpass->setEchoMode(QLineEdit::Password);
  txtpass->setStyleSheet(QStringLiteral("lineedit-password-character: 42;"));  // "*"
  fila(r, 2, QStringLiteral("Contraseña"), txtpass);
  r->addWidget(marca("chkestaratento", QStringLiteral("Permanecer atento")), 3, 0, 1, 2);
  return g;
}

QWidget* Tfrmconfig::grupoVoz() {
  auto* g = grupo(QStringLiteral("Síntesis de Voz"), "grpvoz", this);
  auto* r = new QHBoxLayout(g);
  QCheckBox* voz = marca("Activarsntesisdevoz", QStringLiteral("Activar voz"));
  connect(voz, &QCheckBox::toggled, this, [this](bool m) { ActivarsntesisdevozClick(m); });
  r->addWidget(voz, 1);
  // This box is in no layout and is never offered to the user: it only carries arrsegundo from
  // FormShow() to guarda(). The explicit hide() keeps it from appearing when the panel, its
  // parent, is shown.
  QCheckBox* arrsegundo = marca("chkarrsegundo", QString());
  arrsegundo->hide();
  QPushButton* Button14 = pulsador("Button14", QStringLiteral("i"));
  Button14->setFixedWidth(24);
  Button14->setAccessibleName(QStringLiteral("Información sobre la voz"));
  connect(Button14, &QPushButton::clicked, this, [this] { Button14Click(); });
  r->addWidget(Button14);
  return g;
}

QWidget* Tfrmconfig::grupoPortapapeles() {
  auto* g = grupo(QStringLiteral("Portapapeles"), "grpportapapeles", this);
  auto* r = new QHBoxLayout(g);
  QCheckBox* es = marca("Entradaporportapapeles1", QStringLiteral("Activar E/S"));
  // Takes effect on the toggle itself; rellena(), FormShow() and guarda() leave this box alone.
  connect(es, &QCheckBox::toggled, this,
          [this](bool m) { e_.opciones.Entradaporportapapeles1 = m; });
  r->addWidget(es);
  // Wayland hands the clipboard only to the focused window, right after the user's own
  // input: a switch that watches it from behind cannot work there, and says so.
  if (QGuiApplication::platformName().startsWith(QStringLiteral("wayland"))) {
    es->setEnabled(false);
    auto* nota = normal(new QLabel(kSinPortapapeles, g));
    nota->setObjectName(QStringLiteral("lblsinportapapeles"));
    nota->setWordWrap(true);
    r->addWidget(nota, 1);
  }
  return g;
}

QWidget* Tfrmconfig::grupoFondos() {
  auto* g = grupo(QStringLiteral("Rotación de fondos"), "grpfondos", this);
  auto* r = new QGridLayout(g);
  constexpr int kFilas = static_cast<int>(kNumFondos);
  // Row i holds the field over columns 0 and 1 and its button in column 2. For i = 0 these are
  // "fondo1" and "btnbuscafondo1", read aloud as "Fondo 1" and "Buscar fondo 1". With five
  // wallpapers, the rotation controls take row 5.
  for (int i = 0; i < kFilas; ++i) {
    fondos_[i] = edita(kFondos[i]);
    const QString nombre = QStringLiteral("Fondo %1").arg(i + 1);
    fondos_[i]->setAccessibleName(nombre);
    r->addWidget(fondos_[i], i, 0, 1, 2);
    const std::string boton = std::string("btnbuscafondo") + std::to_string(i + 1);
    QPushButton* busca = buscar(fondos_[i], boton.c_str());
    busca->setAccessibleName(QStringLiteral("Buscar ") + nombre.toLower());
    r->addWidget(busca, i, 2);
  }
  r->addWidget(marca("chkrotarfondo", QStringLiteral("Rotar en el arranque")), kFilas, 0);
  QPushButton* rotar = pulsador("btnrotar", QStringLiteral("Rotar ahora"));
  connect(rotar, &QPushButton::clicked, this, [this] {
    // The callback is optional, and calling an empty std::function would throw. Paths typed but
    // not yet stored are not in datafrase2 at this point, since guarda() runs only on closing.
    if (e_.cambiafondo) e_.cambiafondo();
  });
  r->addWidget(rotar, kFilas, 1, 1, 2);
  return g;
}

// The buttons of this group change only the list widget; datafrase2 receives the outcome when the
// panel closes.
QWidget* Tfrmconfig::grupoAccesos() {
  auto* g = grupo(QStringLiteral("Lista de accesos directos y webs favoritas"), "grpaccesos", this);
  auto* r = new QGridLayout(g);
  listaaccesos_ = normal(new QListWidget(this));
  listaaccesos_->setObjectName(QStringLiteral("listaaccesos"));
  listaaccesos_->setMinimumHeight(90);
  listaaccesos_->setAccessibleName(g->title());
  r->addWidget(listaaccesos_, 0, 0, 1, 3);
  QLineEdit* txtacceso = edita("txtacceso");
  r->addWidget(rotulo(QStringLiteral("Acceso directo / Página web"), txtacceso), 1, 0, 1, 3);
  r->addWidget(txtacceso, 2, 0, 1, 2);
  QPushButton* busca = buscar(txtacceso, "btnbuscaacceso");
  busca->setAccessibleName(QStringLiteral("Buscar acceso directo"));
  r->addWidget(busca, 2, 2);
  QLineEdit* txtclave = edita("txtclave");
  r->addWidget(rotulo(QStringLiteral("Palabra clave"), txtclave), 3, 0, 1, 3);
  r->addWidget(txtclave, 4, 0, 1, 3);
  QPushButton* agrega = pulsador("btnagregar", QStringLiteral("Agregar este acceso directo"));
  connect(agrega, &QPushButton::clicked, this, [this] { agregaAcceso(); });
  QPushButton* elimina = pulsador("btneliminar", QStringLiteral("Eliminar selección"));
  connect(elimina, &QPushButton::clicked, this, [this] { eliminaSeleccion(); });
  r->addWidget(agrega, 5, 0, 1, 2);
  r->addWidget(elimina, 5, 2);
  return g;
}

// REQUIRES: nombre was given to a control of this type while building, as the result is
// dereferenced unchecked. The search is recursive, so it also reaches controls that a layout has
// moved into a group box.
QLineEdit& Tfrmconfig::campo(const char* nombre) {
  return *findChild<QLineEdit*>(QString::fromLatin1(nombre));
}

QCheckBox& Tfrmconfig::casilla(const char* nombre) {
  return *findChild<QCheckBox*>(QString::fromLatin1(nombre));
}

QPushButton& Tfrmconfig::boton(const char* nombre) {
  return *findChild<QPushButton*>(QString::fromLatin1(nombre));
}

void Tfrmconfig::Label14Click() {
  // setChecked() emits toggled when the state changes, so opening with the main switch on and this
  // box off also runs ActivarsntesisdevozClick().
  casilla("Activarsntesisdevoz").setChecked(e_.Activarsntesisdevoz1.isChecked());
  rellena();
  abierto_ = true;
  const QPoint centro = e_.principal.geometry().center();
  e_.principal.hide();
  show();
  // Placed after show(), once the layout has settled the size. With the main window centred on
  // (500, 400) and a panel of 300x200, rect().center() is (149, 99) and the panel goes to (351,
  // 301).
  move(centro - rect().center());
  raise();
  activateWindow();
}

void Tfrmconfig::showEvent(QShowEvent* evento) {
  QWidget::showEvent(evento);
  FormShow();
}

void Tfrmconfig::FormShow() {
  casilla("chkarrsegundo").setChecked(e_.ajustes.fondo.arrsegundo == "si");
  casilla("chkestaratento").setChecked(e_.ajustes.cuenta.estaratento == "si");
  casilla("chkrotarfondo").setChecked(e_.ajustes.fondo.rotarfondo == "si");
}

void Tfrmconfig::closeEvent(QCloseEvent* evento) {
  FormClose();
  evento->accept();
}

// A QWidget has no default button of its own: Enter and Escape are handled here, once
// the focused control has let them pass (a line edit does).
void Tfrmconfig::keyPressEvent(QKeyEvent* evento) {
  switch (evento->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      Button1Click();
      return;
    case Qt::Key_Escape:
      close();
      return;
    default:
      QWidget::keyPressEvent(evento);
  }
}

void Tfrmconfig::FormClose() {
  // Only an opened panel may store. After a closing the list is empty, so a second pass through
  // guarda() would wipe the saved shortcuts. The flag falls before the rest runs, so a close
  // arriving meanwhile returns here.
  if (!abierto_) return;
  abierto_ = false;
  e_.Activarsntesisdevoz1.setChecked(casilla("Activarsntesisdevoz").isChecked());
  guarda();
  // Runs after guarda(), so that the callback finds the new values in the settings.
  if (e_.alGuardar) e_.alGuardar();
  listaaccesos_->clear();
  // The main window returns before the panel goes, so a window is visible when the close
  // completes; by default Qt ends the application once the last one closes.
  e_.principal.show();
  hide();
}

void Tfrmconfig::rellena() {
  const Ajustes& a = e_.ajustes;
  campo("txtnombre").setText(aQString(a.nombres.nombreusuario));
  campo("txtnombrezuk").setText(aQString(a.nombres.nombrebot));
  campo("txtpop").setText(aQString(a.cuenta.servidorpop));
  campo("txtnombreus").setText(aQString(a.cuenta.usuariopop));
  campo("txtpass").setText(aQString(a.cuenta.clavepop));
  // Field i matches row i of the column: "fondo1" is row 0 and "fondo5" row 4. guarda() relies on
  // the same order.
  for (std::size_t i = 0; i < fondos_.size(); ++i) {
    fondos_[i]->setText(aQString(e_.datafrase2.celda(kColFondos, i)));
  }
  listaaccesos_->clear();
  for (const std::string& atajo : e_.datafrase2.filas(kColAtajos)) {
    listaaccesos_->addItem(aQString(atajo));
  }
}

// The inverse of rellena() and FormShow() together, so a setting added to one side needs its
// partner here. The voice box is missing because FormClose() hands it to the main window's switch.
void Tfrmconfig::guarda() {
  Ajustes& a = e_.ajustes;
  a.nombres.nombreusuario = desdeQString(campo("txtnombre").text());
  a.nombres.nombrebot = desdeQString(campo("txtnombrezuk").text());
  a.cuenta.servidorpop = desdeQString(campo("txtpop").text());
  a.cuenta.usuariopop = desdeQString(campo("txtnombreus").text());
  a.cuenta.clavepop = desdeQString(campo("txtpass").text());
  a.cuenta.estaratento = siNo(casilla("chkestaratento").isChecked());
  a.fondo.rotarfondo = siNo(casilla("chkrotarfondo").isChecked());
  a.fondo.arrsegundo = siNo(casilla("chkarrsegundo").isChecked());
  for (std::size_t i = 0; i < fondos_.size(); ++i) {
    e_.datafrase2.ponCelda(kColFondos, i, desdeQString(fondos_[i]->text()));
  }
  // The whole column is rebuilt from the list, which is how removals reach the grid: three
  // shortcuts less one deleted replace the column with two.
  std::vector<std::string> atajos;
  for (int i = 0; i < listaaccesos_->count(); ++i) {
    atajos.push_back(desdeQString(listaaccesos_->item(i)->text()));
  }
  e_.datafrase2.reemplaza(kColAtajos, atajos);
}

// Unchecking waits for the closing; checking selects the first voice at once, or says
// that there is none (the box stays checked all the same).
void Tfrmconfig::ActivarsntesisdevozClick(bool marcada) {
  if (!marcada) return;
  const auto voces = e_.voces.voces();
  if (voces.empty()) {
    informa(kSinMotor + u' ' + e_.web);
  } else {
    e_.voces.seleccionaVoz(voces.front());
  }
}

void Tfrmconfig::Button14Click() { informa(kRecuerdaVoz + u' ' + e_.web); }

// An information box that does not hold up the event that raised it.
void Tfrmconfig::informa(const QString& texto) {
  // On the heap because open() returns while the box is still showing. It deletes itself when
  // closed, or goes with the panel if that is destroyed first.
  auto* caja = new QMessageBox(QMessageBox::Information, QStringLiteral("Zuk 2001"), texto,
                               QMessageBox::Ok, this);
  caja->setObjectName(QStringLiteral("informacion"));
  caja->setAttribute(Qt::WA_DeleteOnClose);
  caja->open();
}

void Tfrmconfig::agregaAcceso() {
  QLineEdit& acceso = campo("txtacceso");
  QLineEdit& clave = campo("txtclave");
  // Both parts are needed; otherwise nothing is added and what was typed stays in place.
  if (acceso.text().isEmpty() || clave.text().isEmpty()) return;
  // "/home/ana/notas.txt" with the keyword "notas" becomes the single text "/home/ana/notas.txt
  // [notas", which guarda() stores unchanged as one row.
  listaaccesos_->addItem(acceso.text() + QStringLiteral(" [") + clave.text());
  acceso.clear();
  clave.clear();
}

void Tfrmconfig::eliminaSeleccion() {
  const auto elegidos = listaaccesos_->selectedItems();
  // Deleting a QListWidgetItem also takes it out of its list. The list keeps Qt's default single
  // selection, so the first selected item is the only one; with none selected nothing happens.
  if (!elegidos.isEmpty()) delete elegidos.front();
}

}  // namespace zuk
