// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSize>
#include <QString>
#include <span>

namespace zuk::arte {

// One picture of data/arte: its file name and the size its window gives it.
struct Dibujo {
  const char* archivo;
  QSize tamano;
};

std::span<const Dibujo> catalogo();

// The faces, in the order the main window stacks them at start.
std::span<const char* const> caras();

inline constexpr QSize kTamanoPiel{503, 526};

// The skin's window region: the body and, below a transparent gap, the lower strip.
inline constexpr int kCuerpoIzquierda = 1, kCuerpoArriba = 10, kCuerpoDerecha = 498,
                     kCuerpoAbajo = 296;
inline constexpr int kFranjaIzquierda = 2, kFranjaArriba = 301, kFranjaDerecha = 488,
                     kFranjaAbajo = 375;

// The face pictures sit at the skin's top left corner.
inline constexpr QSize kTamanoCara{217, 185};

inline constexpr int kTamanosIcono[] = {16, 22, 32, 48};

}  // namespace zuk::arte
