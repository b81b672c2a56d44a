// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/escritorio/sistema_escritorio.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>
#include <QMimeData>
#include <QNetworkReply>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QUrl>

#include "engine/cp1252.h"
#include "shell/apertura.h"
#include "shell/ventanas/texto_qt.h"
#include "shell/voz/sonido.h"

namespace zuk {
namespace {

// A banner is a few lines of news; more than this is not shown.
constexpr qint64 kMaxAnuncio = 256 * 1024;

}  // namespace

namespace {

ResultadoApertura arrancado(bool bien) {
  return bien ? ResultadoApertura{true, ""} : ResultadoApertura{false, "no se pudo arrancar"};
}

// The desktop's opener says only whether it found a handler.
ResultadoApertura abierto(bool bien) {
  return bien ? ResultadoApertura{true, ""}
              : ResultadoApertura{false, "no hay programa para abrirlo"};
}

}  // namespace

ResultadoApertura SistemaEscritorio::abreDireccion(std::string_view direccion) {
  const auto url = direccionSegura(direccion);
  if (!url) return {false, "no es una direcci\xF3n v\xE1lida"};
  return abierto(QDesktopServices::openUrl(*url));
}

ResultadoApertura SistemaEscritorio::abre(std::string_view destino) {
  const QString d = aQString(destino).trimmed();
  if (d.isEmpty()) return {false, "no dice qu\xE9 abrir"};
  const QFileInfo fichero(d);
  if (fichero.isFile() && fichero.isExecutable()) {
    return arrancado(QProcess::startDetached(fichero.absoluteFilePath(), {}));
  }
  if (fichero.exists()) {
    return abierto(QDesktopServices::openUrl(QUrl::fromLocalFile(fichero.absoluteFilePath())));
  }
  // "http://...", "mailto:..." and the like; a one-letter scheme would be a drive.
  const QUrl direccion(d, QUrl::StrictMode);
  if (direccion.isValid() && direccion.scheme().size() > 1) {
    return abierto(QDesktopServices::openUrl(direccion));
  }
  // A path that is not there ("c:\windows\notepad.exe" here) names nothing.
  if (d.contains(QLatin1Char('/')) || d.contains(QLatin1Char('\\'))) return {false, "no existe"};
  const QString programa = QStandardPaths::findExecutable(d);
  if (!programa.isEmpty()) return arrancado(QProcess::startDetached(programa, {}));
  return abierto(QDesktopServices::openUrl(QUrl::fromUserInput(d)));
}

void SistemaEscritorio::ponPortapapeles(std::string_view texto) {
  QGuiApplication::clipboard()->setText(aQString(texto));
}

std::optional<std::string> SistemaEscritorio::leePortapapeles() {
  const QMimeData* datos = QGuiApplication::clipboard()->mimeData();
  if (!datos || !datos->hasText()) return std::nullopt;
  return lineaDesdeQString(datos->text());
}

SistemaEscritorio::SistemaEscritorio(TForm1& ventana, Tinf& informacion)
    : ventana_(ventana), informacion_(informacion) {}

VozEspeak& SistemaEscritorio::voz() {
  if (!voz_) voz_ = std::make_unique<VozEspeak>(VozEspeak::Destino{{}, haySonido(), {}});
  return *voz_;
}

QWidget* SistemaEscritorio::duena() const { return ventana_.isVisible() ? &ventana_ : nullptr; }

void SistemaEscritorio::error(std::string_view mensaje) {
  auto* caja = new QMessageBox(QMessageBox::Critical, QStringLiteral("Zuk 2001"), aQString(mensaje),
                               QMessageBox::Ok, duena());
  caja->setObjectName(QStringLiteral("error"));
  caja->setAttribute(Qt::WA_DeleteOnClose);
  caja->show();
}

void SistemaEscritorio::confirma(std::string_view pregunta, std::function<void(bool)> respuesta) {
  auto* caja = new QMessageBox(QMessageBox::Question, QStringLiteral("Zuk 2001"),
                               aQString(pregunta), QMessageBox::Yes | QMessageBox::No, duena());
  caja->setObjectName(QStringLiteral("confirma"));
  caja->button(QMessageBox::Yes)->setText(QStringLiteral("Sí"));
  caja->button(QMessageBox::No)->setText(QStringLiteral("No"));
  caja->setAttribute(Qt::WA_DeleteOnClose);
  QObject::connect(caja, &QMessageBox::finished, caja,
                   [caja, respuesta = std::move(respuesta)](int) {
                     respuesta(caja->clickedButton() == caja->button(QMessageBox::Yes));
                   });
  caja->show();
}

void SistemaEscritorio::habla(std::string_view texto) { voz().habla(aUtf8(texto)); }

std::vector<std::string> SistemaEscritorio::voces() {
  std::vector<std::string> nombres;
  for (const std::string& v : voz().voces()) nombres.push_back(desdeUtf8(v));
  return nombres;
}

void SistemaEscritorio::seleccionaVoz(std::string_view nombre) {
  voz().seleccionaVoz(aUtf8(nombre));
}

void SistemaEscritorio::avisa(std::string_view mensaje) {
  if (!alAvisar_) {
    PlataformaComun::avisa(mensaje);
    return;
  }
  alAvisar_(mensaje);
}

void SistemaEscritorio::indicadorCorreo(bool conCorreo) {
  ventana_.estado().ponTexto(
      2, conCorreo ? QStringLiteral("Con correo") : QStringLiteral("Sin correo"));
  if (alIndicarCorreo_) alIndicarCorreo_(conCorreo);
}

void SistemaEscritorio::muestraNuevaVersion(bool visible) {
  ventana_.lblnueva().setVisible(visible);
}

void SistemaEscritorio::muestraAnuncio(std::string_view direccion) {
  QTextBrowser& banner = ventana_.banner();
  banner.show();
  QNetworkReply* respuesta = red_.get(QNetworkRequest(QUrl(aQString(direccion))));
  QObject::connect(respuesta, &QNetworkReply::finished, &banner, [respuesta, &banner] {
    respuesta->deleteLater();
    if (respuesta->error() == QNetworkReply::NoError) {
      banner.setHtml(QString::fromUtf8(respuesta->read(kMaxAnuncio)));
    }
  });
}

void SistemaEscritorio::textoInformacion(std::string_view texto) {
  informacion_.ponTexto(aQString(texto));
}

}  // namespace zuk
