#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The desktop's start-up and memory on a private Xvfb, beside a bare Qt window.

   python3 bench/escritorio.py BUILD [ROUNDS]

Each round runs the bare window (zuk_banco_ventana_desnuda: a QLabel of the main
window's size, 503 x 526, showing one line) and zuk, in turns whose order alternates
from round to round, on the same server, so that both see the same load.

Start-up: from just before the process is started until the X server maps its window
of 503 x 526; zuk's transcript then holds the greeting (the greeting is logged before
the window is shown; the script checks log.zuk). Memory: the resident peak (VmHWM) read
at that moment, and the peak over the whole run, which for zuk starts, types the
greeting out while Hunspell's dictionary loads on its worker thread, and closes through
"Salir"; the bare window is ended with SIGTERM after the same wait. The first run of
each, which creates zuk's data directory, is not counted. The typing tick:
zuk_banco_tecleo on the same server.
"""
import os
import re
import select
import signal
import statistics
import subprocess
import sys
import tempfile
import time

ESPERA = 4  # seconds: the greeting types out, the dictionary loads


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


def pico_ahora(pid):
    """The process's resident peak so far, in MB."""
    try:
        with open(f"/proc/{pid}/status") as f:
            for linea in f:
                if linea.startswith("VmHWM:"):
                    return int(linea.split()[1]) / 1024
    except OSError:
        pass
    return float("nan")


def una_vez(orden, entorno, cierra):
    """Start-up in ms, peak at the window shown, peak of the whole run (MB), exit status."""
    # Line-buffered, so that each event arrives when it happens.
    espia = subprocess.Popen(["stdbuf", "-oL", "xev", "-root", "-event", "substructure"], env=entorno,
                             stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
    time.sleep(0.3)  # xev listens before the program starts
    t0 = time.monotonic()
    proc = subprocess.Popen(orden, env=entorno, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    principal, mostrada, eventos, al_mostrar = None, None, "", float("nan")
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
            al_mostrar = pico_ahora(proc.pid)
    espia.kill()
    espia.wait()
    time.sleep(ESPERA)
    cierra(proc)
    _, estado, uso = os.wait4(proc.pid, 0)
    proc.returncode = estado
    if mostrada is None:
        raise SystemExit(f"the window of {orden[0]} never appeared")
    return (mostrada - t0) * 1000, al_mostrar, uso.ru_maxrss / 1024, estado


def cierra_zuk(entorno):
    def cierra(_proc):
        # "Salir", the hot spot at the top right of the console picture.
        subprocess.run(["xdotool", "mousemove", "--sync", str(177 + 394), str(114 + 154), "click", "1"],
                       env=entorno, check=False)
    return cierra


def termina(proc):
    proc.send_signal(signal.SIGTERM)


def linea(nombre, r):
    ms, al_mostrar, pico = r
    return (f"  {nombre:<16} arranque {statistics.median(ms):6.0f} ms (mín {min(ms):4.0f}, máx {max(ms):4.0f})"
            f"  pico al mostrarse {statistics.median(al_mostrar):5.1f} MB"
            f"  pico de la ejecución {statistics.median(pico):5.1f} MB (máx {max(pico):5.1f})")


def main():
    build = sys.argv[1] if len(sys.argv) > 1 else "build"
    vueltas = int(sys.argv[2]) if len(sys.argv) > 2 else 7
    zuk = os.path.join(build, "app", "zuk")
    desnuda = os.path.join(build, "bench", "zuk_banco_ventana_desnuda")
    if not os.path.exists(desnuda):
        raise SystemExit(f"{desnuda} is missing: cmake --build {build} --target zuk_banco_ventana_desnuda")
    servidor, display = xvfb()
    entorno = dict(os.environ, DISPLAY=display)
    for quita in ("WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "DBUS_SESSION_BUS_ADDRESS"):
        entorno.pop(quita, None)
    try:
        with tempfile.TemporaryDirectory() as datos:
            log = os.path.join(datos, "log.zuk")

            def corre_zuk():
                antes = os.path.getsize(log) if os.path.exists(log) else 0
                r = una_vez([zuk, "--datos", datos, "--semilla", "1"], entorno, cierra_zuk(entorno))
                with open(log, "rb") as f:
                    f.seek(antes)
                    saludo = f.read().startswith(b"Vexo > ")
                if not saludo or os.waitstatus_to_exitcode(r[3]) != 0:
                    raise SystemExit(f"zuk failed: greeting {saludo}, exit status {r[3]}")
                return r[:3]

            def corre_desnuda():
                return una_vez([desnuda], entorno, termina)[:3]

            corre_zuk()
            corre_desnuda()
            resultados = {"ventana desnuda": ([], [], []), "zuk": ([], [], [])}
            for i in range(vueltas):
                orden = [("ventana desnuda", corre_desnuda), ("zuk", corre_zuk)]
                for nombre, corre in (orden if i % 2 == 0 else orden[::-1]):
                    for lista, valor in zip(resultados[nombre], corre()):
                        lista.append(valor)
        print(f"Arranque hasta la ventana con su saludo y memoria residente, medianas de {vueltas} vueltas alternas:")
        for nombre, r in resultados.items():
            print(linea(nombre, r))
        zms, zal, zpico = resultados["zuk"]
        dms, dal, dpico = resultados["ventana desnuda"]
        print(f"  zuk / ventana desnuda: {statistics.median(zms) / statistics.median(dms):.2f}x en tiempo;"
              f" {statistics.median(zal) - statistics.median(dal):+.1f} MB al mostrarse,"
              f" {statistics.median(zpico) - statistics.median(dpico):+.1f} MB en toda la ejecución"
              f" (con el diccionario de Hunspell)")
        banco = os.path.join(build, "bench", "zuk_banco_tecleo")
        if os.path.exists(banco) and "--sin-tecleo" not in sys.argv:
            subprocess.run([banco], env=dict(entorno, QT_QPA_PLATFORM="xcb"), check=True)
    finally:
        servidor.terminate()
        servidor.wait()


if __name__ == "__main__":
    main()
