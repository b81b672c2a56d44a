#include "shell/escritorio/sistema_escritorio.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>
#include <QMimeData>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

#include "shell/ventanas/texto_qt.h"

namespace zuk {

void SistemaEscritorio::abre(std::string_view destino) {
  const QString d = aQString(destino).trimmed();
  if (d.isEmpty()) return;
  const QFileInfo fichero(d);
  if (fichero.isFile() && fichero.isExecutable()) {
    QProcess::startDetached(fichero.absoluteFilePath(), {});
    return;
  }
  if (fichero.exists()) {
    QDesktopServices::openUrl(QUrl::fromLocalFile(fichero.absoluteFilePath()));
    return;
  }
  // "http://...", "mailto:..." and the like; a one-letter scheme would be a drive.
  const QUrl direccion(d, QUrl::StrictMode);
  if (direccion.isValid() && direccion.scheme().size() > 1) {
    QDesktopServices::openUrl(direccion);
    return;
  }
  const QString programa = QStandardPaths::findExecutable(d);
  if (!programa.isEmpty()) {
    QProcess::startDetached(programa, {});
    return;
  }
  QDesktopServices::openUrl(QUrl::fromUserInput(d));
}

void SistemaEscritorio::ponPortapapeles(std::string_view texto) {
  QGuiApplication::clipboard()->setText(aQString(texto));
}

std::optional<std::string> SistemaEscritorio::leePortapapeles() {
  const QMimeData* datos = QGuiApplication::clipboard()->mimeData();
  if (!datos || !datos->hasText()) return std::nullopt;
  return desdeQString(datos->text());
}

void SistemaEscritorio::error(std::string_view mensaje) {
  QWidget* padre = ventana_ && ventana_->isVisible() ? ventana_.data() : nullptr;
  auto* caja = new QMessageBox(QMessageBox::Critical, QStringLiteral("Zuk 2001"), aQString(mensaje),
                               QMessageBox::Ok, padre);
  caja->setObjectName(QStringLiteral("error"));
  caja->setAttribute(Qt::WA_DeleteOnClose);
  caja->show();
}

}  // namespace zuk
