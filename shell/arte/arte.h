// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The persona's artwork: the SVG pictures of data/arte compiled into the program as
// ":/arte/NAME.svg", drawn at whatever size and pixel ratio a window needs, so that
// they stay sharp at any scaling. The skin's picture also gives the main window its
// shape. Every window of the desktop takes its pictures from here.
#include <QImage>
#include <QRegion>
#include <QSize>
#include <QString>

namespace zuk {

// The resource path of the picture NAME ("logo" -> ":/arte/logo.svg").
QString rutaArte(const QString& nombre);

namespace arte {

// The picture NAME drawn over a transparent image of tamano logical pixels times dpr,
// with that pixel ratio set; a null image when the picture is missing or unreadable.
// Taken from the pictures drawn ahead (anticipo.h) when one was drawn for exactly this.
QImage imagen(const QString& nombre, QSize tamano, qreal dpr = 1.0);

// The same, always drawn now; safe on any thread, with or without a QGuiApplication.
QImage dibuja(const QString& nombre, QSize tamano, qreal dpr = 1.0);

// The region, in logical pixels, where the picture NAME drawn at tamano is not
// transparent (alpha of at least one half); empty when the picture is missing.
QRegion regionOpaca(const QString& nombre, QSize tamano);

// The same for an image already drawn at one pixel per logical pixel, in any format
// (16-bit ones included).
QRegion regionOpaca(const QImage& imagen);

}  // namespace arte
}  // namespace zuk
