// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/escritorio/dialogos_conversacion.h"

#include <QFileInfo>

namespace zuk {
namespace {

QFileDialog* dialogo(QWidget* ventana, const char* nombre, const QString& titulo,
                     const QString& directorio, QFileDialog::AcceptMode modo) {
  auto* d = new QFileDialog(ventana, titulo, directorio, QStringLiteral("*.cnv"));
  d->setObjectName(QString::fromLatin1(nombre));
  d->setAcceptMode(modo);
  d->setFileMode(modo == QFileDialog::AcceptSave ? QFileDialog::AnyFile
                                                 : QFileDialog::ExistingFile);
  // Qt's own dialog, the same on every desktop, which a test can drive.
  d->setOption(QFileDialog::DontUseNativeDialog);
  d->setOption(QFileDialog::DontConfirmOverwrite);
  d->setWindowModality(Qt::ApplicationModal);
  return d;
}

// A name typed without the extension gets it, or the open dialog, which lists "*.cnv"
// only, would never show the conversation again.
QString conExtension(const QString& ruta) {
  const QString extension = QStringLiteral(".cnv");
  return ruta.endsWith(extension, Qt::CaseInsensitive) ? ruta : ruta + extension;
}

}  // namespace

DialogosConversacion::DialogosConversacion(QWidget* ventana, const QString& directorio)
    : ventana_(ventana), directorio_(directorio) {}

QFileDialog& DialogosConversacion::Save() {
  if (!Save_) {
    Save_ = dialogo(ventana_, "Save", QStringLiteral("Salvar conversación con Zuk"), directorio_,
                    QFileDialog::AcceptSave);
    QObject::connect(Save_, &QFileDialog::fileSelected, Save_, [this](const QString& elegida) {
      const QString ruta = conExtension(elegida);
      ultimoNombre_ = QFileInfo(ruta).fileName();
      if (guarda_) guarda_(ruta);
    });
  }
  return *Save_;
}

QFileDialog& DialogosConversacion::open() {
  if (!open_) {
    open_ = dialogo(ventana_, "open", QStringLiteral("Abrir conversación con Zuk"), directorio_,
                    QFileDialog::AcceptOpen);
    QObject::connect(open_, &QFileDialog::fileSelected, open_, [this](const QString& ruta) {
      if (abre_) abre_(ruta);
    });
  }
  return *open_;
}

void DialogosConversacion::Label13Click(std::function<void(const QString&)> guarda) {
  guarda_ = std::move(guarda);
  Save().selectFile(ultimoNombre_);
  Save().open();
}

void DialogosConversacion::Label16Click(std::function<void(const QString&)> abre) {
  abre_ = std::move(abre);
  open().open();
}

}  // namespace zuk
