#include "shell/plataforma_consola.h"

#include <QDateTime>
#include <QFileInfo>
#include <QLocale>
#include <QProcess>
#include <QString>
#include <iostream>

#include "engine/cp1252.h"

namespace zuk {
namespace {

QString aQString(std::string_view cp1252) { return QString::fromStdString(aUtf8(cp1252)); }

std::string desdeQString(const QString& s) { return desdeUtf8(s.toStdString()); }

}  // namespace

void PlataformaConsola::conecta(std::function<void(std::string_view)> escribe,
                                std::function<void()> cierra) {
  escribe_ = std::move(escribe);
  cierra_ = std::move(cierra);
}

void PlataformaConsola::cierra() {
  if (cierra_) cierra_();
}

void PlataformaConsola::abre(std::string_view destino) {
  const QString d = aQString(destino).trimmed();
  if (d.isEmpty()) return;
  const QFileInfo fichero(d);
  if (fichero.isFile() && fichero.isExecutable()) {
    QProcess::startDetached(fichero.absoluteFilePath(), {});
  } else {
    QProcess::startDetached(QStringLiteral("xdg-open"), {d});
  }
}

void PlataformaConsola::miracorreo() {
  if (!escribe_) return;
  escribe_(
      "No tengo configurado ning\xFAn servicio de correo, as\xED que no puedo mirar tu buz\xF3n.");
}

void PlataformaConsola::busqueda(std::string_view) {
  if (!escribe_) return;
  escribe_(
      "Todav\xED"
      "a no s\xE9 buscar en la web desde aqu\xED.");
}

std::string PlataformaConsola::horaLarga() {
  return desdeQString(QLocale::system().toString(QTime::currentTime(), QLocale::LongFormat));
}

std::string PlataformaConsola::fechaCorta() {
  return desdeQString(QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat));
}

// The password is keyed by the data directory, so two installs keep their own.
std::optional<std::string> PlataformaConsola::leeClavePop(std::string_view dirdatos) {
  const auto clave = llavero_.lee("pop3:" + aUtf8(dirdatos));
  if (!clave) return std::nullopt;
  return desdeUtf8(*clave);
}

bool PlataformaConsola::guardaClavePop(std::string_view dirdatos, std::string_view clave) {
  return llavero_.guarda("pop3:" + aUtf8(dirdatos), aUtf8(clave));
}

void PlataformaConsola::error(std::string_view mensaje) {
  std::cerr << "Error: " << aUtf8Visible(mensaje) << std::endl;
}

}  // namespace zuk
