#!/usr/bin/env python3
"""Solves equations in Velmora through the accessibility bus only, as a screen reader user does.

Starts a private X server (Xvfb), a private session bus (dbus-run-session) and the AT-SPI bus, then
Velmora with Qt's accessibility bridge on. It finds every control by its accessible name or
description (no object names, no pixels), types the coefficients with keyboard events, presses the
buttons through their accessible actions and compares what the resolution field's text element
reads after each stage. Exits 77 (skipped) when the tools it needs are not installed.
"""

import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir, "support"))
from xsession import log, start_xvfb, stop_processes_using  # noqa: E402

SKIP = 77
BUS_LAUNCHERS = ["/usr/libexec/at-spi-bus-launcher", "/usr/lib/at-spi2-core/at-spi-bus-launcher",
                 "/usr/lib/at-spi2/at-spi-bus-launcher"]




# ------------------------------------------------------------------------------------------------
# Outside: a display and a session bus of our own.



def outside(app):
    missing = [tool for tool in ("Xvfb", "dbus-run-session") if not shutil.which(tool)]
    if not any(os.access(p, os.X_OK) for p in BUS_LAUNCHERS):
        missing.append("at-spi-bus-launcher")
    try:
        import pyatspi  # noqa: F401
    except ImportError:
        missing.append("pyatspi")
    if missing:
        log("skipped, not installed:", ", ".join(missing))
        return SKIP

    runtime = tempfile.mkdtemp(prefix="velmora-a11y-")
    os.chmod(runtime, 0o700)
    xvfb = None
    session = None
    try:
        xvfb, display = start_xvfb()
        log("display", display)
        env = dict(os.environ, DISPLAY=display, XDG_RUNTIME_DIR=runtime, NO_AT_BRIDGE="0")
        env.pop("DBUS_SESSION_BUS_ADDRESS", None)
        env.pop("AT_SPI_BUS_ADDRESS", None)
        env.pop("QT_QPA_PLATFORM", None)
        session = subprocess.Popen(["dbus-run-session", "--", sys.executable, os.path.abspath(__file__),
                                    "--inside", app], env=env, start_new_session=True)
        try:
            return session.wait(timeout=420)
        except subprocess.TimeoutExpired:
            log("FAIL: the session did not end in time")
            return 1
    finally:
        for process in (session, xvfb):
            if process and process.poll() is None:
                try:
                    os.killpg(process.pid, signal.SIGTERM)
                    process.wait(timeout=10)
                except (ProcessLookupError, subprocess.TimeoutExpired):
                    try:
                        os.killpg(process.pid, signal.SIGKILL)
                    except ProcessLookupError:
                        pass
        stop_processes_using(runtime)
        shutil.rmtree(runtime, ignore_errors=True)


# ------------------------------------------------------------------------------------------------
# Inside the session: the AT-SPI bus, Velmora, and the reader.

def inside(app):
    children = []
    try:
        launcher = next(p for p in BUS_LAUNCHERS if os.access(p, os.X_OK))
        children.append(subprocess.Popen([launcher, "--launch-immediately"], stdout=subprocess.DEVNULL,
                                         stderr=subprocess.DEVNULL))
        wait_for_name("org.a11y.Bus")
        reader = Reader()
        for locale, sep in (("pt_BR.UTF-8", ","), ("en_US.UTF-8", ".")):
            log("locale", locale)
            velmora = start_app(app, locale)
            children.append(velmora)
            try:
                reader.solve_all(sep)
            finally:
                velmora.terminate()
                try:
                    velmora.wait(timeout=10)
                except subprocess.TimeoutExpired:
                    velmora.kill()
        log("PASS")
        return 0
    except Failure as failure:
        log("FAIL:", failure)
        return 1
    finally:
        # Asked to end first, so the bus launcher takes its bus daemon down with it.
        for child in reversed(children):
            if child.poll() is None:
                child.terminate()
                try:
                    child.wait(timeout=10)
                except subprocess.TimeoutExpired:
                    child.kill()
                    child.wait()


class Failure(Exception):
    pass


def wait_for_name(name, timeout=30):
    from gi.repository import Gio, GLib
    bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        owned = bus.call_sync("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                              "NameHasOwner", GLib.Variant("(s)", (name,)), None, Gio.DBusCallFlags.NONE, 5000,
                              None).unpack()[0]
        if owned:
            return
        time.sleep(0.1)
    raise Failure(name + " did not come up")


def start_app(app, locale):
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1", QT_QPA_PLATFORM="xcb",
               LANG="C.UTF-8", LC_NUMERIC=locale)
    env.pop("LC_ALL", None)
    return subprocess.Popen([app], env=env)


# ------------------------------------------------------------------------------------------------

DISCRIMINANT = ("delta igual a b ao quadrado menos 4 a c. delta igual a abre parênteses menos 5 fecha parênteses ao "
                "quadrado menos 4 vezes 1 vezes 6. delta igual a 25 menos 24. delta igual a 1.")
FORMULA = ("menos b mais ou menos raiz quadrada de delta, sobre 2 a. menos abre parênteses menos 5 fecha parênteses "
           "mais ou menos raiz quadrada de 1, sobre 2 vezes 1. raiz quadrada de 1 igual a 1. 5 mais ou menos 1 sobre 2.")
ROOTS = ("X linha igual a 5 mais 1 sobre 2 igual a 6 sobre 2 igual a 3. X duas linhas igual a 5 menos 1 sobre 2 "
         "igual a 4 sobre 2 igual a 2. S igual a 3 e 2.")

NEGATIVE_1 = ("delta igual a b ao quadrado menos 4 a c. delta igual a 1 ao quadrado menos 4 vezes 1 vezes 1. delta "
              "igual a 1 menos 4. delta igual a menos 3.")
NEGATIVE_2 = ("menos b mais ou menos raiz quadrada de delta, sobre 2 a. menos 1 mais ou menos raiz quadrada de menos 3, "
              "sobre 2 vezes 1. raiz quadrada de menos 3 igual a Raiz Negativa.")
IRRATIONAL_1 = ("delta igual a b ao quadrado menos 4 a c. delta igual a 2 ao quadrado menos 4 vezes 1 vezes menos 1. "
                "delta igual a 4 mais 4. delta igual a 8.")
IRRATIONAL_2 = ("menos b mais ou menos raiz quadrada de delta, sobre 2 a. menos 2 mais ou menos raiz quadrada de 8, "
                "sobre 2 vezes 1. raiz quadrada de 8 igual a 2 {sep} 8 2 8 4 2 7 1 2 4 7 4 6 1 9.")

STEP_FORMULA = "Próximo passo: fórmula de Bhaskara"
STEP_ROOTS = "Próximo passo: raízes e conjunto solução"
FIELD = "Campo de Resolução"


class Reader:
    def __init__(self):
        import pyatspi
        from gi.repository import GLib
        self.pyatspi = pyatspi
        self.context = GLib.MainContext.default()
        self.changes = []
        pyatspi.Registry.registerEventListener(self.on_text_changed, "object:text-changed")
        self.focused = []
        pyatspi.Registry.registerEventListener(self.on_focus, "object:state-changed:focused")

    def on_text_changed(self, event):
        try:
            if event.source.name == FIELD:
                self.changes.append(event.type)
        except Exception:
            pass

    def on_focus(self, event):
        if event.detail1:
            self.focused.append(event.source)

    def pump(self):
        while self.context.iteration(False):
            pass

    def wait(self, what, probe, timeout=20):
        deadline = time.monotonic() + timeout
        last = None
        while time.monotonic() < deadline:
            self.pump()
            try:
                last = probe()
            except Exception as error:  # objects come and go while windows open and close
                last = error
            if last and not isinstance(last, Exception):
                return last
            time.sleep(0.05)
        raise Failure(f"timed out waiting for {what} (last: {last!r})")

    # -- the tree

    def app(self):
        desktop = self.pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            child = desktop.getChildAtIndex(i)
            if child is not None and child.name == "Velmora":
                return child
        return None

    def showing(self, acc):
        return acc.getState().contains(self.pyatspi.STATE_SHOWING)

    def find(self, root, predicate):
        if root is None:
            return None
        if predicate(root):
            return root
        for i in range(root.childCount):
            found = self.find(root.getChildAtIndex(i), predicate)
            if found is not None:
                return found
        return None

    def find_all(self, root, predicate, out=None):
        out = [] if out is None else out
        if predicate(root):
            out.append(root)
        for i in range(root.childCount):
            child = root.getChildAtIndex(i)
            if child is not None:
                self.find_all(child, predicate, out)
        return out

    def window(self, role, name=None, text=None):
        def probe():
            app = self.app()
            for i in range(app.childCount):
                w = app.getChildAtIndex(i)
                if w.getRoleName() != role or not self.showing(w):
                    continue
                if name is not None and w.name != name:
                    continue
                if text is not None and not self.find(w, lambda a: text in (a.name or "")):
                    continue
                return w
            return None
        return probe

    def control(self, root, role, name=None, description=None):
        return self.find(root, lambda a: a.getRoleName() == role and (name is None or a.name == name)
                         and (description is None or a.description == description))

    def press(self, button, fresh=True):
        if fresh:  # what the field says from here on belongs to this press
            self.changes.clear()
        self.wait(f"'{button.name}' enabled", lambda: button.getState().contains(self.pyatspi.STATE_ENABLED))
        action = button.queryAction()
        names = [action.getName(i) for i in range(action.nActions)]
        if "Press" not in names:
            raise Failure(f"'{button.name}' has no Press action: {names}")
        action.doAction(names.index("Press"))

    def text_of(self, acc):
        t = acc.queryText()
        return t.getText(0, t.characterCount)

    # -- typing

    def type_into(self, field, text):
        action = field.queryAction()
        names = [action.getName(i) for i in range(action.nActions)]
        action.doAction(names.index("SetFocus"))
        self.wait(f"focus in '{field.name}'", lambda: field.getState().contains(self.pyatspi.STATE_FOCUSED))
        for ch in text:
            keysym = {"-": 0x2D}.get(ch, ord(ch))
            self.pyatspi.Registry.generateKeyboardEvent(keysym, None, self.pyatspi.KEY_SYM)
            time.sleep(0.03)
        # A reader is given the minus sign of mathematics, which it says "menos", for the hyphen typed.
        shown = text.replace("-", "\u2212")
        self.wait(f"'{text}' in field '{field.name}'", lambda: self.text_of(field) == shown)

    # -- the steps

    def expect_field(self, field, expected, what):
        self.wait(f"object:text-changed from the field ({what})", lambda: any("insert" in c for c in self.changes))
        self.changes.clear()
        try:
            self.wait(what, lambda: self.text_of(field) == expected)
        except Failure:
            raise Failure(f"{what}: the field reads\n  {self.text_of(field)!r}\nexpected\n  {expected!r}")
        if field.getState().contains(self.pyatspi.STATE_FOCUSED):
            raise Failure(f"{what}: the focus moved to the field's text")
        log("  ok:", what)

    def solve_all(self, sep):
        self.wait("Velmora on the bus", self.app, timeout=60)
        intro = self.wait("the introduction", self.window("dialog", "Introdução"), timeout=60)
        self.press(self.control(intro, "push button", "Fechar Introdução"))
        main = self.wait("the main window", self.window("frame", text=FIELD))

        a, b, c = (self.wait(f"field {n}", lambda n=n: self.control(main, "text", n)) for n in "abc")
        field = self.control(main, "text", FIELD)
        calcular = self.control(main, "push button", "Calcular !")
        limpar = self.control(main, "push button", "Limpar / Nova Equação")
        for what, acc in (("field", field), ("Calcular", calcular), ("Limpar", limpar)):
            if acc is None:
                raise Failure(f"no {what} in the tree")

        self.check_tree(main, (a, b, c))
        self.check_refused(a)

        # x² - 5x + 6 = 0, step by step
        for f, t in ((a, "1"), (b, "-5"), (c, "6")):
            self.type_into(f, t)
        self.press(calcular)
        self.expect_field(field, DISCRIMINANT, "x² - 5x + 6 = 0 after Calcular")
        step_formula = self.step_button(main, STEP_FORMULA)
        self.press(step_formula)
        self.expect_field(field, DISCRIMINANT + "\n" + FORMULA, "x² - 5x + 6 = 0 after the first step")
        self.press(self.step_button(main, STEP_ROOTS))
        self.expect_field(field, DISCRIMINANT + "\n" + FORMULA + "\n" + ROOTS, "x² - 5x + 6 = 0 after the second step")
        self.check_quiet()
        self.check_popup(main, field)

        # x² + x + 1 = 0: "Raiz Negativa", no box, the fields emptied for a new equation
        self.press(limpar)
        self.wait("fields emptied", lambda: all(self.text_of(f) == "" for f in (a, b, c)))
        for f, t in ((a, "1"), (b, "1"), (c, "1")):
            self.type_into(f, t)
        self.press(calcular)
        self.expect_field(field, NEGATIVE_1, "x² + x + 1 = 0 after Calcular")
        self.press(step_formula)
        self.expect_field(field, NEGATIVE_1 + "\n" + NEGATIVE_2, "x² + x + 1 = 0 after the first step")

        # x² + 2x - 1 = 0: the box about the irrational root, found and closed through the tree
        self.wait("fields emptied", lambda: all(self.text_of(f) == "" for f in (a, b, c)))
        for f, t in ((a, "1"), (b, "2"), (c, "-1")):
            self.type_into(f, t)
        self.press(calcular)
        self.expect_field(field, IRRATIONAL_1, "x² + 2x - 1 = 0 after Calcular")
        self.press(step_formula)
        box = self.wait("the box about the irrational root", self.message_box("A Raíz de 8 é irracional"))
        self.press(self.control(box, "push button", "OK"), fresh=False)
        self.wait("the box closed", lambda: not self.showing(box))
        self.expect_field(field, IRRATIONAL_1 + "\n" + IRRATIONAL_2.format(sep="vírgula" if sep == "," else "ponto"),
                          "x² + 2x - 1 = 0 after the first step")

    def check_quiet(self):
        # The refresh ticks every millisecond; the field speaks only when a stage draws.
        self.changes.clear()
        end = time.monotonic() + 1.0
        while time.monotonic() < end:
            self.pump()
            time.sleep(0.05)
        if self.changes:
            raise Failure(f"the field spoke without a stage: {self.changes}")
        log("  ok: no text change between stages")

    def check_popup(self, main, field):
        action = field.queryAction()
        names = [action.getName(i) for i in range(action.nActions)]
        action.doAction(names.index("SetFocus"))
        self.wait("focus on the field's text", lambda: field.getState().contains(self.pyatspi.STATE_FOCUSED))
        self.focused.clear()
        self.pyatspi.Registry.generateKeyboardEvent(0xFF67, None, self.pyatspi.KEY_SYM)  # Menu
        # Menus are not children of the application; a reader meets their entries as they take the focus.
        self.pyatspi.Registry.generateKeyboardEvent(0xFF52, None, self.pyatspi.KEY_SYM)  # Up: the last entry
        copy = self.wait("'Copiar resultado final' focused in the popup",
                         lambda: next((x for x in self.focused if x.name == "Copiar resultado final"), None))
        if not copy.getState().contains(self.pyatspi.STATE_ENABLED):
            raise Failure("'Copiar resultado final' is disabled after the final stage")
        self.pyatspi.Registry.generateKeyboardEvent(0xFF1B, None, self.pyatspi.KEY_SYM)  # Escape
        self.wait("the popup closed", lambda: not self.showing(copy))
        log("  ok: the Menu key opens the field's popup")

    def step_button(self, main, description):
        return self.wait(f"the step button '{description}'",
                         lambda: self.control(main, "push button", description=description))

    def message_box(self, text):
        def probe():
            app = self.app()
            for i in range(app.childCount):
                w = app.getChildAtIndex(i)
                if w.getRoleName() in ("dialog", "alert") and self.showing(w):
                    if self.find(w, lambda x: text in (x.name or "") or text in (x.description or "")):
                        return w
            return None
        return probe

    def check_tree(self, main, fields):
        hidden = self.find_all(main, lambda x: x.name in ("Remover", "Adicionar", "LG"))
        if hidden:
            raise Failure(f"hidden helpers in the tree: {[x.name for x in hidden]}")
        texts = self.find_all(main, lambda x: x.getRoleName() == "text")
        if sorted(x.name for x in texts) != sorted(["a", "b", "c", FIELD]):
            raise Failure(f"text objects in the tree: {[x.name for x in texts]}")
        descriptions = [f.description for f in fields]
        if descriptions != ["coeficiente de x ao quadrado", "coeficiente de x", "termo independente"]:
            raise Failure(f"field descriptions: {descriptions}")
        nameless = self.find_all(main, lambda x: x.getRoleName() in ("filler", "label") and not x.name
                                 and x.childCount == 0)
        if nameless:
            raise Failure(f"{len(nameless)} nameless fillers or labels in the tree")
        bar = self.control(main, "status bar")
        panels = [(bar.getChildAtIndex(i).description, bar.getChildAtIndex(i).name, self.text_of(bar.getChildAtIndex(i)))
                  for i in range(bar.childCount)]
        # Each panel is read by its name, which holds its text: the equation's in words.
        if [p[0] for p in panels] != ["Equação", "Relógio"] or not all(p[2] for p in panels) \
                or not panels[0][1].startswith("Equação, Velmora, ") or panels[1][1] != f"Relógio, {panels[1][2]}":
            raise Failure(f"status bar panels: {panels}")
        log("  ok: the tree")

    def check_refused(self, field):
        try:
            editable = field.queryEditableText()
        except NotImplementedError:
            log("  ok: text insertion refused")
            return
        editable.insertText(0, "9", 1)
        self.pump()
        time.sleep(0.2)
        if self.text_of(field) != "":
            raise Failure("accessible text insertion reached the field")
        raise Failure("the field offers an editable text interface")


if __name__ == "__main__":
    if len(sys.argv) == 3 and sys.argv[1] == "--inside":
        sys.exit(inside(sys.argv[2]))
    if len(sys.argv) != 2:
        print("usage: bus_test.py VELMORA", file=sys.stderr)
        sys.exit(2)
    sys.exit(outside(sys.argv[1]))
