// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/ventanas/ventana_estadisticas.h"

#include "shell/arte/arte.h"
#include "shell/arte/imagen_svg.h"
#include "shell/ventanas/cierre_escape.h"
#include "shell/ventanas/etiqueta_pulsable.h"
#include "shell/ventanas/fuente_ventanas.h"
#include "shell/ventanas/texto_qt.h"

namespace zuk {
namespace {

// Builds a fixed-size window of captions and figures and fills it on request from the knowledge it
// was given. The constructor only lays things out, so the figures read "0" until a refresh runs.
// One refresh copies the counters and the version from a single snapshot, and a separate one asks
// for the experience. The two links open or send nothing themselves: they emit signals for the
// owner of the window to act on.
constexpr int kAncho = 193;
constexpr int kAlto = 252;
constexpr int kColumnaValor = 132;
constexpr int kAltoFila = 18;

// The site's name as the link shows it: the address without its scheme and final "/".
QString nombreSitio(QString direccion) {
  for (const auto* esquema : {"https://", "http://"}) {
    if (direccion.startsWith(QLatin1String(esquema))) direccion.remove(0, int(qstrlen(esquema)));
  }
  while (direccion.endsWith(u'/')) direccion.chop(1);
  return direccion;
}

}  // namespace

Test::Test(const Conocimiento& conocimiento, const QString& paginaWeb, QWidget* padre)
    : QWidget(padre, Qt::Tool), conocimiento_(conocimiento) {
  setObjectName(QStringLiteral("Test"));
  cierraConEscape(*this);
  setWindowTitle(QStringLiteral("Estadísticas"));
  setFixedSize(kAncho, kAlto);
  move(688, 114);
  coloresDelEscritorio(*this);
  setFont(fuentePixeles(kFuenteVentanas, 11));

  auto* logo = new ImagenSvg(rutaArte(QStringLiteral("logo")), this);
  logo->setObjectName(QStringLiteral("logo"));
  // Integer division: (193 - 180) / 2 gives a left margin of 6, with the spare pixel on the right.
  logo->setGeometry((kAncho - 180) / 2, 8, 180, 56);

  // The rows stand at y = 72, 90, 108, 126 and 144; the last ends at 160, clear of Label1 at 172.
  lblexp_ = fila(QStringLiteral("Experiencia:"), "lblexp", 72);
  lblconc_ = fila(QStringLiteral("Conc.  conocidos"), "lblconc", 72 + kAltoFila);
  lbladq_ = fila(QStringLiteral("Adquiridos"), "lbladq", 72 + 2 * kAltoFila);
  lblpreg_ = fila(QStringLiteral("Preg. sin resp."), "lblpreg", 72 + 3 * kAltoFila);
  lblpal_ = fila(QStringLiteral("Palabras no recon."), "lblpal", 72 + 4 * kAltoFila);

  Label1_ = new QLabel(QStringLiteral("Versión"), this);
  Label1_->setObjectName(QStringLiteral("Label1"));
  Label1_->setGeometry(12, 172, kAncho - 24, 16);

  auto* Label19 = enlace(nombreSitio(paginaWeb), font(), this);
  Label19->setObjectName(QStringLiteral("Label19"));
  Label19->move(12, 200);
  // The lambda keeps its own copy of the full address, since the reference ends with the
  // constructor and the label shows only the shortened name.
  connect(Label19, &EtiquetaPulsable::pulsada, this, [this, paginaWeb] { emit abre(paginaWeb); });

  auto* Label20 = enlace(QStringLiteral("Enviar datos"), font(), this);
  Label20->setObjectName(QStringLiteral("Label20"));
  Label20->move(12, 222);
  connect(Label20, &EtiquetaPulsable::pulsada, this, &Test::enviaDatos);
}

// Creates the caption and its value label as children of the window, which deletes them, and
// returns the value label for later refreshes. The caption spans x = 12 to 128 and the value
// starts at 132 with 49 pixels of width.
QLabel* Test::fila(const QString& rotulo, const char* nombre, int y) {
  auto* r = new QLabel(rotulo, this);
  r->setGeometry(12, y, kColumnaValor - 16, 16);
  auto* valor = new QLabel(QStringLiteral("0"), this);
  // The figure is read with its caption.
  r->setBuddy(valor);
  valor->setObjectName(QString::fromLatin1(nombre));
  valor->setGeometry(kColumnaValor, y, kAncho - kColumnaValor - 12, 16);
  return valor;
}

void Test::estadistica() {
  const Estadisticas e = conocimiento_.contadores();
  lblconc_->setNum(e.conocidos);
  lbladq_->setNum(e.adquiridos);
  lblpreg_->setNum(e.sinRespuesta);
  lblpal_->setNum(e.noReconocidas);
  Label1_->setText(aQString(e.version));
}

void Test::cuentaExperiencia() { lblexp_->setNum(conocimiento_.experiencia()); }

void Test::muestra() {
  show();
  raise();
  estadistica();
  cuentaExperiencia();
}

}  // namespace zuk
