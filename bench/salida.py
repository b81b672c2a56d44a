#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""How long the program takes to end, from the exit request to the end of the process.

   python3 bench/salida.py ZUK [RUNS]

ZUK is the binary (BUILD/app/zuk). On a private Xvfb, without a window manager and then
under openbox, each way out is asked RUNS times (10 by default): "Salir" clicked on the
skin, Alt+F4 (under openbox: without a window manager nothing handles it), SIGTERM, and
end of input in `zuk --consola` with DISPLAY set. Each series runs with no POP3
password, with one kept on line 7 of zuk.ini, and with one in the keyring (line 7
empty: the start-up looks it up); zuk.ini is restored before every run, so every run
starts alike. The session has its own D-Bus session bus, as a desktop has, with
gnome-keyring's secret service running but no login keyring yet (a fresh account:
storing a secret there makes it ask for a new keyring's password in a dialog, which
nobody answers here); HOME and XDG_RUNTIME_DIR are throwaway directories, so no real
keyring is touched. A run starts once the main window is mapped (or the console's
greeting is out) and its time is from just before the request is sent until waitpid
returns. Prints the median and the worst of each series in milliseconds.
"""
import os
import select
import signal
import statistics
import subprocess
import sys
import tempfile
import threading
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from escritorio import xvfb  # noqa: E402

CLAVE = "s3cr3t"


def espera_ventana(entorno, pid, limite=20):
    """The id of the process's mapped 503 x 526 window, polled until the deadline; None
    when it did not show."""
    fin = time.monotonic() + limite
    while time.monotonic() < fin:
        r = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(pid), "--name", "Zuk"],
                           env=entorno, capture_output=True, text=True)
        for ventana in r.stdout.split():
            g = subprocess.run(["xdotool", "getwindowgeometry", ventana], env=entorno,
                               capture_output=True, text=True).stdout
            if "503x526" in g:
                return ventana
        time.sleep(0.05)
    return None


def posicion(entorno, ventana):
    g = subprocess.run(["xdotool", "getwindowgeometry", "--shell", ventana], env=entorno,
                       capture_output=True, text=True).stdout
    v = dict(l.split("=", 1) for l in g.split())
    return int(v["X"]), int(v["Y"])


def prepara(zuk, datos, entorno, clave):
    """A data directory whose zuk.ini holds, on line 7, the fresh file's placeholder
    ("sin clave"), a password scrambled as the program writes it ("en zuk.ini"), or
    nothing, which sends the start-up to the keyring for it ("en el llavero")."""
    ini = os.path.join(datos, "zuk.ini")
    if not hasattr(prepara, "lineas"):
        subprocess.run([zuk, "--consola", "--datos", datos], env=entorno, stdin=subprocess.DEVNULL,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=True)
        with open(ini, "rb") as f:
            prepara.lineas = f.read().split(b"\r\n")
    lineas = list(prepara.lineas)
    if clave == "en zuk.ini":
        lineas[6] = prepara.con_clave
    elif clave == "en el llavero":
        lineas[6] = b""
    with open(ini, "wb") as f:
        f.write(b"\r\n".join(lineas))


def cifra_clave(zuk, tmp, entorno):
    """The scrambled form of CLAVE, got from the program itself (--cod on a one-line file)."""
    d = os.path.join(tmp, "cifra")
    os.makedirs(d)
    with open(os.path.join(d, "botnc.qzml"), "wb") as f:
        f.write(CLAVE.encode() + b"\r\n")
    subprocess.run([zuk, "--datos", d, "--cod"], env=entorno, capture_output=True)
    with open(os.path.join(d, "bot.qzml"), "rb") as f:
        return f.read().split(b"\r\n")[0]


def termina(proc, t0, forma):
    """Seconds from t0 to the process's end, taken by a blocking waitpid (Popen.wait with
    a timeout polls, in steps of up to 50 ms); killed after 60 s."""
    verdugo = threading.Timer(60, proc.kill)
    verdugo.start()
    proc.wait()
    t1 = time.monotonic()
    verdugo.cancel()
    if t1 - t0 >= 60:
        raise RuntimeError(forma + ": no terminó en 60 s")
    return t1 - t0


def una_salida(zuk, datos, entorno, forma):
    if forma == "consola":
        proc = subprocess.Popen([zuk, "--consola", "--datos", datos, "--semilla", "1"], env=entorno,
                                stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                stderr=subprocess.DEVNULL)
        if not select.select([proc.stdout], [], [], 20)[0]:
            raise RuntimeError("la consola no saludó")
        os.read(proc.stdout.fileno(), 65536)
        t0 = time.monotonic()
        proc.stdin.close()
        return termina(proc, t0, forma)
    with open(os.path.join(datos, "errores"), "w") as errores:
        proc = subprocess.Popen([zuk, "--datos", datos, "--semilla", "1"], env=entorno,
                                stdout=subprocess.DEVNULL, stderr=errores)
    ventana = espera_ventana(entorno, proc.pid)
    if ventana is None:
        proc.kill()
        proc.wait()
        with open(os.path.join(datos, "errores")) as f:
            raise RuntimeError("la ventana no apareció; zuk dijo: " + f.read())
    x, y = posicion(entorno, ventana)
    if forma == "Salir":
        subprocess.run(["xdotool", "mousemove", str(x + 394), str(y + 154)], env=entorno)
        orden = ["xdotool", "click", "1"]
    elif forma == "Alt+F4":
        subprocess.run(["xdotool", "windowactivate", "--sync", ventana], env=entorno)
        orden = ["xdotool", "key", "alt+F4"]
    else:
        orden = None
    t0 = time.monotonic()
    if orden:
        subprocess.run(orden, env=entorno)
    else:
        proc.send_signal(signal.SIGTERM)
    return termina(proc, t0, forma)


def sesion(zuk, runs, gestor):
    tmp = tempfile.mkdtemp(prefix="zuk-banco-salida-")
    runtime = os.path.join(tmp, "run")
    os.makedirs(runtime, mode=0o700)
    servidor, pantalla = xvfb()
    bus = subprocess.Popen(["dbus-daemon", "--session", "--nofork", "--print-address"],
                           stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True,
                           env=dict(os.environ, HOME=tmp, XDG_RUNTIME_DIR=runtime,
                                    DISPLAY=pantalla))  # for the services it starts
    direccion = bus.stdout.readline().strip()
    entorno = dict(os.environ, DISPLAY=pantalla, HOME=tmp, XDG_RUNTIME_DIR=runtime,
                   XDG_DATA_HOME=os.path.join(tmp, "datos"), DBUS_SESSION_BUS_ADDRESS=direccion)
    entorno.pop("WAYLAND_DISPLAY", None)
    # The keyring daemon runs, as on a desktop, but has no login keyring yet: storing a
    # secret there asks the user, in a dialog, for the new keyring's password.
    subprocess.run(["gnome-keyring-daemon", "--start", "--components=secrets"], env=entorno,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    wm = None
    if gestor:
        wm = subprocess.Popen(["openbox"], env=entorno, stdout=subprocess.DEVNULL,
                              stderr=subprocess.DEVNULL)
        time.sleep(0.5)  # openbox takes the screen before the first window appears
    datos = os.path.join(tmp, "zuk")
    if hasattr(prepara, "lineas"):
        del prepara.lineas
    prepara.con_clave = cifra_clave(zuk, tmp, entorno)
    formas = ["Salir", "Alt+F4", "SIGTERM", "consola"] if gestor else ["Salir", "SIGTERM", "consola"]
    try:
        for clave in ("sin clave", "en zuk.ini", "en el llavero"):
            for forma in formas:
                tiempos, fallos = [], []
                for _ in range(runs):
                    prepara(zuk, datos, entorno, clave)
                    try:
                        tiempos.append(una_salida(zuk, datos, entorno, forma) * 1000)
                    except RuntimeError as e:
                        fallos.append(str(e))
                cifras = (f"mediana {statistics.median(tiempos):7.0f} ms  peor {max(tiempos):7.0f} ms"
                          if tiempos else "sin medidas")
                print(f"{'openbox' if gestor else 'sin gestor':10s}  "
                      f"{clave:13s}  {forma:8s}  {cifras}"
                      + (f"  fallos {len(fallos)}: {fallos[0][:200]!r}" if fallos else ""),
                      flush=True)
    finally:
        for p in (wm, bus, servidor):
            if p:
                p.terminate()
                p.wait()
        subprocess.run(["rm", "-rf", tmp])


def main():
    zuk = os.path.abspath(sys.argv[1])
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 10
    print(f"salida de {zuk}, {runs} veces cada una (ms)")
    for gestor in (False, True):
        sesion(zuk, runs, gestor)


if __name__ == "__main__":
    main()
