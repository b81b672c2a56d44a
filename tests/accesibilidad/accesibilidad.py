#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Zuk as a screen reader meets it, over a real AT-SPI bus: the names and roles of the
main window and the panel, the Tab order, each reply announced once, each hot spot
pressed through its action. Run by sesion.sh, which gives each test its own display,
session bus and XDG_RUNTIME_DIR; every wait has a deadline and waits on the bus."""
import os
import subprocess
import sys
import time
import unittest
import warnings

from gi.repository import Gio, GLib

ZUK = os.environ["ZUK"]
TMP = os.environ["ZUK_TMP"]
PLAZO = 15.0
ARRANQUE = 40.0  # a start under the sanitizers on a busy machine is slow

# The hot spots in the order Tab reaches them after the input box and the display,
# with their Alt+letter.
ZONAS = [
    ("Salir", "Alt+S"),
    ("Estadísticas", "Alt+E"),
    ("Panel de configuración", "Alt+C"),
    ("Pasar a segundo plano", "Alt+P"),
    ("Como usar Zuk 2001", "Alt+U"),
    ("Acerca de Zuk2001", "Alt+A"),
    ("Abrir conversación", "Alt+B"),
    ("Guardar esta conversación", "Alt+G"),
]


def itera(condicion, plazo=PLAZO):
    """Runs the main loop, where the bus's events arrive, until the condition holds."""
    contexto = GLib.MainContext.default()
    fin = time.monotonic() + plazo
    while time.monotonic() < fin:
        valor = condicion()
        if valor:
            return valor
        if not contexto.iteration(False):
            # Nothing pending: wait for the next event, but look again soon.
            GLib.usleep(20000)
    return condicion()


def nombre_en_bus(nombre):
    bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    respuesta = bus.call_sync("org.freedesktop.DBus", "/org/freedesktop/DBus",
                              "org.freedesktop.DBus", "NameHasOwner",
                              GLib.Variant("(s)", (nombre,)), None,
                              Gio.DBusCallFlags.NONE, -1, None)
    return respuesta.unpack()[0]


class Sesion:
    """The AT-SPI bus, openbox and zuk on a fresh data directory."""

    def __init__(self):
        self.procesos = []
        self.err = open(os.path.join(TMP, "zuk.err"), "w")
        try:
            self.arranca()
        except BaseException:
            self.cierra()
            raise

    def arranca(self):
        self.lanza(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"])
        if not itera(lambda: nombre_en_bus("org.a11y.Bus"), 10):
            raise RuntimeError("el bus de accesibilidad no arrancó")
        global pyatspi
        import pyatspi  # connects to the bus just started
        self.lanza(["openbox", "--sm-disable"])
        if not gestor_atiende():
            raise RuntimeError("openbox no atiende")
        self.datos = os.path.join(TMP, "datos")
        os.makedirs(self.datos, exist_ok=True)
        entorno = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        self.zuk = subprocess.Popen([ZUK, "--datos", self.datos, "--semilla", "3"],
                                    stdout=subprocess.DEVNULL, stderr=self.err, env=entorno)
        self.procesos.append(self.zuk)
        self.app = itera(self.aplicacion, ARRANQUE)
        if not self.app:
            raise RuntimeError("zuk no aparece en el bus de accesibilidad")
        self.principal = itera(lambda: self.ventana("Zuk 2001"), ARRANQUE)
        if not self.principal:
            raise RuntimeError("no se ve la ventana Zuk 2001")

    def lanza(self, args):
        self.procesos.append(subprocess.Popen(args, stdout=subprocess.DEVNULL,
                                              stderr=subprocess.DEVNULL))

    def cierra(self):
        for p in reversed(self.procesos):
            if p.poll() is None:
                p.terminate()
                try:
                    p.wait(5)
                except subprocess.TimeoutExpired:
                    p.kill()
                    p.wait()
        self.err.close()

    def aplicacion(self):
        for a in pyatspi.Registry.getDesktop(0):
            if a is not None and a.name == "zuk":
                return a
        return None

    def ventana(self, titulo):
        """The top-level window of zuk with that title, while it is showing."""
        for v in self.app:
            if v is not None and v.name == titulo and visible(v):
                return v
        return None

    def log(self):
        try:
            with open(os.path.join(self.datos, "log.zuk"), encoding="cp1252") as f:
                return f.read().splitlines()
        except FileNotFoundError:
            return []

    def teclas(self, *teclas):
        subprocess.run(["xdotool", "key", "--delay", "60", *teclas], check=True)

    def escribe(self, texto):
        subprocess.run(["xdotool", "type", "--delay", "40", texto], check=True)

    def activa(self, titulo):
        ids = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", f"^{titulo}$"],
                             capture_output=True, text=True).stdout.split()
        if ids:
            subprocess.run(["xdotool", "windowactivate", "--sync", ids[0]])


def escritorio_actual():
    r = subprocess.run(["xdotool", "get_desktop"], capture_output=True, text=True)
    return r.stdout.strip()


def gestor_atiende(plazo=PLAZO):
    """openbox answers from its event loop: a change of desktop asked for is made, and
    undone. openbox 3.6 leaves a window's map request that comes in while it starts up
    unhandled until some later event wakes it: a program started before then may never
    show its window."""
    fin = time.monotonic() + plazo
    for destino in ("1", "0"):
        # Asked again and again: the asking is the event that wakes it.
        while escritorio_actual() != destino:
            if time.monotonic() > fin:
                return False
            subprocess.run(["xdotool", "set_desktop", destino], capture_output=True)
            GLib.usleep(20000)
    return True


def visible(objeto):
    return objeto.getState().contains(pyatspi.STATE_SHOWING)


def todos(raiz, condicion):
    """Every object under raiz (raiz too) that meets the condition."""
    hallados = []
    pendientes = [raiz]
    while pendientes:
        o = pendientes.pop()
        if o is None:
            continue
        if condicion(o):
            hallados.append(o)
        pendientes.extend(list(o))
    return hallados


def uno(raiz, nombre, rol=None):
    hallados = todos(raiz, lambda o: o.name == nombre and (rol is None or o.getRole() == rol))
    return hallados[0] if len(hallados) == 1 else None


def pulsa(objeto):
    acciones = objeto.queryAction()
    for i in range(acciones.nActions):
        if acciones.getName(i) == "Press":
            return acciones.doAction(i)
    raise AssertionError(f"«{objeto.name}» no tiene la acción Press")


class Escucha:
    """The events of some kinds that the bus delivers while it is alive."""

    def __init__(self, *tipos):
        self.eventos = []
        self.tipos = tipos
        pyatspi.Registry.registerEventListener(self.llega, *tipos)

    def llega(self, evento):
        # An object may be gone before its event is read (another program on the bus, a
        # window closed): such an event says nothing about Zuk.
        try:
            self.eventos.append((evento.type, evento.source.name, evento.source.getRole(),
                                 evento.detail1))
        except GLib.Error:
            pass

    def cierra(self):
        pyatspi.Registry.deregisterEventListener(self.llega, *self.tipos)


class Accesibilidad(unittest.TestCase):
    def setUp(self):
        # pyatspi's own calls of deprecated Atspi functions are not ours to report.
        warnings.filterwarnings("ignore", category=DeprecationWarning)
        warnings.filterwarnings("ignore", category=ImportWarning)
        self.s = Sesion()
        self.addCleanup(self.s.cierra)

    def boton(self, nombre, raiz=None):
        b = itera(lambda: uno(raiz or self.s.principal, nombre, pyatspi.ROLE_PUSH_BUTTON))
        self.assertIsNotNone(b, f"no hay un botón «{nombre}»")
        return b

    def testArbol(self):
        for nombre, tecla in ZONAS:
            with self.subTest(nombre):
                b = self.boton(nombre)
                estado = b.getState()
                self.assertTrue(estado.contains(pyatspi.STATE_FOCUSABLE))
                self.assertTrue(visible(b))
                acciones = b.queryAction()
                nombres = [acciones.getName(i) for i in range(acciones.nActions)]
                self.assertIn("Press", nombres)
                self.assertEqual(acciones.getKeyBinding(nombres.index("Press")), tecla)
                self.assertEqual(b.description, tecla)
        for nombre, rol in [("Entrada de texto", pyatspi.ROLE_TEXT),
                            ("Conversación", pyatspi.ROLE_TEXT)]:
            with self.subTest(nombre):
                self.assertIsNotNone(uno(self.s.principal, nombre, rol))
        entrada = uno(self.s.principal, "Entrada de texto")
        self.assertTrue(itera(lambda: entrada.getState().contains(pyatspi.STATE_FOCUSED)),
                        "la entrada no tiene el teclado al empezar")
        # Nothing the user can reach is left without a name.
        sin_nombre = todos(self.s.principal, lambda o: visible(o) and not o.name and
                           o.getState().contains(pyatspi.STATE_FOCUSABLE))
        self.assertEqual([o.getRoleName() for o in sin_nombre], [])

    def testPanel(self):
        pulsa(self.boton("Panel de configuración"))
        panel = itera(lambda: self.s.ventana("Panel de configuración de Zuk"))
        self.assertIsNotNone(panel, "el panel no se abrió")
        campos = [("Nombre de Zuk:", pyatspi.ROLE_TEXT), ("Cuenta pop:", pyatspi.ROLE_TEXT),
                  ("Contraseña", pyatspi.ROLE_PASSWORD_TEXT),
                  ("Acceso directo / Página web", pyatspi.ROLE_TEXT),
                  ("Palabra clave", pyatspi.ROLE_TEXT),
                  ("Buscar acceso directo", pyatspi.ROLE_PUSH_BUTTON),
                  ("Información sobre la voz", pyatspi.ROLE_PUSH_BUTTON),
                  ("Activar voz", pyatspi.ROLE_CHECK_BOX),
                  ("Lista de accesos directos y webs favoritas", pyatspi.ROLE_LIST)]
        campos += [(f"Fondo {i}", pyatspi.ROLE_TEXT) for i in range(1, 6)]
        campos += [(f"Buscar fondo {i}", pyatspi.ROLE_PUSH_BUTTON) for i in range(1, 6)]
        for nombre, rol in campos:
            with self.subTest(nombre):
                self.assertIsNotNone(uno(panel, nombre, rol), f"«{nombre}» no es uno solo")
        # Both groups have a "Nombre usuario:" field, each tied to its own label.
        usuarios = todos(panel, lambda o: o.name == "Nombre usuario:" and
                         o.getRole() == pyatspi.ROLE_TEXT)
        self.assertEqual(len(usuarios), 2)
        for campo in usuarios:
            relaciones = [r.getRelationType() for r in campo.getRelationSet()]
            self.assertIn(pyatspi.RELATION_LABELLED_BY, relaciones)
        # No field takes its group's name.
        grupos = {"Nombres", "Correo", "Síntesis de Voz", "Portapapeles", "Rotación de fondos"}
        self.assertEqual([o.name for o in todos(panel, lambda o: o.name in grupos and
                                                o.getRole() != pyatspi.ROLE_PANEL)], [])
        pulsa(self.boton("Aceptar", panel))
        self.assertTrue(itera(lambda: self.s.ventana("Zuk 2001")), "la ventana no volvió")

    def testTabulacion(self):
        self.s.activa("Zuk 2001")
        ventana = self.s.principal

        def enfocado():
            hallados = todos(ventana, lambda o: o.getState().contains(pyatspi.STATE_FOCUSED) and
                             o.getState().contains(pyatspi.STATE_FOCUSABLE))
            return [o.name for o in hallados]

        def llega(nombre, tecla):
            self.assertTrue(itera(lambda: enfocado() == [nombre]),
                            f"tras {tecla} el teclado está en {enfocado()}, no en «{nombre}»")

        llega("Entrada de texto", "el arranque")
        vuelta = ["Conversación"] + [n for n, _ in ZONAS] + ["Página del autor",
                                                            "Entrada de texto"]
        for nombre in vuelta:
            self.s.teclas("Tab")
            llega(nombre, "Tab")
        for nombre in list(reversed(vuelta[:-1])) + ["Entrada de texto"]:
            self.s.teclas("shift+Tab")
            llega(nombre, "Mayúsculas+Tab")

    def testAnuncio(self):
        escucha = Escucha("object:state-changed:showing", "object:announcement")
        self.addCleanup(escucha.cierra)
        # The greeting is in before the line is typed, so what follows is the reply.
        self.assertTrue(itera(lambda: len(self.s.log()) >= 1), "no hubo saludo")
        antes = len(self.s.log())
        self.s.activa("Zuk 2001")
        self.s.escribe("hola, me llamo Ana")
        self.s.teclas("Return")
        self.assertTrue(itera(lambda: len(self.s.log()) >= antes + 2), self.s.log())
        respuesta = self.s.log()[antes + 1]
        self.assertTrue(respuesta.startswith("Vexo > "), respuesta)
        dicho = "Vexo: " + respuesta[len("Vexo > "):]

        def anuncios():
            return [n for t, n, r, d in escucha.eventos
                    if r == pyatspi.ROLE_NOTIFICATION and d == 1 and n == dicho]

        self.assertTrue(itera(lambda: anuncios()), f"{dicho!r} no se anunció: {escucha.eventos}")
        # The display still types the reply out; once it has, the reply was said once.
        pantalla = uno(self.s.principal, "Conversación").queryText()
        texto = respuesta[len("Vexo > "):]
        self.assertTrue(itera(lambda: texto in pantalla.getText(0, -1)),
                        "la pantalla no escribió la respuesta")
        self.assertEqual(len(anuncios()), 1)

    def testVentanas(self):
        for zona, titulo in [("Acerca de Zuk2001", "Acerca de Zuk"),
                             ("Estadísticas", "Estadísticas"),
                             ("Como usar Zuk 2001", "F.A.Q."),
                             ("Abrir conversación", "Abrir conversación con Zuk"),
                             ("Guardar esta conversación", "Salvar conversación con Zuk")]:
            with self.subTest(zona):
                pulsa(self.boton(zona))
                ventana = itera(lambda: self.s.ventana(titulo))
                self.assertIsNotNone(ventana, f"«{zona}» no abrió «{titulo}»")
                if titulo.endswith("con Zuk"):
                    pulsa(self.boton("Cancelar", ventana))
                    self.assertTrue(itera(lambda: not self.s.ventana(titulo)))
        acerca = self.s.ventana("Acerca de Zuk")
        enlace = todos(acerca, lambda o: o.getRole() == pyatspi.ROLE_LINK)
        self.assertEqual(len(enlace), 1)
        self.assertTrue(enlace[0].name)
        est = self.s.ventana("Estadísticas")
        enlaces = [o.name for o in todos(est, lambda o: o.getRole() == pyatspi.ROLE_LINK)]
        self.assertIn("Enviar datos", enlaces)

    def testSegundoPlano(self):
        self.s.activa("Zuk 2001")
        pulsa(self.boton("Pasar a segundo plano"))
        self.assertTrue(itera(lambda: not visible(self.s.principal)),
                        "la ventana principal sigue a la vista")
        barra = itera(lambda: next((v for v in self.s.app if v is not None and visible(v) and
                                    uno(v, "Restaurar", pyatspi.ROLE_PUSH_BUTTON)), None))
        self.assertIsNotNone(barra, "no se ve la barra con «Restaurar»")
        entrada = uno(barra, "Entrada:", pyatspi.ROLE_TEXT)
        self.assertIsNotNone(entrada)
        self.assertTrue(itera(lambda: entrada.getState().contains(pyatspi.STATE_FOCUSED)),
                        "la barra no tiene el teclado")
        escucha = Escucha("object:state-changed:showing")
        self.addCleanup(escucha.cierra)
        antes = len(self.s.log())
        self.s.escribe("que tal")
        self.s.teclas("Return")
        self.assertTrue(itera(lambda: len(self.s.log()) >= antes + 2),
                        "la línea escrita en la barra se perdió")
        # With the main window away, the bar announces the reply.
        dicho = "Vexo: " + self.s.log()[antes + 1][len("Vexo > "):]
        self.assertTrue(itera(lambda: (dicho, pyatspi.ROLE_NOTIFICATION) in
                              [(n, r) for _, n, r, d in escucha.eventos if d == 1]),
                        f"{dicho!r} no se anunció: {escucha.eventos}")
        acciones = uno(barra, "Restaurar").queryAction()
        self.assertEqual(acciones.getKeyBinding(0), "Alt+R")
        self.s.teclas("alt+r")
        self.assertTrue(itera(lambda: uno(self.s.principal, "Entrada de texto").getState()
                              .contains(pyatspi.STATE_SHOWING)), "Alt+R no restauró")
        self.assertFalse(visible(barra))

    def testSalir(self):
        pulsa(self.boton("Salir"))
        try:
            estado = self.s.zuk.wait(PLAZO)
        except subprocess.TimeoutExpired:
            self.fail("«Salir» no terminó el programa")
        self.assertEqual(estado, 0)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1] + sys.argv[1:], verbosity=2)
