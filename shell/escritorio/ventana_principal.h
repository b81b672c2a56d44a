// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TForm1, the persona's own window: a borderless skinned console, clipped to the skin
// picture's opaque parts (the body and the separate lower strip), dragged by the
// picture. The face sits in the upper left corner, the typed-out conversation below
// it, the input box at the bottom, and transparent hot spots over the picture act as
// buttons.
//
//   txtentrada (Enter) -> alEntrar -> the dispatcher ... -> escribecad -> transcript
//   tmrescribe tick -> the character typed -> salidareal
//
// The window holds the controls under their own names and knows nothing of the core:
// whoever owns it feeds it characters and faces and reacts to its hot spots.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTextBrowser>
#include <QWidget>
#include <array>
#include <functional>

#include "dialogue/plataforma.h"
#include "shell/arte/imagen_svg.h"
#include "shell/escritorio/linea_estado.h"
#include "shell/escritorio/pantalla_salida.h"
#include "shell/ventanas/anillo_foco.h"
#include "shell/ventanas/aviso_lector.h"
#include "shell/ventanas/zona_activa.h"

namespace zuk {

// The main window's size, the skin picture's.
inline constexpr QSize kTamanoPrincipal{503, 526};

// The hot spots over the skin picture, under their controls' names, in the order Tab
// reaches them after the display.
enum class Zona {
  Label9,    // "Salir"
  Label10,   // "Estadísticas"
  Label14,   // "Panel de configuración"
  Label17,   // "Pasar a segundo plano"
  Label15,   // "Como usar Zuk 2001"
  Label18,   // "Acerca de Zuk2001"
  Label16,   // "Abrir conversación"
  Label13,   // "Guardar esta conversación"
  Label1,    // the maker's page
  Label12,   // the maker's page
  lblnueva,  // "Nueva versión!", hidden until there is one
};
inline constexpr std::size_t kNumZonas = static_cast<std::size_t>(Zona::lblnueva) + 1;

class TForm1 : public QWidget {
 public:
  TForm1();

  PantallaSalida& salidareal() { return *salidareal_; }
  QLineEdit& txtentrada() { return *txtentrada_; }
  LineaEstado& estado() { return *estado_; }
  QCheckBox& Activarsntesisdevoz1() { return *voz_; }
  QTextBrowser& banner() { return *banner_; }
  ZonaActiva& lblnueva() { return zona(Zona::lblnueva); }
  // Tells a screen reader a reply, once and whole.
  AvisoLector& aviso() { return *aviso_; }
  // The name plate on the skin's top band, lblnombrebot: the persona's name in
  // capitals, made smaller to fit and cut short with "…" where it still does not.
  void ponNombrebot(const QString& nombre);
  QLabel& lblnombrebot() { return *lblnombrebot_; }
  ZonaActiva& zona(Zona z) { return *zonas_[static_cast<std::size_t>(z)]; }

  // Brings the face forward, over every other face.
  void muestraCara(Cara cara);
  // The face now seen: the one in front of the others.
  Cara caraVisible() const;

  // Called with the input box's text when Enter is pressed in it; the box is emptied.
  void alEntrar(std::function<void(const QString&)> accion) { alEntrar_ = std::move(accion); }
  // Called once when the window is about to close, before it goes.
  void alCerrar(std::function<void()> accion) { alCerrar_ = std::move(accion); }

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;
  void closeEvent(QCloseEvent* evento) override;

 private:
  void creaCaras();
  void creaTextos();
  void creaZonas();
  void ordenaTabulacion();

  std::array<ImagenSvg*, 7> caras_{};  // indexed by Cara
  QImage piel_;  // the skin drawn for the shape, until the skin's control takes it
  PantallaSalida* salidareal_ = nullptr;
  QLineEdit* txtentrada_ = nullptr;
  QCheckBox* voz_ = nullptr;
  LineaEstado* estado_ = nullptr;
  QTextBrowser* banner_ = nullptr;
  std::array<ZonaActiva*, kNumZonas> zonas_{};  // indexed by Zona
  QLabel* lblnombrebot_ = nullptr;
  AvisoLector* aviso_ = nullptr;
  AnilloFoco* anillo_ = nullptr;
  std::function<void(const QString&)> alEntrar_;
  std::function<void()> alCerrar_;
  bool cerrada_ = false;
};

}  // namespace zuk
