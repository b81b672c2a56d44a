// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Qt's own texts in Spanish: the file dialogs, the context menus of the text boxes and
// the standard buttons, whatever language the desktop speaks. Zuk talks Spanish only.

namespace zuk {

// Loads Qt's Spanish translations (qtbase_es from Qt's translations folder, Debian's
// qt6-translations-l10n) into the running application and makes Spanish the default
// locale. False when the translations are not installed: Qt's texts stay English.
// REQUIRES: a QCoreApplication exists; it owns the translator.
bool cargaTraduccionQt();

}  // namespace zuk
