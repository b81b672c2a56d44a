// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogo_arte.h"

#include <array>

namespace zuk::arte {

namespace {

// Holds the table of artwork files, each with the pixel size it is drawn at, and hands out
// read-only spans over static storage, so a caller may keep pointers to the entries.
constexpr std::array kCatalogo{
    Dibujo{"piel.svg", kTamanoPiel},        Dibujo{"image1.svg", {473, 68}},
    Dibujo{"xd.svg", kTamanoCara},          Dibujo{"caraenfado.svg", kTamanoCara},
    Dibujo{"cara1.svg", kTamanoCara},       Dibujo{"cara2.svg", kTamanoCara},
    Dibujo{"cara3.svg", kTamanoCara},       Dibujo{"cara4.svg", kTamanoCara},
    Dibujo{"carapalmeo.svg", kTamanoCara},  Dibujo{"zuk.svg", {48, 48}},
    Dibujo{"sicorr.svg", {40, 17}},         Dibujo{"nocorr.svg", {40, 17}},
    Dibujo{"image2.svg", {39, 17}},         Dibujo{"presentacion.svg", {329, 168}},
    Dibujo{"logo.svg", {180, 56}},          Dibujo{"acerca.svg", {48, 48}},
    Dibujo{"acerca_franja.svg", {249, 40}}, Dibujo{"inf.svg", {68, 31}},
};

// Each name here also stands in kCatalogo with kTamanoCara, so a new face goes into both tables.
// With fewer names than the explicit 7, the remaining entries would be null pointers.
constexpr std::array<const char*, 7> kCaras{"xd.svg",        "caraenfado.svg", "cara1.svg",
                                            "cara2.svg",     "cara3.svg",      "cara4.svg",
                                            "carapalmeo.svg"};

}  // namespace

std::span<const Dibujo> catalogo() { return kCatalogo; }

std::span<const char* const> caras() { return kCaras; }

}  // namespace zuk::arte
