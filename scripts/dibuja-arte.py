#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Draws Zuk's artwork: writes every picture of data/arte as SVG.

One drawing vocabulary for the whole set (palette, outline, Vexo's head, a small
stroke alphabet), so that the skin, the faces and the window pictures belong
together. Run it again after changing a shape: it rewrites every file.
"""

import math
import os
import sys

TINTA = "#1e2a4a"          # every outline
CARCASA = "#eef2f8"        # the console's shell
CARCASA_SOMBRA = "#d4ddeb"
PANEL = "#2c3e6b"          # dark panels and button faces
PANEL_CLARO = "#3f5a94"
PANTALLA = "#019bd6"       # the conversation display and the input box
CIELO = "#bfe7f8"
CIELO_ALTO = "#8fd3f0"
NARANJA = "#ff8a3d"        # Vexo
NARANJA_OSCURO = "#e2672b"
CREMA = "#ffe6c9"
ROSA = "#ff8fa0"
ROJO = "#ef5350"
VERDE = "#43c27a"
AMARILLO = "#ffc93c"
BLANCO = "#ffffff"
LAGRIMA = "#7fd0ff"

# Window region of the skin: the body and the lower strip, both as
# (x, y, width, height); the strip's top leaves a transparent gap below the body.
CUERPO = (1, 10, 498, 287)
FRANJA = (2, 301, 487, 75)
ANCHO_PIEL, ALTO_PIEL = 503, 526
ANCHO_CARA, ALTO_CARA = 217, 185

# Where Vexo's head sits inside a face (and on the skin's face stage).
CENTRO_CABEZA = (160, 112)


def num(v):
    """Short decimal form, so the files stay readable."""
    texto = f"{v:.2f}".rstrip("0").rstrip(".")
    return "0" if texto in ("-0", "") else texto


def atributos(**attrs):
    partes = []
    for clave, valor in attrs.items():
        if valor is None:
            continue
        nombre = clave.rstrip("_").replace("_", "-")
        if isinstance(valor, float):
            valor = num(valor)
        partes.append(f'{nombre}="{valor}"')
    return " ".join(partes)


def rect(x, y, w, h, rx=0, fill=None, stroke=None, sw=None, **extra):
    return (f'<rect {atributos(x=x, y=y, width=w, height=h, rx=rx or None, fill=fill or "none", stroke=stroke, stroke_width=sw, **extra)}/>')


def circulo(cx, cy, r, fill=None, stroke=None, sw=None, **extra):
    return f'<circle {atributos(cx=cx, cy=cy, r=r, fill=fill or "none", stroke=stroke, stroke_width=sw, **extra)}/>'


def elipse(cx, cy, rx, ry, fill=None, stroke=None, sw=None, **extra):
    return f'<ellipse {atributos(cx=cx, cy=cy, rx=rx, ry=ry, fill=fill or "none", stroke=stroke, stroke_width=sw, **extra)}/>'


def trazo(d, fill=None, stroke=TINTA, sw=3, **extra):
    return (f'<path {atributos(d=d, fill=fill or "none", stroke=stroke, stroke_width=sw, stroke_linecap="round", stroke_linejoin="round", **extra)}/>')


def relleno(d, fill, **extra):
    return f'<path {atributos(d=d, fill=fill, **extra)}/>'


def contorno_redondeado(x, y, w, h, rx, pasos=16):
    """The outline of a rounded rectangle as a polygon, clockwise from the top left."""
    puntos = []
    pasos = pasos if rx else 0
    esquinas = [(x + w - rx, y + rx, -90), (x + w - rx, y + h - rx, 0),
                (x + rx, y + h - rx, 90), (x + rx, y + rx, 180)]
    for cx, cy, inicio in esquinas:
        for k in range(pasos + 1):
            a = math.radians(inicio + 90 * k / max(pasos, 1))
            puntos.append((cx + rx * math.cos(a), cy + rx * math.sin(a)))
    return puntos


def recorta_poligono(puntos, caja):
    """Sutherland-Hodgman against the four sides of CAJA (x, y, width, height)."""
    cx, cy, cw, ch = caja
    lados = [(lambda p: p[0] >= cx, lambda a, b: _corte_x(a, b, cx)),
             (lambda p: p[0] <= cx + cw, lambda a, b: _corte_x(a, b, cx + cw)),
             (lambda p: p[1] >= cy, lambda a, b: _corte_y(a, b, cy)),
             (lambda p: p[1] <= cy + ch, lambda a, b: _corte_y(a, b, cy + ch))]
    for dentro, corte in lados:
        entrada, puntos = puntos, []
        for k, actual in enumerate(entrada):
            previo = entrada[k - 1]
            if dentro(actual):
                if not dentro(previo):
                    puntos.append(corte(previo, actual))
                puntos.append(actual)
            elif dentro(previo):
                puntos.append(corte(previo, actual))
    return puntos


def _corte_x(a, b, x):
    t = (x - a[0]) / (b[0] - a[0])
    return (x, a[1] + t * (b[1] - a[1]))


def _corte_y(a, b, y):
    t = (y - a[1]) / (b[1] - a[1])
    return (a[0] + t * (b[0] - a[0]), y)


def rect_recortado(x, y, w, h, rx, caja, **estilo):
    """The part of a rounded rectangle inside CAJA (x, y, width, height).

    Qt's renderer paints whatever lies outside a picture's box, so a picture that shows
    a piece of a larger shape must draw just that piece."""
    if caja is None:
        return rect(x, y, w, h, rx=rx, **estilo)
    puntos = recorta_poligono(contorno_redondeado(x, y, w, h, rx), caja)
    if not puntos:
        return ""
    d = "M" + " L".join(f"{num(px)} {num(py)}" for px, py in puntos) + " Z"
    return relleno(d, estilo.pop("fill"), **estilo)


def grupo(elementos, transform=None, **extra):
    cabeza = f"<g {atributos(transform=transform, **extra)}>" if (transform or extra) else "<g>"
    return cabeza + "".join(elementos) + "</g>"


def desplaza(x, y, s=1.0):
    return f"translate({num(x)} {num(y)})" + (f" scale({num(s)})" if s != 1 else "")


def documento(ancho, alto, elementos, defs=()):
    cabecera = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{ancho}" height="{alto}" '
                f'viewBox="0 0 {ancho} {alto}">')
    elementos = [x for x in elementos if x]
    cuerpo = ""
    if defs:
        cuerpo += "<defs>" + "".join(defs) + "</defs>"
    return cabecera + "\n" + cuerpo + "\n".join(elementos) + "\n</svg>\n"


def degradado(ident, arriba, abajo, desde=None, hasta=None):
    """A top-to-bottom gradient; given DESDE and HASTA it spans those rows of the
    picture instead of the shape, so that a cropped shape keeps the same colours."""
    if desde is None:
        cabeza = f'<linearGradient id="{ident}" x1="0" y1="0" x2="0" y2="1">'
    else:
        cabeza = (f'<linearGradient id="{ident}" gradientUnits="userSpaceOnUse" '
                  f'x1="0" y1="{num(desde)}" x2="0" y2="{num(hasta)}">')
    return (cabeza + f'<stop offset="0" stop-color="{arriba}"/>'
            f'<stop offset="1" stop-color="{abajo}"/></linearGradient>')


# A stroke alphabet on a 4 × 6 grid: labels become paths, so no font is needed.
LETRAS = {
    "A": [[(0, 6), (0, 2), (2, 0), (4, 2), (4, 6)], [(0, 3.6), (4, 3.6)]],
    "B": [[(0, 0), (0, 6), (3, 6), (4, 5), (4, 4), (3, 3), (0, 3)],
          [(0, 0), (3, 0), (4, 1), (4, 2), (3, 3)]],
    "C": [[(4, 1), (3, 0), (1, 0), (0, 1), (0, 5), (1, 6), (3, 6), (4, 5)]],
    "D": [[(0, 0), (0, 6), (2.5, 6), (4, 4.5), (4, 1.5), (2.5, 0), (0, 0)]],
    "E": [[(4, 0), (0, 0), (0, 6), (4, 6)], [(0, 3), (3, 3)]],
    "F": [[(4, 0), (0, 0), (0, 6)], [(0, 3), (3, 3)]],
    "G": [[(4, 1), (3, 0), (1, 0), (0, 1), (0, 5), (1, 6), (3, 6), (4, 5), (4, 3.5), (2.5, 3.5)]],
    "H": [[(0, 0), (0, 6)], [(4, 0), (4, 6)], [(0, 3), (4, 3)]],
    "I": [[(2, 0), (2, 6)], [(1, 0), (3, 0)], [(1, 6), (3, 6)]],
    "J": [[(4, 0), (4, 5), (3, 6), (1, 6), (0, 5)]],
    "K": [[(0, 0), (0, 6)], [(4, 0), (0, 3.6)], [(1.4, 2.5), (4, 6)]],
    "L": [[(0, 0), (0, 6), (4, 6)]],
    "M": [[(0, 6), (0, 0), (2, 3), (4, 0), (4, 6)]],
    "N": [[(0, 6), (0, 0), (4, 6), (4, 0)]],
    "O": [[(1, 0), (3, 0), (4, 1), (4, 5), (3, 6), (1, 6), (0, 5), (0, 1), (1, 0)]],
    "P": [[(0, 6), (0, 0), (3, 0), (4, 1), (4, 2), (3, 3), (0, 3)]],
    "R": [[(0, 6), (0, 0), (3, 0), (4, 1), (4, 2), (3, 3), (0, 3)], [(2, 3), (4, 6)]],
    "S": [[(4, 1), (3, 0), (1, 0), (0, 1), (0, 2), (1, 3), (3, 3), (4, 4), (4, 5), (3, 6), (1, 6), (0, 5)]],
    "T": [[(0, 0), (4, 0)], [(2, 0), (2, 6)]],
    "U": [[(0, 0), (0, 5), (1, 6), (3, 6), (4, 5), (4, 0)]],
    "V": [[(0, 0), (2, 6), (4, 0)]],
    "W": [[(0, 0), (1, 6), (2, 3), (3, 6), (4, 0)]],
    "X": [[(0, 0), (4, 6)], [(4, 0), (0, 6)]],
    "Y": [[(0, 0), (2, 3), (4, 0)], [(2, 3), (2, 6)]],
    "Z": [[(0, 0), (4, 0), (0, 6), (4, 6)]],
    "0": [[(1, 0), (3, 0), (4, 1), (4, 5), (3, 6), (1, 6), (0, 5), (0, 1), (1, 0)]],
    "1": [[(1, 1), (2, 0), (2, 6)], [(1, 6), (3, 6)]],
    "2": [[(0, 1), (1, 0), (3, 0), (4, 1), (4, 2), (0, 6), (4, 6)]],
    "?": [[(0, 1), (1, 0), (3, 0), (4, 1), (4, 2), (2, 3.4), (2, 4.2)]],
    "!": [[(2, 0), (2, 4)]],
}
PUNTOS = {"?": [(2, 6)], "!": [(2, 6)], ".": [(2, 6)]}
# Accented capitals: the plain letter with an acute stroke above the cap height.
for _acentuada, _base in zip("ÁÉÍÓÚ", "AEIOU"):
    LETRAS[_acentuada] = LETRAS[_base] + [[(1.6, -1.1), (2.9, -2.3)]]
AVANCE = 6
AVANCE_BLANCO = 4


def ancho_texto(texto, alto):
    u = alto / 6
    unidades = sum(AVANCE_BLANCO if c == " " else AVANCE for c in texto) - 2
    return unidades * u


def texto(cadena, x, y, alto, color=TINTA, grosor=None):
    """Draws CADENA with its top left corner at x, y and capitals ALTO pixels tall."""
    u = alto / 6
    grosor = grosor if grosor is not None else max(1.0, alto / 5)
    partes, puntos = [], []
    cursor = x
    for c in cadena:
        if c == " ":
            cursor += AVANCE_BLANCO * u
            continue
        for linea in LETRAS.get(c, []):
            pasos = [f"{num(cursor + px * u)} {num(y + py * u)}" for px, py in linea]
            partes.append("M" + " L".join(pasos))
        for px, py in PUNTOS.get(c, []):
            puntos.append(circulo(cursor + px * u, y + py * u, grosor * 0.65, fill=color))
        cursor += AVANCE * u
    return trazo(" ".join(partes), stroke=color, sw=grosor) + "".join(puntos)


def texto_centrado(cadena, cx, y, alto, color=TINTA, grosor=None):
    return texto(cadena, cx - ancho_texto(cadena, alto) / 2, y, alto, color, grosor)


# ---------------------------------------------------------------- Vexo

def vexo(expresion, con_cuerpo=True, pie=64):
    """Vexo in local coordinates: head of radius 42 centred on 0, 0.

    The body is cut flat at PIE: whatever frames Vexo draws its edge over that cut,
    since the renderers the windows use do not all honour clip paths."""
    e = []
    if con_cuerpo:
        e += torso(pie)
    e += antena(expresion)
    e += cabeza()
    e += EXPRESIONES[expresion]()
    if con_cuerpo and expresion == "carapalmeo":
        e += manos_aplaudiendo()
    return e


def torso(pie):
    return [
        relleno(f"M -34 {pie} L -34 58 Q -34 36 -12 36 L 12 36 Q 34 36 34 58 L 34 {pie} Z", PANEL_CLARO,
                stroke=TINTA, stroke_width=3.5, stroke_linejoin="round"),
        circulo(0, 52, 5.5, fill=AMARILLO, stroke=TINTA, sw=2.2),
        circulo(-1.6, 50.4, 1.6, fill=BLANCO),
    ]


def antena(expresion):
    bola = ROJO if expresion == "caraenfado" else AMARILLO
    return [trazo("M 0 -40 Q 2 -56 12 -64", sw=3.5),
            circulo(14, -66, 7, fill=bola, stroke=TINTA, sw=3),
            circulo(12, -68, 2.2, fill=BLANCO)]


def cabeza():
    return [
        rect(-49, -12, 10, 26, rx=4, fill=NARANJA_OSCURO, stroke=TINTA, sw=3),
        rect(39, -12, 10, 26, rx=4, fill=NARANJA_OSCURO, stroke=TINTA, sw=3),
        circulo(0, 0, 42, fill=NARANJA, stroke=TINTA, sw=3.5),
        relleno("M -30 -18 Q -22 -34 -4 -37", "none", stroke=BLANCO, stroke_width=4,
                stroke_linecap="round", opacity=0.55),
        elipse(0, 17, 27, 18, fill=CREMA),
    ]


def ojo_abierto(cx, mirada=(0, 0), alto=12, pupila=5.5):
    dx, dy = mirada
    return [elipse(cx, -6, 10, alto, fill=BLANCO, stroke=TINTA, sw=2.5),
            circulo(cx + dx, -6 + dy, pupila, fill=TINTA),
            circulo(cx + dx + 2, -6 + dy - 2.2, 1.9, fill=BLANCO)]


def ojos_abiertos(mirada=(0, 0), alto=12, pupila=5.5):
    return ojo_abierto(-15, mirada, alto, pupila) + ojo_abierto(15, mirada, alto, pupila)


def ojos_felices():
    return [trazo("M -24 -3 Q -15 -16 -6 -3", sw=3.5), trazo("M 6 -3 Q 15 -16 24 -3", sw=3.5)]


def mejillas(opacidad=0.75, color=ROSA):
    return [elipse(-27, 12, 6.5, 4, fill=color, opacity=opacidad),
            elipse(27, 12, 6.5, 4, fill=color, opacity=opacidad)]


def boca_abierta(ancho=13, hondo=16, lengua=True):
    d = f"M {-ancho} 16 Q 0 {16 + hondo * 0.35} {ancho} 16 Q {ancho} {16 + hondo} 0 {16 + hondo} Q {-ancho} {16 + hondo} {-ancho} 16 Z"
    e = [relleno(d, "#7a2233", stroke=TINTA, stroke_width=3, stroke_linejoin="round")]
    if lengua:
        e.append(elipse(0, 16 + hondo * 0.78, ancho * 0.55, hondo * 0.22, fill=ROSA))
    return e


def cara_atento():
    return (ojos_abiertos()
            + [trazo("M -23 -23 Q -15 -27 -7 -23", sw=2.5), trazo("M 7 -23 Q 15 -27 23 -23", sw=2.5)]
            + mejillas(0.5)
            + [trazo("M -10 20 Q 0 28 10 20", sw=3)])


def cara_pensativo():
    return (ojos_abiertos(mirada=(3, -5))
            + [trazo("M -23 -24 L -7 -22", sw=2.5), trazo("M 7 -25 Q 15 -31 23 -26", sw=2.5)]
            + [trazo("M -6 23 Q 3 20 11 22", sw=3)]
            + [circulo(33, -43, 2.6, fill=BLANCO, stroke=TINTA, sw=1.8),
               circulo(39, -55, 4, fill=BLANCO, stroke=TINTA, sw=2),
               elipse(35, -76, 11, 8.5, fill=BLANCO, stroke=TINTA, sw=2.2),
               circulo(30.5, -76, 1.5, fill=TINTA), circulo(35, -76, 1.5, fill=TINTA),
               circulo(39.5, -76, 1.5, fill=TINTA)])


def cara_de_lado():
    return (ojos_abiertos(mirada=(-5, 1))
            + [trazo("M -24 -22 Q -16 -24 -8 -22", sw=2.5), trazo("M 8 -22 Q 16 -24 24 -22", sw=2.5)]
            + mejillas(0.45)
            + [trazo("M -12 22 L -2 22", sw=3)])


def cara_sonriente():
    return (ojos_felices() + mejillas(0.9)
            + boca_abierta(ancho=14, hondo=14))


def manos_aplaudiendo():
    return [
        trazo("M -30 64 Q -26 56 -10 52", sw=3.5, stroke=TINTA),
        trazo("M 30 64 Q 26 56 10 52", sw=3.5, stroke=TINTA),
        elipse(-7, 50, 9, 11, fill=NARANJA, stroke=TINTA, sw=3, transform="rotate(-18 -7 50)"),
        elipse(7, 50, 9, 11, fill=NARANJA, stroke=TINTA, sw=3, transform="rotate(18 7 50)"),
        trazo("M -22 38 L -28 33", sw=2.5), trazo("M -24 48 L -32 48", sw=2.5),
        trazo("M 22 38 L 28 33", sw=2.5), trazo("M 24 48 L 32 48", sw=2.5),
    ]


def cara_palmeo():
    return (ojos_felices() + mejillas(0.9) + boca_abierta(ancho=12, hondo=11, lengua=False)
            + estrella(-52, -8, 6) + estrella(38, -52, 5))


def estrella(cx, cy, r):
    puntas = []
    for i in range(8):
        radio = r if i % 2 == 0 else r * 0.42
        a = math.pi / 4 * i - math.pi / 2
        puntas.append(f"{num(cx + radio * math.cos(a))} {num(cy + radio * math.sin(a))}")
    return [relleno("M" + " L".join(puntas) + " Z", AMARILLO, stroke=TINTA, stroke_width=1.6,
                    stroke_linejoin="round")]


def cara_enfado():
    vena = "M 24 -30 Q 28 -26 32 -30 M 28 -34 Q 24 -30 28 -26 M 28 -34 Q 32 -30 28 -26"
    return (ojos_abiertos(mirada=(0, 2), alto=10, pupila=4.5)
            + [relleno("M -26 -22 L -5 -13 L -5 -17 L -25 -27 Z", TINTA, stroke=TINTA,
                       stroke_width=2, stroke_linejoin="round"),
               relleno("M 26 -22 L 5 -13 L 5 -17 L 25 -27 Z", TINTA, stroke=TINTA,
                       stroke_width=2, stroke_linejoin="round")]
            + mejillas(0.6, ROJO)
            + [trazo("M -12 27 Q 0 17 12 27", sw=3.2), trazo(vena, stroke=ROJO, sw=2.6)]
            + [trazo("M 25 -54 q 4 -8 12 -4 q 6 -6 10 2 q 6 4 0 8 q -6 6 -12 0 q -8 2 -10 -6 Z",
                     fill="#5b6478", sw=2.2),
               trazo("M 31 -52 L 36 -48 L 34 -46 L 41 -42", stroke=AMARILLO, sw=1.6)])


def cara_risa():
    return ([trazo("M -24 -14 L -9 -6 L -24 2", sw=3.5), trazo("M 24 -14 L 9 -6 L 24 2", sw=3.5)]
            + mejillas(0.95)
            + boca_abierta(ancho=19, hondo=20)
            + [relleno("M -30 -2 q -5 8 0 11 q 5 -3 0 -11 Z", LAGRIMA, stroke=TINTA, stroke_width=1.6),
               relleno("M 30 -2 q 5 8 0 11 q -5 -3 0 -11 Z", LAGRIMA, stroke=TINTA, stroke_width=1.6)]
            + [trazo("M -48 -34 L -43 -28", sw=2.5), trazo("M -50 -20 L -44 -19", sw=2.5),
               trazo("M 48 -34 L 43 -28", sw=2.5), trazo("M 50 -20 L 44 -19", sw=2.5)])


EXPRESIONES = {
    "cara1": cara_atento,
    "cara2": cara_pensativo,
    "cara3": cara_de_lado,
    "cara4": cara_sonriente,
    "carapalmeo": cara_palmeo,
    "caraenfado": cara_enfado,
    "xd": cara_risa,
}


# ---------------------------------------------------------------- icons

def icono_carpeta(x, y):
    return [relleno(f"M {x} {y + 4} L {x + 8} {y + 4} L {x + 11} {y + 7} L {x + 24} {y + 7} "
                    f"L {x + 24} {y + 20} L {x} {y + 20} Z", AMARILLO, stroke=TINTA,
                    stroke_width=2.4, stroke_linejoin="round"),
            relleno(f"M {x + 3} {y + 11} L {x + 27} {y + 11} L {x + 23} {y + 20} L {x} {y + 20} Z",
                    "#ffe08a", stroke=TINTA, stroke_width=2.4, stroke_linejoin="round")]


def icono_disquete(x, y):
    return [relleno(f"M {x} {y} L {x + 18} {y} L {x + 22} {y + 4} L {x + 22} {y + 22} L {x} {y + 22} Z",
                    PANEL_CLARO, stroke=TINTA, stroke_width=2.4, stroke_linejoin="round"),
            rect(x + 5, y + 2, 11, 6, fill=CARCASA, stroke=TINTA, sw=1.6),
            rect(x + 4, y + 12, 14, 9, fill=BLANCO, stroke=TINTA, sw=1.6)]


def baldosa(x, y, w, h, icono, rotulo):
    """A floating button of the face stage: a tile with an icon and a caption."""
    e = [rect(x + 1.5, y + 3, w - 3, h - 3, rx=8, fill=TINTA, opacity=0.25),
         rect(x + 1.5, y + 1.5, w - 3, h - 4, rx=8, fill=BLANCO, stroke=TINTA, sw=2.5)]
    e += icono
    e.append(texto_centrado(rotulo, x + w / 2, y + h - 10, 5, TINTA, 1.2))
    return e


def boton_redondo(cx, cy, r, color, icono):
    return [circulo(cx, cy + 1, r, fill=TINTA, opacity=0.3),
            circulo(cx, cy, r, fill=color, stroke=TINTA, sw=2)] + icono


def engranaje(cx, cy, r):
    puntos = []
    for i in range(32):
        a = 2 * math.pi * i / 32
        radio = r if (i // 2) % 2 == 0 else r * 0.72
        puntos.append(f"{num(cx + radio * math.cos(a))} {num(cy + radio * math.sin(a))}")
    return [relleno("M" + " L".join(puntos) + " Z", AMARILLO, stroke=TINTA, stroke_width=1.4,
                    stroke_linejoin="round"),
            circulo(cx, cy, r * 0.32, fill=PANEL, stroke=TINTA, sw=1.2)]


def pastilla(x, y, w, h, color, icono, rotulo, alto_letra):
    """A wide console key: a pill with an icon on the left and a caption."""
    e = [rect(x, y + 1, w, h, rx=h / 2, fill=TINTA, opacity=0.3),
         rect(x, y, w, h - 1, rx=(h - 1) / 2, fill=color, stroke=TINTA, sw=2)]
    e += icono
    e.append(texto(rotulo, x + h + 2, y + (h - 1 - alto_letra) / 2, alto_letra, BLANCO, 1.25))
    return e


# ---------------------------------------------------------------- the skin

def carcasa(caja=None):
    x, y, w, h = CUERPO
    fx, fy, fw, fh = FRANJA
    return [
        rect_recortado(x, y, w, h, 10, caja, fill=TINTA),
        rect_recortado(x + 3, y + 3, w - 6, h - 6, 7, caja, fill="url(#carcasa)"),
        rect_recortado(fx, fy, fw, fh, 8, caja, fill=TINTA),
        rect_recortado(fx + 3, fy + 3, fw - 6, fh - 6, 5, caja, fill=CARCASA_SOMBRA),
    ]


def escenario():
    """The stage behind Vexo with the save and open buttons floating in it."""
    e = [rect(8, 17, 204, 160, rx=12, fill="url(#cielo)")]
    e += nube(40, 30, 1.0) + nube(36, 150, 0.8)
    e += [trazo("M 12 168 Q 60 150 110 164 Q 160 178 210 160 L 210 174 L 12 174 Z",
                fill="#a8dcc0", stroke="none", sw=0)]
    e += baldosa(80, 40, 54, 37, icono_carpeta(93, 42), "ABRIR")
    e += baldosa(16, 88, 54, 37, icono_disquete(32, 91), "GUARDAR")
    return e


def marco_escenario():
    return [rect(8, 17, 204, 160, rx=12, stroke=TINTA, sw=3)]


def nube(x, y, s):
    d = "M 0 10 Q 0 2 8 3 Q 11 -3 18 1 Q 26 -1 27 7 Q 32 9 29 14 L 2 14 Q -3 13 0 10 Z"
    return [grupo([relleno(d, BLANCO, opacity=0.9)], transform=desplaza(x, y, s))]


def pantallas(caja=None):
    return [
        rect_recortado(11, 180, 371, 82, 8, caja, fill=TINTA),
        rect_recortado(16, 184, 361, 73, 0, caja, fill=PANTALLA),
        rect_recortado(11, 266, 371, 27, 7, caja, fill=TINTA),
        rect_recortado(16, 272, 361, 17, 0, caja, fill=PANTALLA),
    ]


def marca(x, y, w, h):
    """The wordmark plate, a link to the maker's page."""
    return [rect(x, y + 2, w, h, rx=h / 2, fill=TINTA, opacity=0.3),
            rect(x, y, w, h, rx=h / 2, fill=PANEL, stroke=TINTA, sw=2),
            circulo(x + 14, y + h / 2, 7, fill=NARANJA, stroke=BLANCO, sw=1.6),
            circulo(x + 11.5, y + h / 2 - 1, 1.6, fill=TINTA),
            circulo(x + 16.5, y + h / 2 - 1, 1.6, fill=TINTA),
            texto("ZUK 2001", x + 28, y + (h - 12) / 2, 12, BLANCO, 2.4)]


def panel_derecho():
    e = marca(256, 64, 165, 24)
    # Loudspeaker and lights between the stage and the keys.
    e += [circulo(300, 127, 28, fill=CARCASA_SOMBRA, stroke=TINTA, sw=2.5)]
    for fila in range(-2, 3):
        for col in range(-2, 3):
            if fila * fila + col * col <= 5:
                e.append(circulo(300 + col * 9, 127 + fila * 9, 2.6, fill=PANEL))
    for i, color in enumerate((VERDE, AMARILLO, ROJO)):
        e.append(circulo(350, 110 + i * 14, 4.5, fill=color, stroke=TINTA, sw=1.8))
    e += [rect(236, 157, 112, 22, rx=6, fill=PANEL, stroke=TINTA, sw=2)]
    for i in range(9):
        e.append(circulo(246 + i * 11.5, 168, 1.5, fill=PANEL_CLARO))
    # Top band: a ridge with the persona's name plate, left blank: the window writes
    # the persona's name there (x 244 to 390), since the user may rename it.
    e += [rect(232, 22, 254, 28, rx=8, fill=CARCASA_SOMBRA, stroke=TINTA, sw=2)]
    for i in range(6):
        e.append(rect(398 + i * 14, 28, 6, 16, rx=3, fill=PANEL_CLARO, opacity=0.55))
    # Round keys: close and statistics.
    e += boton_redondo(394, 154, 9.5, ROJO,
                       [trazo("M 390 150 L 398 158 M 398 150 L 390 158", stroke=BLANCO, sw=2.4)])
    e += boton_redondo(394, 178, 9.5, PANEL_CLARO,
                       [rect(389, 177, 3, 5, fill=BLANCO), rect(393, 173, 3, 9, fill=AMARILLO),
                        rect(397, 175, 3, 7, fill=BLANCO)])
    e += [texto("SALIR", 410, 151, 7, PANEL, 1.5), texto("ESTADÍSTICAS", 410, 175.5, 6.5, PANEL, 1.4)]
    # Wide keys: configuration and background mode.
    e += pastilla(384, 192, 111, 20, PANEL_CLARO, engranaje(394, 201.5, 7), "CONFIGURAR", 7)
    e += pastilla(384, 216, 108, 16, PANEL_CLARO,
                  [trazo("M 389 221 L 392 224.5 L 395 221 M 388 227 L 396 227", stroke=AMARILLO, sw=2)],
                  "SEGUNDO PLANO", 6)
    # Help and about tiles, stacked as their hot spots are.
    e += [rect(392, 240, 54, 23, rx=7, fill=AMARILLO, stroke=TINTA, sw=2),
          texto("?", 398, 245, 12, TINTA, 2.6), texto("AYUDA", 412, 248.5, 5.5, TINTA, 1.3),
          rect(392, 266, 54, 27, rx=7, fill=NARANJA, stroke=TINTA, sw=2),
          circulo(404, 273, 1.8, fill=BLANCO), trazo("M 404 278 L 404 286", stroke=BLANCO, sw=3),
          texto("ACERCA", 411, 276.5, 5.5, BLANCO, 1.3)]
    return e


def franja_inferior():
    return [rect(144, 304, 198, 12, rx=5, fill=AMARILLO, stroke=TINTA, sw=2)]


def defs_piel():
    _, y, _, h = CUERPO
    return [degradado("carcasa", "#f7f9fc", "#dde5f1", y + 3, y + h - 3),
            degradado("cielo", CIELO_ALTO, CIELO)]


def piel():
    e = carcasa() + escenario() + marco_escenario() + pantallas() + panel_derecho() + franja_inferior()
    return documento(ANCHO_PIEL, ALTO_PIEL, e, defs_piel())


def cara(nombre):
    """A face: the skin's stage with Vexo on it, cropped to the face's rectangle."""
    cx, cy = CENTRO_CABEZA
    escena = [grupo(vexo(nombre, pie=177 - cy), transform=desplaza(cx, cy))]
    caja = (0, 0, ANCHO_CARA, ALTO_CARA)
    e = carcasa(caja) + escenario() + escena + marco_escenario() + pantallas(caja)
    return documento(ANCHO_CARA, ALTO_CARA, e, defs_piel())


# ---------------------------------------------------------------- small pictures

def imagen1():
    """The lower strip's landscape. Its last rows stay transparent: the strip ends at
    row 63 of the picture and its frame shows there."""
    w, h, suelo = 473, 68, 63
    e = [rect(0, 0, w, suelo, fill="url(#dia)"),
         relleno(f"M 0 46 Q 80 30 170 44 Q 260 58 340 40 Q 410 26 473 38 L 473 {suelo} L 0 {suelo} Z", "#9fdcb6"),
         relleno(f"M 0 56 Q 110 44 230 56 Q 350 68 473 52 L 473 {suelo} L 0 {suelo} Z", "#6cc48f"),
         circulo(430, 20, 10, fill=AMARILLO, stroke=TINTA, sw=1.6)]
    e += nube(28, 14, 1.1) + nube(360, 10, 0.9) + nube(214, 26, 0.7)
    e += burbuja(70, 26, 30, 14) + burbuja(300, 30, 24, 12)
    e += [grupo(vexo("cara4", con_cuerpo=False), transform=desplaza(120, 44, 0.24)),
          grupo(vexo("cara1", con_cuerpo=False), transform=desplaza(380, 48, 0.2))]
    # The link tab to the maker's page, begun by the skin just above the picture.
    e += [relleno("M 137 0 L 333 0 L 333 4 Q 333 8 329 8 L 141 8 Q 137 8 137 4 Z", AMARILLO),
          trazo("M 137 1 L 137 4 Q 137 8 141 8 L 329 8 Q 333 8 333 4 L 333 1", sw=2),
          texto_centrado("WEB DE ZUK", 235, 1, 5, TINTA, 1.1)]
    return documento(w, h, e, [degradado("dia", CIELO_ALTO, "#e4f6fd")])


def burbuja(x, y, w, h):
    return [relleno(f"M {x} {y} h {w} q 4 0 4 4 v {h - 8} q 0 4 -4 4 h {-w + 10} l -6 5 l 1 -5 "
                    f"h -5 q -4 0 -4 -4 v {-h + 8} q 0 -4 4 -4 Z", BLANCO, stroke=TINTA,
                    stroke_width=1.4, stroke_linejoin="round"),
            circulo(x + w / 2 - 6, y + h / 2, 1.3, fill=TINTA),
            circulo(x + w / 2, y + h / 2, 1.3, fill=TINTA),
            circulo(x + w / 2 + 6, y + h / 2, 1.3, fill=TINTA)]


def icono():
    """Vexo's head redrawn for 16 to 48 pixels: fewer, bolder shapes than the faces."""
    e = [rect(2, 21, 7, 13, rx=2.5, fill=NARANJA_OSCURO, stroke=TINTA, sw=2.4),
         rect(39, 21, 7, 13, rx=2.5, fill=NARANJA_OSCURO, stroke=TINTA, sw=2.4),
         trazo("M 24 9 Q 25 5.5 29 4.5", sw=2.4),
         circulo(31.5, 5, 3.6, fill=AMARILLO, stroke=TINTA, sw=2),
         circulo(24, 27.5, 18.5, fill=NARANJA, stroke=TINTA, sw=3),
         elipse(24, 34, 12.5, 8.5, fill=CREMA),
         elipse(17, 24.5, 5.2, 6.2, fill=BLANCO, stroke=TINTA, sw=1.8),
         elipse(31, 24.5, 5.2, 6.2, fill=BLANCO, stroke=TINTA, sw=1.8),
         circulo(17.6, 25.4, 3, fill=TINTA), circulo(31.6, 25.4, 3, fill=TINTA),
         circulo(18.6, 24.2, 1, fill=BLANCO), circulo(32.6, 24.2, 1, fill=BLANCO),
         trazo("M 19 34 Q 24 39 29 34", sw=2.6)]
    return documento(48, 48, e)


def sobre(x, y, color):
    return [rect(x, y, 20, 13, rx=2, fill=color, stroke=TINTA, sw=1.6),
            trazo(f"M {x + 1} {y + 1} L {x + 10} {y + 8} L {x + 19} {y + 1}", sw=1.6)]


def pildora_barra(w, h, elementos):
    return [rect(0.75, 0.75, w - 1.5, h - 1.5, rx=(h - 1.5) / 2, fill=PANEL, stroke=TINTA, sw=1.5)] + elementos


def sicorr():
    e = pildora_barra(40, 17, sobre(8, 2, BLANCO)
                      + [circulo(31, 8.5, 5, fill=NARANJA, stroke=BLANCO, sw=1.2),
                         trazo("M 31 5.8 L 31 8.8", stroke=BLANCO, sw=1.6),
                         circulo(31, 11.2, 0.9, fill=BLANCO)])
    return documento(40, 17, e)


def nocorr():
    e = pildora_barra(40, 17, sobre(8, 2, "#9aa8c4")
                      + [circulo(31, 8.5, 5, fill=PANEL_CLARO, stroke="#9aa8c4", sw=1.2),
                         trazo("M 28.6 8.5 L 33.4 8.5", stroke="#cdd6e8", sw=1.6)])
    return documento(40, 17, e)


def restaurar():
    e = pildora_barra(39, 17, [
        rect(7, 4, 15, 10, rx=1.5, fill=CARCASA, stroke=BLANCO, sw=1.2),
        rect(7, 4, 15, 3, fill=NARANJA),
        trazo("M 30 13 L 30 5 M 26.5 8 L 30 4.5 L 33.5 8", stroke=AMARILLO, sw=1.8)])
    return documento(39, 17, e)


def presentacion():
    w, h = 329, 168
    x, y, ancho, alto, s = 12, 10, 150, 150, 0.95
    cx, cy = x + ancho / 2, 84
    e = [rect(0, 0, w, h, fill=BLANCO),
         rect(x, y, ancho, alto, rx=16, fill="url(#cielo)")]
    e += nube(x + 10, y + 16, 1.0) + nube(x + 104, y + 40, 0.8)
    e += [grupo(vexo("carapalmeo", pie=(y + alto - cy) / s), transform=desplaza(cx, cy, s)),
          rect(x, y, ancho, alto, rx=16, stroke=TINTA, sw=3)]
    e += [texto("ZUK 2001", 180, 50, 18, PANEL, 3.6),
          texto("CHARLA CON VEXO", 181, 84, 8, NARANJA_OSCURO, 1.8),
          burbuja(182, 104, 40, 20)[0]]
    e += [circulo(196 + i * 6, 114, 1.8, fill=color) for i, color in enumerate((PANTALLA, NARANJA, VERDE))]
    return documento(w, h, e, [degradado("cielo", CIELO_ALTO, CIELO)])


def logo():
    w, h = 180, 56
    e = [grupo(vexo("cara4", con_cuerpo=False), transform=desplaza(27, 34.5, 0.46)),
         texto("ZUK 2001", 60, 14, 16, PANEL, 3),
         texto("ESTADÍSTICAS", 61, 39, 6, NARANJA_OSCURO, 1.4)]
    return documento(w, h, e)


def acerca():
    e = [circulo(24, 24, 23, fill=CIELO),
         grupo(vexo("cara1", con_cuerpo=False), transform=desplaza(24, 28.5, 0.37))]
    return documento(48, 48, e)


def acerca_franja():
    w, h = 249, 40
    e = [rect(1, 1, w - 2, h - 2, rx=10, fill=CIELO, stroke=TINTA, sw=1.5)]
    orden = ["cara1", "cara2", "cara3", "cara4", "carapalmeo", "caraenfado", "xd"]
    for i, nombre in enumerate(orden):
        e.append(grupo(vexo(nombre, con_cuerpo=False), transform=desplaza(22 + i * 34.2, 24, 0.26)))
    return documento(w, h, e)


def inf():
    w, h = 68, 31
    e = [grupo(vexo("cara1", con_cuerpo=False), transform=desplaza(18, 19.5, 0.25)),
         trazo("M 38 10 Q 42 15.5 38 21", stroke=PANTALLA, sw=2.2),
         trazo("M 44 6 Q 50 15.5 44 25", stroke=PANTALLA, sw=2.2),
         trazo("M 50 2 Q 58 15.5 50 29", stroke=PANTALLA, sw=2.2)]
    return documento(w, h, e)


def dibujos():
    d = {"piel.svg": piel(), "image1.svg": imagen1(), "zuk.svg": icono(),
         "sicorr.svg": sicorr(), "nocorr.svg": nocorr(), "image2.svg": restaurar(),
         "presentacion.svg": presentacion(), "logo.svg": logo(), "acerca.svg": acerca(),
         "acerca_franja.svg": acerca_franja(), "inf.svg": inf()}
    for nombre in EXPRESIONES:
        d[nombre + ".svg"] = cara(nombre)
    return d


def main():
    raiz = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
    destino = sys.argv[1] if len(sys.argv) > 1 else os.path.join(raiz, "data", "arte")
    os.makedirs(destino, exist_ok=True)
    for nombre, contenido in dibujos().items():
        with open(os.path.join(destino, nombre), "w", encoding="utf-8") as f:
            f.write(contenido)


if __name__ == "__main__":
    main()
