#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""A console line of zuk against a line of RiveScript-js with 500 triggers, same run.

   python3 bench/rivescript.py BUILD [ROUNDS] [LINES]

RiveScript-js is the npm package `rivescript`, installed into BUILD/rivescript (npm
install, the first time) and never part of the tree; without node or npm the benchmark
says so and ends with status 0. Its brain is 500 triggers of our own, synthetic: three
made-up words and a wildcard each, with three replies, and a catch-all. Both programs
answer the same LINES lines (bench/lineas.txt repeated, 9,000 by default) from standard
input with their output thrown away; a line's cost is a whole run less a run without
lines, divided by the lines, so start-up and shutdown are left out. The two run in turns
whose order alternates from round to round. A zuk run is short beside its start-up's
jitter, so zuk runs ZUK_REPETICIONES times in its turn and the turn's figure is their
median; a RiveScript run is long enough alone. Each round gives a ratio of the two, both
measured under the same load; the figures are medians over the rounds, with the range
of the ratios.
"""
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

AQUI = os.path.dirname(os.path.abspath(__file__))
DISPARADORES = 500
ZUK_REPETICIONES = 5


def palabras_sinteticas(semilla=11):
    estado = semilla
    consonantes, vocales = "bcdfglmnprstvz", "aeiou"

    def azar(m):
        nonlocal estado
        estado = (estado * 6364136223846793005 + 1442695040888963407) % (1 << 64)
        return (estado >> 33) % m

    def palabra():
        return "".join(consonantes[azar(len(consonantes))] + vocales[azar(len(vocales))]
                       for _ in range(2 + azar(3)))
    return palabra


def cerebro(ruta):
    palabra = palabras_sinteticas()
    with open(ruta, "w", encoding="utf-8") as f:
        f.write("! version = 2.0\n\n")
        for _ in range(DISPARADORES):
            f.write(f"+ {palabra()} {palabra()} {palabra()} *\n")
            for _ in range(3):
                f.write(f"- {palabra()} {palabra()} {palabra()} {palabra()}.\n")
            f.write("\n")
        f.write("+ *\n- No te entiendo del todo.\n- Cuentame mas.\n")


def rivescript(build):
    """The folder holding node_modules, or None (said why) when it cannot be had."""
    if shutil.which("node") is None or shutil.which("npm") is None:
        print("RiveScript: node o npm no están instalados; no se compara.")
        return None
    destino = os.path.join(os.path.abspath(build), "rivescript")
    modulos = os.path.join(destino, "node_modules")
    if not os.path.isdir(os.path.join(modulos, "rivescript")):
        os.makedirs(destino, exist_ok=True)
        r = subprocess.run(["npm", "install", "--prefix", destino, "--no-audit", "--no-fund", "rivescript"],
                           stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
        if r.returncode != 0:
            print("RiveScript: npm no pudo instalar el paquete rivescript; no se compara.")
            print(r.stderr.strip()[-400:])
            return None
    return modulos


def cronometra(orden, entrada, cwd=None):
    with open(entrada, "rb") as e:
        t0 = time.monotonic()
        r = subprocess.run(orden, stdin=e, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, cwd=cwd)
        t = time.monotonic() - t0
    if r.returncode != 0:
        raise SystemExit(f"{orden[0]} falló ({r.returncode}): {r.stderr.decode(errors='replace')[-400:]}")
    return t


def main():
    build = sys.argv[1] if len(sys.argv) > 1 else "build"
    vueltas = int(sys.argv[2]) if len(sys.argv) > 2 else 7
    n = int(sys.argv[3]) if len(sys.argv) > 3 else 9000
    modulos = rivescript(build)
    if modulos is None:
        return
    zuk = os.path.abspath(os.path.join(build, "app", "zuk"))
    with open(os.path.join(AQUI, "lineas.txt"), "rb") as f:
        todas = [l for l in f.read().split(b"\n") if l.strip()]
    lineas = (todas * (n // len(todas) + 1))[:n]
    with tempfile.TemporaryDirectory() as tmp:
        rive = os.path.join(tmp, "cerebro.rive")
        cerebro(rive)
        entrada, vacia = os.path.join(tmp, "entrada.txt"), os.path.join(tmp, "vacia.txt")
        with open(entrada, "wb") as f:
            f.write(b"\n".join(lineas) + b"\n")
        open(vacia, "wb").close()
        node = ["node", os.path.join(AQUI, "rivescript_responde.js"), modulos, rive]

        ejecuciones = 0

        def corre_zuk(fichero):
            # A fresh data directory each run: what a run learns changes the replies.
            nonlocal ejecuciones
            ejecuciones += 1
            datos = os.path.join(tmp, f"zuk-{ejecuciones}")
            os.makedirs(datos)
            return cronometra([zuk, "--consola", "--datos", datos, "--semilla", "1"], fichero)

        def linea_zuk():
            return statistics.median((corre_zuk(entrada) - corre_zuk(vacia)) * 1e6 / n
                                     for _ in range(ZUK_REPETICIONES))

        def linea_rivescript():
            return (cronometra(node, entrada) - cronometra(node, vacia)) * 1e6 / n

        por_linea = {"zuk": [], "rivescript": []}
        for i in range(vueltas + 1):
            turnos = [("zuk", linea_zuk), ("rivescript", linea_rivescript)]
            for nombre, corre in (turnos if i % 2 == 0 else turnos[::-1]):
                valor = corre()
                if i > 0:  # the first round warms the caches up
                    por_linea[nombre].append(valor)
    z = statistics.median(por_linea["zuk"])
    r = statistics.median(por_linea["rivescript"])
    razones = [rv / zv for zv, rv in zip(por_linea["zuk"], por_linea["rivescript"])]
    print(f"Por línea de consola, {n} líneas, medianas de {vueltas} vueltas alternas"
          f" (zuk: mediana de {ZUK_REPETICIONES} ejecuciones en cada vuelta):")
    print(f"  zuk --consola           {z:8.2f} µs (mín {min(por_linea['zuk']):.2f}, máx {max(por_linea['zuk']):.2f})")
    print(f"  RiveScript-js, {DISPARADORES} disp. {r:8.2f} µs (mín {min(por_linea['rivescript']):.2f},"
          f" máx {max(por_linea['rivescript']):.2f})")
    print(f"  zuk es {statistics.median(razones):.0f} veces más rápido (mediana de las razones de cada"
          f" vuelta; entre {min(razones):.0f} y {max(razones):.0f})")


if __name__ == "__main__":
    main()
