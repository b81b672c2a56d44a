// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Work of the desktop's start-up moved off its path. While the application connects to
// the display, a worker thread lets fontconfig read its configuration; once it is
// built, worker threads draw the pictures the first windows show (the splash's, the
// window icon's, the main window's skin) while the UI thread goes on, and arte::imagen
// takes a picture drawn ahead for exactly the same name, size and pixel ratio instead
// of drawing it again. A picture asked for at another size or ratio is drawn then.
#include <QImage>
#include <QSize>
#include <QString>
#include <vector>

namespace zuk::arte {

struct Encargo {
  QString nombre;
  QSize tamano;
  qreal dpr = 1.0;
};

// Starts fontconfig's set-up on a worker thread; touches nothing of Qt, so it can run
// while the application is being built.
void anticipaFuentes();

// Starts drawing each encargo on a worker thread of its own (REQUIRES: the
// QGuiApplication exists: painting reads its default font).
void anticipa(const std::vector<Encargo>& encargos);

// The picture drawn ahead for exactly this encargo, once: it waits for the drawing to
// end; a null image when nothing was drawn ahead for it (or it was already taken).
QImage recoge(const QString& nombre, QSize tamano, qreal dpr);

}  // namespace zuk::arte
