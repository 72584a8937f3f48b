#!/usr/bin/env python3
"""What a blind learner hears of Velmora with the Orca screen reader.

Starts a private X server (Xvfb), a private session bus, the AT-SPI bus, a private speech-dispatcher
whose only output module writes every text it is asked to say into a file (no sound card), Orca with
a settings folder of its own, and Velmora. It then presses real keys (XTest, through xdotool) as a
learner does, collects what Orca said after each key and checks it. Everything it starts is stopped
by process id. The whole desktop runs in a process namespace of its own, so its Orca neither sees nor
ends the user's own screen reader; the test proves it by running beside a stand-in process named
orca of the same user, which must survive it. Exits 77 (skipped) when the tools it needs are not
installed or no namespace can be had, except in CI (CI=true), where that fails.

  orca_test.py VELMORA [SCENARIO]            the test: the board (the default), the calculator,
                                             the vertex window or the windows with texts only,
                                             each on a desktop of its own
  orca_test.py VELMORA [SCENARIO] --record   prints what was said after each key, checks nothing,
                                             and leaves Orca's debug output in orca-debug.txt
"""

import json
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir, "support"))
import alone  # noqa: E402
from xsession import log, start_xvfb, stop_processes_using  # noqa: E402

BUS_LAUNCHERS = ["/usr/libexec/at-spi-bus-launcher", "/usr/lib/at-spi2-core/at-spi-bus-launcher",
                 "/usr/lib/at-spi2/at-spi-bus-launcher"]
GENERIC_MODULES = ["/usr/lib/speech-dispatcher-modules/sd_generic",
                   "/usr/lib/x86_64-linux-gnu/speech-dispatcher-modules/sd_generic",
                   "/usr/libexec/speech-dispatcher-modules/sd_generic"]




# ------------------------------------------------------------------------------------------------
# Outside: a display and a session bus of our own.



def missing_tools():
    missing = [tool for tool in ("Xvfb", "dbus-run-session", "openbox", "orca", "speech-dispatcher", "xdotool")
               if not shutil.which(tool)]
    if not any(os.access(p, os.X_OK) for p in BUS_LAUNCHERS):
        missing.append("at-spi-bus-launcher")
    if not any(os.access(p, os.X_OK) for p in GENERIC_MODULES):
        missing.append("speech-dispatcher's generic module")
    try:
        import pyatspi  # noqa: F401
        import speechd  # noqa: F401
    except ImportError as error:
        missing.append(error.name)
    return missing


def outside(app, record):
    runtime = tempfile.mkdtemp(prefix="velmora-orca-")
    os.chmod(runtime, 0o700)
    xvfb = None
    session = None
    try:
        xvfb, display = start_xvfb()
        log("display", display)
        env = dict(os.environ, DISPLAY=display, XDG_RUNTIME_DIR=runtime, NO_AT_BRIDGE="0")
        for name in ("DBUS_SESSION_BUS_ADDRESS", "AT_SPI_BUS_ADDRESS", "QT_QPA_PLATFORM", "SPEECHD_ADDRESS"):
            env.pop(name, None)
        command = ["dbus-run-session", "--", sys.executable, os.path.abspath(__file__), "--inside", app, runtime]
        if record:
            command.append("--record")
        session = subprocess.Popen(command, env=env, start_new_session=True)
        try:
            return session.wait(timeout=540)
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
# Inside the session: the AT-SPI bus, the speech server, Orca, Velmora, and the learner's keys.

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


def wait_for(what, probe, timeout=30):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        result = probe()
        if result:
            return result
        time.sleep(0.1)
    raise Failure("timed out waiting for " + what)


def speech_config(runtime, spoken):
    """A speech-dispatcher configuration whose one module speaks into a file: it waits about as long
    as a quick voice takes to say a text and then writes it, one text a line, into `spoken`; a text
    cut off by the reader (a key pressed, a window left) is never written. No sound is played.
    Symbols are spoken as the system's configuration speaks them."""
    config = os.path.join(runtime, "speech-dispatcher")
    os.makedirs(os.path.join(config, "modules"), exist_ok=True)
    module = next(p for p in GENERIC_MODULES if os.access(p, os.X_OK))
    say = os.path.join(config, "say")
    with open(say, "w") as f:
        f.write("#!/bin/sh\n"
                "sleep $(awk -v n=\"${#1}\" 'BEGIN { printf \"%%.2f\", 0.05 + n / 400 }')\n"
                "printf '%%s\\n' \"$1\" >> '%s'\n" % spoken)
    os.chmod(say, 0o755)
    with open(os.path.join(config, "modules", "logger.conf"), "w") as f:
        f.write('GenericExecuteSynth "%s \\\'$DATA\\\'"\n' % say)
        f.write("GenericMaxChunkLength 100000\n")
        f.write('GenericDelimiters ""\n')
        for language in ("pt", "pt-BR", "pt-br", "en", "en-US"):
            f.write(f'GenericLanguage "{language}" "{language}" "utf-8"\n')
        f.write('AddVoice "pt" "MALE1" "pt"\nAddVoice "pt-BR" "MALE1" "pt"\n')
    with open(os.path.join(config, "speechd.conf"), "w") as f:
        f.write('LogLevel 3\nLogDir "%s"\n' % os.path.join(runtime, "speech-log"))
        f.write('DefaultVolume 100\nDisableAutoSpawn\n')
        f.write('SymbolsPreproc "char"\n')
        for dic in ("gender-neutral.dic", "font-variants.dic", "symbols.dic", "emojis.dic", "orca.dic",
                    "orca-chars.dic"):
            f.write(f'SymbolsPreprocFile "{dic}"\n')
        f.write('AudioOutputMethod "libao"\n')
        f.write(f'AddModule "logger" "{module}" "{os.path.join(config, "modules", "logger.conf")}"\n')
        f.write('DefaultModule logger\nDefaultLanguage "pt-BR"\n')
    os.makedirs(os.path.join(runtime, "speech-log"), exist_ok=True)
    # libao's null driver: nothing reaches a sound card.
    with open(os.path.join(runtime, ".libao"), "w") as f:
        f.write("default_driver=null\nquiet\n")
    return config


def orca_settings(folder):
    """Orca's settings as a fresh installation has them, written where only this Orca reads them."""
    os.makedirs(folder, exist_ok=True)
    settings = {"general": {"firstStart": False, "enableSpeech": True,
                            "speechServerFactory": "orca.speechdispatcherfactory",
                            "enableSound": False, "enableBraille": False, "enableBrailleMonitor": False,
                            "voices": {"default": {"family": {"name": "pt", "lang": "pt", "dialect": "BR",
                                                              "variant": None}},
                                       "uppercase": {"average-pitch": 7.0}, "hyperlink": {}, "system": {}}},
                "keybindings": {}, "pronunciations": {}, "profiles": {}}
    settings["profiles"]["default"] = {"profile": ["Default", "default"]}
    with open(os.path.join(folder, "user-settings.conf"), "w") as f:
        json.dump(settings, f)


def inside(app, runtime, record):
    children = []
    spoken = os.path.join(runtime, "spoken.txt")
    open(spoken, "w").close()
    try:
        launcher = next(p for p in BUS_LAUNCHERS if os.access(p, os.X_OK))
        children.append(subprocess.Popen([launcher, "--launch-immediately"], stdout=subprocess.DEVNULL,
                                         stderr=subprocess.DEVNULL))
        wait_for_name("org.a11y.Bus")

        # A window manager, as on a desktop: it activates each window that comes up, and a reader
        # follows the active window.
        children.append(subprocess.Popen(["openbox", "--sm-disable"], env=dict(
            os.environ, XDG_CONFIG_HOME=os.path.join(runtime, "config"), HOME=runtime),
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))

        home = os.path.join(runtime, "home")
        os.makedirs(home, exist_ok=True)
        base = dict(os.environ, HOME=home, XDG_CONFIG_HOME=os.path.join(runtime, "config"),
                    XDG_DATA_HOME=os.path.join(runtime, "data"), XDG_CACHE_HOME=os.path.join(runtime, "cache"),
                    LANG="C.UTF-8")
        base.pop("LC_ALL", None)
        config = speech_config(runtime, spoken)
        socket = os.path.join(runtime, "speechd.sock")
        speech_env = dict(base, HOME=runtime)
        children.append(subprocess.Popen(["speech-dispatcher", "--run-single", "--timeout", "0", "--config-dir",
                                          config, "--socket-path", socket, "--pid-file",
                                          os.path.join(runtime, "speechd.pid"),
                                          "--log-dir", os.path.join(runtime, "speech-log")],
                                         env=speech_env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
        try:
            wait_for("the speech server's socket", lambda: os.path.exists(socket))
        except Failure:
            show_logs(os.path.join(runtime, "speech-log"))
            raise

        prefs = os.path.join(runtime, "orca")
        orca_settings(prefs)
        # Orca's own words in Portuguese (Python's gettext reads LANGUAGE whatever the locale).
        orca_env = dict(base, SPEECHD_ADDRESS="unix_socket:" + socket, GTK_A11Y="none", LANGUAGE="pt_BR:pt")
        orca_log = open(os.path.join(runtime, "orca.log"), "w")
        debug = ["--debug-file", os.path.join(runtime, "orca-debug.txt")] if record else []
        children.append(subprocess.Popen(["orca", "--user-prefs", prefs] + debug,
                                         env=orca_env, stdout=orca_log, stderr=subprocess.STDOUT))
        ears = Ears(spoken)
        ears.heard("Orca starting", timeout=60, settle=2.0)

        velmora_env = dict(base, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1",
                           QT_QPA_PLATFORM="xcb", LANG="C.UTF-8", LC_NUMERIC="pt_BR.UTF-8")
        velmora = subprocess.Popen([app], env=velmora_env)
        children.append(velmora)
        session = Session(ears, record)
        session.run(os.environ.get("VELMORA_ORCA_SCENARIO", "board"))
        if record:  # Orca's own account of the session, for a look at why it said what it said
            shutil.copy(os.path.join(runtime, "orca-debug.txt"), "orca-debug.txt")
        log("PASS" if not record else "recorded")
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


def show_logs(folder):
    for name in sorted(os.listdir(folder)) if os.path.isdir(folder) else []:
        with open(os.path.join(folder, name), errors="replace") as f:
            log(f"--- {name}\n" + f.read()[-3000:])


class Ears:
    """What the speech server was asked to say and said to the end: one text a line, in order."""

    def __init__(self, path):
        self.path = path
        self.read = 0

    def lines(self):
        with open(self.path, encoding="utf-8", errors="replace") as f:
            return f.read().splitlines()

    def heard(self, what, timeout=25, settle=1.5, until=None):
        """Everything said from the last call on, once `until` (given the words said so far) holds and
        speech has then been quiet for `settle` seconds; without `until`, once quiet."""
        deadline = time.monotonic() + timeout
        count = len(self.lines())
        quiet_since = time.monotonic()
        while time.monotonic() < deadline:
            time.sleep(0.1)
            now = len(self.lines())
            if now != count:
                count = now
                quiet_since = time.monotonic()
                continue
            words = words_of(self.lines()[self.read:])
            if time.monotonic() - quiet_since >= settle and (until is None or until(words)):
                break
        new = self.lines()[self.read:]
        self.read = len(self.lines())
        return new


def words_of(lines):
    """What was said, as one text with single spaces."""
    return re.sub(r"\s+", " ", " ".join(lines)).strip()


def said_in_order(words, expected):
    """Whether each expected text (a string, or a compiled pattern) was said, one after the other."""
    at = 0
    for item in expected:
        if isinstance(item, str):
            found = words.find(item, at)
            if found < 0:
                return False
            at = found + len(item)
        else:
            match = item.search(words, at)
            if not match:
                return False
            at = match.end()
    return True


def decimal(whole, decimals):
    """A decimal as the program gives it: the whole part, "vírgula", then each decimal digit."""
    return whole + " vírgula " + " ".join(decimals)


# What the resolution field says of x² - 5x + 6 = 0, x² + x + 1 = 0 and x² + 2x - 1 = 0, column by column.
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
                "sobre 2 vezes 1. raiz quadrada de 8 igual a " + decimal("2", "82842712474619") + ".")


# What the graph of x² - 2 = 0 says when it opens.
SQRT_2 = decimal("1", "4142135623731")
GRAPH_HEARD = ["Gráfico da Parábola", "y igual a x ao quadrado menos 2", "Vértice no ponto de x igual a 0 e y igual a "
               "menos 2", "X linha igual a " + SQRT_2, "X duas linhas igual a menos " + SQRT_2,
               "Corta o eixo y no ponto de y igual a menos 2"]

# How Orca names what it meets, in Portuguese.
FIELD = {f: re.compile(r"\b%s dois pontos:? texto" % f) for f in "abc"}
STEP_BUTTON = re.compile(r"Próximo Passo,? botão")
READING = re.compile(r"Campo de Resolução")
# The web site, said with its marks in words, and its link, where the focus lands in the about windows.
SITE = r"example ?(\.|ponto) ?com ?(/|barra) ?velmora"
LINK = re.compile(SITE + r",? (link|vínculo|ligação)")


class Session:
    """A learner's keys, and after each what Orca said."""

    def __init__(self, ears, record):
        self.ears = ears
        self.record = record
        self.failures = []

    def press(self, *keys, what, expect=(), never=(), settle=1.5):
        for k in keys:
            # A modifier is held down around its key, with time for both to arrive in order.
            *mods, key = k.split("+")
            for m in mods:
                subprocess.run(["xdotool", "keydown", m], check=True)
                time.sleep(0.1)
            subprocess.run(["xdotool", "key", "--delay", "60", key], check=True)
            for m in reversed(mods):
                time.sleep(0.1)
                subprocess.run(["xdotool", "keyup", m], check=True)
            time.sleep(0.08)
        until = None if self.record or not expect else (lambda words: said_in_order(words, expect))
        said = self.ears.heard(what, settle=settle, until=until)
        words = words_of(said)
        log(f"[{what}]")
        for line in said:
            log("    " + line.strip())
        if self.record:
            return words
        problems = []
        if expect and not said_in_order(words, expect):
            problems.append("expected, in this order: " + " | ".join(
                e if isinstance(e, str) else e.pattern for e in expect))
        for item in never:
            if (item in words) if isinstance(item, str) else item.search(words):
                problems.append("not to be said: " + (item if isinstance(item, str) else item.pattern))
        if problems:
            self.failures.append(what)
            log("  FAIL: " + "; ".join(problems))
        else:
            log("  ok")
        return words

    def type(self, text, field):
        keys = {"-": "minus"}
        self.press(*[keys.get(ch, ch) for ch in text], what=f"type {text} into {field}")

    def enter_equation(self, a, b, c, first_tab_announced=True):
        self.type(a, "a")
        self.press("Tab", what="Tab from a to b", expect=[FIELD["b"]])
        self.type(b, "b")
        self.press("Tab", what="Tab from b to c", expect=[FIELD["c"]])
        self.type(c, "c")

    def run(self, scenario):
        self.introduction()
        getattr(self, scenario)()
        if self.failures and not self.record:
            raise Failure("what Orca said after " + ", ".join(self.failures))

    def introduction(self):
        said = self.ears.heard("the introduction", timeout=60, settle=2.5,
                               until=lambda words: "Fechar Introdução" in words)
        log("[start: the introduction]")
        for line in said:
            log("    " + line.strip())
        words = self.introduction_words = words_of(said)
        if not self.record and not said_in_order(words, [
                "Introdução", "Veja na figura abaixo",
                "a x ao quadrado mais b x mais c igual a 0", "b está sempre junto do x",
                "a não pode ser menor ou igual a zero", "Fechar Introdução"]):
            self.failures.append("the introduction")
            log("  FAIL: the introduction's figure is not read in words")

        self.press("Return", what="Enter: close the introduction", expect=[FIELD["a"]], settle=2.0)

    def board(self):
        """The board's stages, its reading, its endings, the status bar and the worked example."""

        # x² - 5x + 6 = 0, step by step: each stage is said as it is drawn, and Enter goes on.
        self.enter_equation("1", "-5", "6")
        self.press("Return", what="Enter: Calcular", expect=[DISCRIMINANT, STEP_BUTTON], never=["maior"])
        self.press("Return", what="Enter: the first step", expect=[FORMULA, STEP_BUTTON])
        self.press("Return", what="Enter: the second step", expect=[ROOTS])

        # The field read again: the focus on its text starts at the newest column; the arrows and
        # Ctrl+Home and Ctrl+End move through the columns.
        self.press("Tab", what="Tab to the field's text", expect=[READING, ROOTS])
        self.press("Up", what="Up", expect=[FORMULA], never=[DISCRIMINANT, ROOTS])
        self.press("ctrl+Home", what="Ctrl+Home", expect=[DISCRIMINANT], never=[FORMULA, ROOTS])
        self.press("Down", what="Down", expect=[FORMULA], never=[DISCRIMINANT, ROOTS])
        self.press("ctrl+End", what="Ctrl+End", expect=[ROOTS], never=[DISCRIMINANT, FORMULA])

        # Orca's flat review meets the field's columns as lines of their own.
        self.press("KP_Subtract", what="flat review on", expect=["revisão plana"])
        columns = [DISCRIMINANT, FORMULA, ROOTS]
        words = self.press("KP_Up", what="flat review: the current line", settle=2.5,
                           expect=[re.compile("|".join(re.escape(c) for c in columns))])
        said = [c for c in columns if c in words]
        if len(said) != 1 or said == [DISCRIMINANT]:
            self.failures.append("flat review: the current line")
            log("  FAIL: not one column of the field after the first")
        else:
            # Going up, the lines between hold the step buttons; the column before comes on its own.
            above = columns[columns.index(said[0]) - 1]
            for _ in range(3):
                words = self.press("KP_Home", what="flat review: a line above", settle=2.0)
                if sum(c in words for c in columns) > 1:
                    self.failures.append("flat review: a line above")
                    log("  FAIL: two columns on one line")
                if above in words:
                    break
            else:
                self.failures.append("flat review: the lines above")
                log("  FAIL: the column before never came")
        self.press("KP_Subtract", what="flat review off")

        self.press("Escape", what="Esc: Limpar", expect=[FIELD["a"]])

        # x² + x + 1 = 0: "Raiz Negativa", and then field a for a new equation.
        self.enter_equation("1", "1", "1")
        self.press("Return", what="Enter: Calcular", expect=[NEGATIVE_1, STEP_BUTTON])
        self.press("Return", what="Enter: the first step", expect=[NEGATIVE_2, FIELD["a"]])

        # x² + 2x - 1 = 0: the irrational root, its box, and field a once the box is closed.
        self.enter_equation("1", "2", "-1")
        self.press("Return", what="Enter: Calcular", expect=[IRRATIONAL_1, STEP_BUTTON])
        self.press("Return", what="Enter: the first step",
                   expect=[IRRATIONAL_2, "A Raíz de 8 é irracional", "OK"], never=["asterisco"])
        self.press("Return", what="Enter: close the box", expect=[FIELD["a"]])

        # The status bar read with its panels' texts (Orca's command: Insert+KP_Enter twice).
        for key in (["keydown", "Insert"], ["key", "--delay", "150", "KP_Enter", "KP_Enter"], ["keyup", "Insert"]):
            subprocess.run(["xdotool"] + key, check=True)
        self.press(what="Insert+KP_Enter twice: the status bar",
                   expect=[re.compile(r"Equação,? Velmora"), re.compile(r"Relógio,? \d")])

        # The display mode changed with the arrow keys on the list.
        for _ in range(8):
            words = self.press("shift+Tab", what="Shift+Tab", settle=1.0)
            if "Mostrar passo a passo" in words:
                break
        self.press("Down", what="Down on the display mode list", expect=["Mostrar tudo"])
        self.press("Up", what="Up on the display mode list", expect=["Mostrar passo a passo"])

        # The worked example's picture, read in words with its window.
        self.press("shift+Tab", what="Shift+Tab to Exemplo de Resolução", expect=["Exemplo de Resolução"])
        self.press("Return", what="Enter: the worked example", expect=[
            "x ao quadrado menos 2 x menos 24 igual a 0", "x igual a 2 mais ou menos 10 sobre 2",
            "S igual a 6 e menos 4", "Fechar Exemplo"])
        self.press("Return", what="Enter: close the worked example", expect=["Exemplo de Resolução"])

    def calculator(self):
        """The calculator, reached by Tab from the fields: each result is said, and R is the root."""
        for _ in range(20):
            words = self.press("Tab", what="Tab", settle=1.0)
            if "Calculadora Tradicional" in words:
                break
        else:
            self.failures.append("Tab to Calculadora Tradicional")
            return
        self.press("Return", what="Enter: the calculator", expect=["Calculadora Tradicional", "igual"])
        self.press("1", "2", "plus", "3", "0", what="12 + 30")
        self.press("equal", what="=", expect=[re.compile(r"\b42\b")])
        self.press("r", what="R: the square root", expect=[decimal("6", "48074069840786")])
        self.press("Delete", what="Delete: CE", expect=[re.compile(r"\b0\b")])
        self.press("7", "minus", "9", "Return", what="7 - 9, Enter", expect=["menos 2"])
        self.press("shift+Tab", what="Shift+Tab to the root key", expect=["raiz quadrada", "botão"],
                   never=["macron"])
        self.press("Escape", what="Esc: close the calculator", expect=["Calculadora Tradicional"])

    def vertex(self):
        """The vertex window, opened by keyboard: its whole working is said, not only V."""
        self.enter_equation("1", "-4", "3")
        for _ in range(20):
            words = self.press("Tab", what="Tab", settle=1.0)
            if "Coordenadas do Vértice" in words:
                break
        else:
            self.failures.append("Tab to Coordenadas do Vértice")
            return
        self.press("Return", what="Enter: the vertex window", settle=2.5, expect=[
            "x do vértice igual a menos b sobre 2 a, igual a menos abre parênteses menos 4 fecha parênteses sobre "
            "2 vezes 1, igual a 4 sobre 2, igual a 2.",
            "com x igual a 2, a x ao quadrado mais b x mais c igual a menos 1.",
            "V igual a abre parênteses 2 e menos 1 fecha parênteses."])
        self.press("Escape", what="Esc: close the vertex window", expect=["Coordenadas do Vértice"])


    def windows(self):
        """The windows with nothing to focus, read whole on opening, short texts and all; their
        links reached by Tab."""
        # The introduction, already heard at the start: its short line and headings too, the
        # ordinal in words.
        if not self.record and not said_in_order(self.introduction_words, [
                "Introdução", "segundo Grau", "a equação.", "Valores", "x ao quadrado", "Observações", "A Velmora"]):
            self.failures.append("the introduction's short texts")
            log("  FAIL: the introduction's short texts or headings are not read")

        # "Sobre o Desenvolvedor", by Tab to its button: name, site, e-mail, messenger, the thanks,
        # and the focus on the link.
        for _ in range(24):
            if "Sobre o Desenvolvedor" in self.press("Tab", what="Tab", settle=1.0):
                break
        else:
            self.failures.append("Tab to Sobre o Desenvolvedor")
            return
        self.press("Return", what="Enter: Sobre o Desenvolvedor", settle=2.5, expect=[
            "Sobre o Desenvolvedor", "Desenvolvedor", "Nome", "Dalvenor", re.compile(r"Blog ?(/|barra) ?Site"),
            re.compile(SITE),
            re.compile(r"E-?mail"), re.compile(r"dalvenor ?(@|arroba) ?example ?(\.|ponto) ?com"), "Msn",
            "Obrigado por utilizar este software", LINK])
        self.press("alt+F4", what="Alt+F4: close Sobre o Desenvolvedor", settle=2.0)

        # F10 opens the menu bar's first menu, and says so.
        self.press("F10", what="F10: the menu bar", expect=[re.compile(r"Arquivo")], settle=1.0)
        self.press("Escape", what="Esc: the menu closes", settle=1.0)


    def rerun(self):
        """A stage drawn again is said again: Calcular twice, the last step twice, then the same
        equation in show-all mode."""
        self.enter_equation("1", "-5", "6")
        self.press("Return", what="Enter: Calcular", expect=[DISCRIMINANT, STEP_BUTTON])
        self.press("alt+c", what="Alt+C: Calcular again", expect=[DISCRIMINANT])
        self.press("Return", what="Enter: the first step", expect=[FORMULA, STEP_BUTTON])
        self.press("Return", what="Enter: the second step", expect=[ROOTS])
        self.press("Return", what="Enter: the second step again", expect=[ROOTS])
        for _ in range(8):
            words = self.press("shift+Tab", what="Shift+Tab", settle=1.0)
            if "Mostrar passo a passo" in words:
                break
        self.press("Down", what="Down on the display mode list", expect=["Mostrar tudo"])
        self.press("alt+c", what="Alt+C: Calcular, show all", expect=[DISCRIMINANT, FORMULA, ROOTS])

    def open_graph(self, opening):
        """"Utilitários |", "Resolução", "Gráfico da Parábola" by keys: F10 opens the first menu, the
        arrows go on; on opening, the picture has the focus and its description is said."""
        self.press("F10", what=f"F10: the menu bar ({opening})", expect=[re.compile(r"Arquivo")], settle=1.0)
        self.press("Right", "Right", what="Right twice: Utilitários", settle=1.0)
        self.press("Right", what="Right: Resolução", settle=1.0)
        self.press("Down", "Down", "Down", what="Down three times: Gráfico da Parábola", settle=1.0)
        return self.press("Return", what=f"Enter: the graph ({opening})", settle=2.5, expect=GRAPH_HEARD,
                          never=[re.compile(r"\d{2}"), "hífen"])

    def keys(self):
        """Keys that change nothing on screen are heard: a refused key with the field's rule, Enter
        that cannot calculate and why, a typed minus read back as "menos", the Menu key's popup on
        its first entry, and what "Copiar resultado final" copied."""
        self.press("minus", what="- in a", expect=["não aceito, a não pode ser negativo"])
        self.type("1", "a")
        self.press("Tab", what="Tab from a to b", expect=[FIELD["b"]])
        self.type("-5", "b")
        self.press("shift+Tab", what="Shift+Tab back to a", expect=[FIELD["a"]])
        self.press("Tab", what="Tab to b: its text", expect=[FIELD["b"], "menos 5"], never=["hífen"])
        self.press("Tab", what="Tab from b to c", expect=[FIELD["c"]])
        self.press("Return", what="Enter in an empty c",
                   expect=["Calcular indisponível, preencha o coeficiente c"])
        self.type("6", "c")
        self.press("Return", what="Enter: Calcular", expect=[DISCRIMINANT, STEP_BUTTON])
        self.press("Return", what="Enter: the first step", expect=[FORMULA, STEP_BUTTON])
        self.press("Return", what="Enter: the second step", expect=[ROOTS])
        self.press("Tab", what="Tab to the field's text", expect=[READING])
        self.press("Menu", what="Menu: the field's popup, on its first entry", expect=["Cor do Fundo"])
        self.press("Up", what="Up: the last entry", expect=["Copiar resultado final"])
        self.press("Return", what="Enter: Copiar resultado final", expect=["Copiado, S igual a 3 e 2"])


    def graph(self):
        """The graph of x² - 2 = 0, opened twice by the menu: its description is said both times, the
        roots' decimals digit by digit after "vírgula", the minus sign as "menos"."""
        self.enter_equation("1", "0", "-2")
        self.open_graph("first opening")
        # Closed with Fechar, where the focus then stays for the next opening unless the window moves it.
        self.press("Tab", what="Tab to Fechar", expect=["Fechar"], settle=1.0)
        self.press("Return", what="Enter: Fechar", expect=["Velmora,"], settle=2.0)
        self.open_graph("second opening")
        self.press("Escape", what="Esc: close the graph", expect=["Velmora,"], settle=2.0)
        self.rules_window()
        self.about_window()

    def rules_window(self):
        """"Regras & Observações", the last entry of "Resolução", by keys: every rule is said, the
        roots' primes in words, and no mark before a rule."""
        self.press("F10", what="F10: the menu bar (the rules)", expect=[re.compile(r"Arquivo")], settle=1.0)
        self.press("Right", "Right", what="Right twice: Utilitários", settle=1.0)
        self.press("Right", what="Right: Resolução", settle=1.0)
        # Past the five windows of the equation; the separator takes no key.
        self.press("Down", "Down", "Down", "Down", "Down", what="Down five times: Regras & Observações", settle=1.0)
        self.press("Return", what="Enter: Regras & Observações", settle=2.5, expect=[
            "Digite os Valores a, b e c nos campos de texto", "não contém números negativos",
            "X linha e X duas linhas", "caso a raiz seja negativa", "no máximo 4 números",
            "os finais de cor azul", "Fechar Obs"], never=["asterisco"])
        # The window keeps no Esc (it has no cancel button); its Fechar has the focus.
        self.press("Return", what="Enter: Fechar Obs", expect=["Velmora,"], settle=2.0)

    def about_window(self):
        """"Sobre a Calculadora", the first entry of the last menu, "Ajuda" ("Sobre a Velmora"), by
        keys: every text, short ones too."""
        self.press("F10", what="F10: the menu bar (Ajuda)", expect=[re.compile(r"Arquivo")], settle=1.0)
        # Right on "Utilitários |" opens its first submenu, and Right there goes on to the next menu.
        self.press("Right", "Right", "Right", what="Right three times: Resolução", settle=1.0)
        # What Orca says of a menu reached this way varies (the menu's name, its first entry or the
        # field it left); the window that opens tells whether the keys got there.
        self.press("Right", what="Right: Ajuda", settle=1.0)
        self.press("Return", what="Enter: Sobre a Calculadora", settle=2.5, expect=[
            "Sobre a Calculadora", "Velmora", "Empresa", "Quorvanta", "Site", re.compile(SITE),
            "Data de Fabricação", "5 de Maio de 2009"])
        self.press("alt+F4", what="Alt+F4: close Sobre a Calculadora", expect=["Velmora,"], settle=2.0)


SCENARIOS = ("board", "calculator", "vertex", "windows", "rerun", "keys", "graph")


if __name__ == "__main__":
    if len(sys.argv) >= 4 and sys.argv[1] == "--inside":
        sys.exit(inside(sys.argv[2], sys.argv[3], "--record" in sys.argv[4:]))
    scenarios = [a for a in sys.argv[2:] if a in SCENARIOS]
    if len(sys.argv) < 2 or len(scenarios) > 1 or set(sys.argv[2:]) - set(SCENARIOS) - {"--record"}:
        print("usage: orca_test.py VELMORA [%s] [--record]" % "|".join(SCENARIOS), file=sys.stderr)
        sys.exit(2)
    os.environ["VELMORA_ORCA_SCENARIO"] = scenarios[0] if scenarios else "board"
    if alone.inside():
        sys.exit(outside(sys.argv[1], "--record" in sys.argv[2:]))
    missing = missing_tools()
    if missing:
        sys.exit(alone.skip(log, "not installed: " + ", ".join(missing)))
    sys.exit(alone.beside_another("orca", lambda: alone.run_alone(
        [sys.executable, os.path.abspath(__file__)] + sys.argv[1:], log, timeout=570), log))
