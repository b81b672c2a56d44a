// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The whole desktop in a temporary data directory, on the offscreen platform: a small
// pattern file whose replies call for each face, a seeded generator, and the addresses
// the program asks the desktop to open, caught before they reach a browser.
#include <QDesktopServices>
#include <QObject>
#include <QTimer>
#include <QUrl>
#include <memory>
#include <vector>

#include "shell/escritorio/escritorio.h"
#include "tests/apoyo/directorio_temporal.h"

namespace zuk::prueba {

class Abridor : public QObject {
  Q_OBJECT
 public:
  Abridor() {
    for (const char* esquema : {"http", "https", "mailto", "file"}) {
      QDesktopServices::setUrlHandler(QString::fromLatin1(esquema), this, "abre");
    }
  }
  ~Abridor() override {
    for (const char* esquema : {"http", "https", "mailto", "file"}) {
      QDesktopServices::unsetUrlHandler(QString::fromLatin1(esquema));
    }
  }
  std::vector<QUrl> abiertas;

 public slots:
  void abre(const QUrl& url) { abiertas.push_back(url); }
};

inline const char* const kPaginaAutor = "http://autor.zuk.example/";

// A port on 127.0.0.1 where nothing listens: outside services pointed there fail at
// once, without a name lookup or a wait.
std::string puertoCerrado();

// Outside services that all point at closed ports of 127.0.0.1.
ConfiguracionServicios serviciosLocales();

class EscritorioPrueba {
 public:
  explicit EscritorioPrueba(ConfiguracionServicios servicios = serviciosLocales());
  ~EscritorioPrueba();

  // Types the line into the main input box and presses Enter.
  void di(const QString& linea);
  // Ticks tmrescribe until the display has caught up with the transcript.
  int tecleaTodo();
  // What the display shows once it has caught up with the transcript.
  QString pantallaEsperada() const;

  DirectorioTemporal dir;
  Abridor abridor;
  Aleatorio aleatorio{5};
  std::unique_ptr<Escritorio> e;
  TForm1* f = nullptr;
};

}  // namespace zuk::prueba
