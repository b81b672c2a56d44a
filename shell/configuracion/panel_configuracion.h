// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Tfrmconfig, "Panel de configuración de Zuk": the one place where the user edits the
// settings kept in zuk.ini (names, mail account and watch, voice, wallpapers and their
// rotation, shortcuts) and the clipboard switch, which is not kept. While open it
// takes the main window's place.
//
//   Label14Click: main window's voice switch -> panel; state and grid -> fields;
//                 main window hidden, panel shown (FormShow: the three flags)
//   Button1Click ("Aceptar") or the close button (FormClose): fields -> state, grid
//                 and the main window's voice switch; list emptied; main window back
//
// Nothing is written to disk here and nothing is trimmed or validated: the values
// reach zuk.ini at shutdown, as typed (a changed password reaches the keyring when the
// panel closes, through alGuardar). Enter presses "Aceptar"; Escape closes the panel,
// which applies the fields just as the close button does.
#include <QCheckBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QWidget>
#include <array>
#include <functional>

#include "dialogue/opciones.h"
#include "knowledge/ajustes.h"
#include "knowledge/datafrase2.h"
#include "knowledge/plataforma_conocimiento.h"

namespace zuk {

class Tfrmconfig : public QWidget {
 public:
  // What the panel edits and whom it asks; everything outlives the panel.
  struct Enlaces {
    Ajustes& ajustes;
    Datafrase2& datafrase2;             // kColFondos wallpapers, kColAtajos shortcuts
    Opciones& opciones;                 // Entradaporportapapeles1, as the box changes
    PlataformaConocimiento& voces;      // the installed speech voices
    QCheckBox& Activarsntesisdevoz1;    // the main window's voice switch
    QWidget& principal;                 // the window the panel replaces
    QString web;                        // the maker's page, ending both messages
    std::function<void()> cambiafondo;  // "Rotar ahora"
    std::function<void()> alGuardar;    // once the fields are stored, on every closing
  };

  explicit Tfrmconfig(Enlaces enlaces);

  // Opens the panel in place of the main window.
  void Label14Click();
  // "Aceptar": applies the fields and gives the main window back, like the close button.
  void Button1Click() { close(); }

  QLineEdit& campo(const char* nombre);
  QCheckBox& casilla(const char* nombre);
  QPushButton& boton(const char* nombre);
  QListWidget& listaaccesos() { return *listaaccesos_; }
  // Built when first wanted: a file dialog is heavy, and most sessions never browse.
  QFileDialog& dlgbuscar();

 protected:
  void showEvent(QShowEvent* evento) override;
  void closeEvent(QCloseEvent* evento) override;
  void keyPressEvent(QKeyEvent* evento) override;

 private:
  QWidget* grupoNombres();
  QWidget* grupoCorreo();
  QWidget* grupoVoz();
  QWidget* grupoPortapapeles();
  QWidget* grupoFondos();
  QWidget* grupoAccesos();
  QLabel* rotulo(const QString& texto, QWidget* campo);
  // A labelled field on row y of a group's grid.
  void fila(QGridLayout* rejilla, int y, const QString& texto, QLineEdit* campo);
  QLineEdit* edita(const char* nombre);
  QCheckBox* marca(const char* nombre, const QString& texto);
  QPushButton* pulsador(const char* nombre, const QString& texto);
  QPushButton* buscar(QLineEdit* destino, const char* nombre);

  void FormShow();
  void FormClose();
  void rellena();
  void guarda();
  void ActivarsntesisdevozClick(bool marcada);
  void Button14Click();
  void agregaAcceso();
  void eliminaSeleccion();
  void informa(const QString& texto);

  Enlaces e_;
  bool abierto_ = false;
  std::array<QLineEdit*, kNumFondos> fondos_{};  // fondo1 to fondo5
  QListWidget* listaaccesos_ = nullptr;
  QFileDialog* dlgbuscar_ = nullptr;
  QLineEdit* destinoBusqueda_ = nullptr;
};

}  // namespace zuk
