#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The desktop's start-up and memory on a private Xvfb, and its typing tick.

   python3 bench/escritorio.py BUILD [RUNS]

Start-up: from just before the process is started until the X server maps the main
window (503 x 526), whose transcript then holds the greeting (the greeting is logged
before the window is shown; the script checks log.zuk). Memory: the program's peak
resident size over a run that starts, types the greeting out and closes through
"Salir". The first run, which creates the data directory, is not counted. The typing
tick: zuk_banco_tecleo on the same server.
"""
import os
import re
import select
import statistics
import subprocess
import sys
import tempfile
import time


def xvfb():
    leer, escribir = os.pipe()
    proc = subprocess.Popen(
        ["Xvfb", "-displayfd", str(escribir), "-screen", "0", "1024x768x24", "-nolisten", "tcp",
         "-noreset"],
        pass_fds=(escribir,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(escribir)
    numero = b""
    while select.select([leer], [], [], 10)[0]:
        c = os.read(leer, 1)
        if not c or c == b"\n":
            break
        numero += c
    os.close(leer)
    return proc, ":" + numero.decode()


def una_vez(zuk, datos, entorno):
    # Line-buffered, so that each event arrives when it happens.
    espia = subprocess.Popen(["stdbuf", "-oL", "xev", "-root", "-event", "substructure"], env=entorno,
                             stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
    time.sleep(0.3)  # xev listens before the program starts
    antes = len(open(os.path.join(datos, "log.zuk"), "rb").read()) if os.path.exists(
        os.path.join(datos, "log.zuk")) else 0
    t0 = time.monotonic()
    proc = subprocess.Popen([zuk, "--datos", datos, "--semilla", "1"], env=entorno,
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    principal, mostrada, eventos = None, None, ""
    fin = t0 + 20
    while mostrada is None and time.monotonic() < fin:
        if not select.select([espia.stdout], [], [], 1)[0]:
            continue
        eventos += os.read(espia.stdout.fileno(), 65536).decode(errors="replace")
        if principal is None:
            m = re.search(r"window (0x[0-9a-f]+), \(-?\d+,-?\d+\), width 503, height 526", eventos)
            principal = m.group(1) if m else None
        if principal and re.search(r"MapNotify event.*\n\s*event \S+, window " + principal +
                                   ", override", eventos):
            mostrada = time.monotonic()
    espia.kill()
    espia.wait()
    log = open(os.path.join(datos, "log.zuk"), "rb").read()[antes:]
    saludo = log.startswith(b"Vexo > ")
    time.sleep(4)  # the greeting types out
    subprocess.run(["xdotool", "mousemove", "--sync", str(177 + 394), str(114 + 154), "click", "1"],
                   env=entorno, check=False)
    _, estado, uso = os.wait4(proc.pid, 0)
    proc.returncode = estado
    if mostrada is None:
        raise SystemExit("the main window never appeared")
    return (mostrada - t0) * 1000, uso.ru_maxrss / 1024, saludo, os.waitstatus_to_exitcode(estado)


def main():
    build = sys.argv[1] if len(sys.argv) > 1 else "build"
    vueltas = int(sys.argv[2]) if len(sys.argv) > 2 else 7
    zuk = os.path.join(build, "app", "zuk")
    servidor, display = xvfb()
    entorno = dict(os.environ, DISPLAY=display)
    for quita in ("WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "DBUS_SESSION_BUS_ADDRESS"):
        entorno.pop(quita, None)
    try:
        with tempfile.TemporaryDirectory() as datos:
            una_vez(zuk, datos, entorno)
            tiempos, memorias = [], []
            for _ in range(vueltas):
                ms, mb, saludo, salida = una_vez(zuk, datos, entorno)
                if not saludo or salida != 0:
                    raise SystemExit(f"run failed: greeting {saludo}, exit status {salida}")
                tiempos.append(ms)
                memorias.append(mb)
        print(f"start-up to the main window with its greeting: median {statistics.median(tiempos):.0f} ms"
              f" (min {min(tiempos):.0f}, max {max(tiempos):.0f}, {vueltas} runs)")
        print(f"peak resident memory: max {max(memorias):.1f} MB"
              f" (median {statistics.median(memorias):.1f})")
        banco = os.path.join(build, "bench", "zuk_banco_tecleo")
        if os.path.exists(banco):
            subprocess.run([banco], env=dict(entorno, QT_QPA_PLATFORM="xcb"), check=True)
    finally:
        servidor.terminate()
        servidor.wait()


if __name__ == "__main__":
    main()
