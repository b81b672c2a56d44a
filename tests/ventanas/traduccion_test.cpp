// SPDX-License-Identifier: GPL-3.0-or-later
// Qt's own texts come out Spanish once its translations are loaded, whatever the locale:
// the standard buttons, the file dialog and a text box's context menu.
#include <gtest/gtest.h>

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <memory>

#include "shell/ventanas/traduccion_qt.h"

namespace zuk {
namespace {

// Loads the Spanish translation and reads the texts back from real widgets. The loading comes
// first because the buttons, the dialog and the menu take their texts when they are created. The &
// that marks a shortcut letter is stripped before comparing, so the choice of letter does not
// matter.
QString sinAtajo(QString t) { return t.remove(u'&'); }

TEST(TraduccionQt, StandardButtonsFileDialogAndContextMenuAreSpanish) {
  ASSERT_TRUE(cargaTraduccionQt()) << "qt6-translations-l10n is not installed";

  QDialogButtonBox botones(QDialogButtonBox::Ok | QDialogButtonBox::Cancel |
                           QDialogButtonBox::Yes | QDialogButtonBox::Save);
  const struct {
    QDialogButtonBox::StandardButton boton;
    const char* texto;
  } casos[] = {{QDialogButtonBox::Ok, "Aceptar"},
               {QDialogButtonBox::Cancel, "Cancelar"},
               {QDialogButtonBox::Yes, "Sí"},
               {QDialogButtonBox::Save, "Guardar"}};
  for (const auto& c : casos) {
    EXPECT_EQ(sinAtajo(botones.button(c.boton)->text()), QString::fromUtf8(c.texto));
  }

  QFileDialog dialogo(nullptr, QStringLiteral("Abrir"));
  // A native dialog has no Qt widgets inside to look for; Qt's own one holds the button box as a
  // child.
  dialogo.setOption(QFileDialog::DontUseNativeDialog);
  auto* cajaDialogo = dialogo.findChild<QDialogButtonBox*>();
  ASSERT_NE(cajaDialogo, nullptr);
  EXPECT_EQ(sinAtajo(cajaDialogo->button(QDialogButtonBox::Cancel)->text()), "Cancelar");

  QLineEdit caja(QStringLiteral("hola"));
  // The caller owns the menu that Qt hands back, so it is kept in a unique_ptr.
  const std::unique_ptr<QMenu> menu(caja.createStandardContextMenu());
  QStringList textos;
  // An action may carry its key after a tab: "&Copiar\tCtrl+C" becomes "Copiar".
  for (const QAction* a : menu->actions()) textos << sinAtajo(a->text()).section(u'\t', 0, 0);
  EXPECT_TRUE(textos.contains("Copiar")) << textos.join(", ").toStdString();
  EXPECT_TRUE(textos.contains("Pegar")) << textos.join(", ").toStdString();
}

}  // namespace
}  // namespace zuk
