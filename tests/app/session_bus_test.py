#!/usr/bin/env python3
"""Velmora started with no session bus starts none and writes nothing.

Without DBUS_SESSION_BUS_ADDRESS and without a bus at $XDG_RUNTIME_DIR/bus, libdbus answers a
request for the session bus by running dbus-launch (X11 autolaunch), which starts a bus daemon
that outlives the program and records it under ~/.dbus. The test starts its own X server (Xvfb),
then runs the real program on it, once on X11 and once on the offscreen platform with the display
still in the environment, each time with an empty home and runtime folder and under strace, and
ends it. It asserts that the program never ran dbus-launch or dbus-daemon, that no process that
came from it is left, and that its home is still empty. A libdbus client without the program's
care, run the same way, is the control: it does try to launch a bus there.

Both desktops a learner may have are proved, whatever this machine has installed:
- with dbus-launch (Debian's dbus-x11): the real one, or where it is missing a stand-in first on
  PATH (libdbus runs /usr/bin/dbus-launch and then looks on PATH), which leaves a process behind
  as the real one leaves its daemon;
- without it: as installed, or where it is installed, hidden by a bind mount in a private mount
  namespace (skipped with the reason where no namespace can be had).
Whatever the control launched is ended by its process id; nothing waits on a daemon it made.

Exits 77 (skipped) when Xvfb or strace is not installed.
"""

import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import uuid

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir, "support"))
from xsession import log, start_xvfb  # noqa: E402

SKIP = 77
MARK = "VELMORA_SESSION_BUS_TEST"
LAUNCHERS = ("dbus-launch", "dbus-daemon")
# Where libdbus looks for the launcher first.
REAL_LAUNCHER = "/usr/bin/dbus-launch"






def environment(display, platform, home, runtime, mark, path):
    env = {name: value for name, value in os.environ.items()
           if not name.startswith(("DBUS_", "XDG_", "QT_", "WAYLAND_")) and name not in ("HOME", "DISPLAY")}
    env.update(HOME=home, XDG_RUNTIME_DIR=runtime, DISPLAY=display, QT_QPA_PLATFORM=platform, PATH=path)
    env[MARK] = mark
    return env


def marked_processes(mark):
    """Every process that carries the run's mark: whatever the run started, wherever it went."""
    found = []
    needle = ("%s=%s" % (MARK, mark)).encode()
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            with open("/proc/%s/environ" % entry, "rb") as f:
                if needle in f.read().split(b"\0"):
                    with open("/proc/%s/comm" % entry) as c:
                        found.append((int(entry), c.read().strip()))
        except OSError:
            continue
    return found


def executed(trace):
    """The programs the traced run tried to execute, found or not."""
    programs = []
    with open(trace) as f:
        for line in f:
            start = line.find('execve("')
            if start >= 0:
                path = line[start + 8:line.find('"', start + 8)]
                programs.append(os.path.basename(path))
    return programs


def files_under(folder):
    return sorted(os.path.relpath(os.path.join(root, name), folder)
                  for root, dirs, files in os.walk(folder) for name in dirs + files)


def wait_for(condition, seconds, what):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        if condition():
            return
        time.sleep(0.05)
    raise AssertionError("timed out waiting for " + what)


def introduction_shown(display):
    """On X11: the introduction, the first window the program shows, is on the screen."""
    def shown():
        out = subprocess.run(["xwininfo", "-root", "-tree"], env=dict(os.environ, DISPLAY=display),
                             capture_output=True, text=True).stdout
        return '"Introdução"' in out
    return shown


def idle(pid):
    """Offscreen: the program's thread waits in its event loop for what comes next."""
    def waiting():
        try:
            with open("/proc/%d/wchan" % pid) as f:
                return "poll" in f.read()
        except OSError:
            return False
    return waiting


def run(command, env, done, work, what):
    """Runs `command` under strace until `done` holds, ends it, and then ends by process id whatever
    it left running (a launched bus daemon keeps strace waiting for ever). Returns what it tried to
    execute, its standard error, whether it ended by itself and what it left running."""
    trace = os.path.join(work, "trace")
    process = subprocess.Popen(["strace", "-f", "-qq", "-e", "trace=execve", "-o", trace] + command,
                               env=env, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE,
                               start_new_session=True)
    name = os.path.basename(command[0])[:15]
    left = []
    try:
        wait_for(lambda: process.poll() is not None or done(process), 60, what + " to start")
        ended_by_itself = process.poll() is not None
        # Ended as a session's end ends it; strace ends with it and leaves its whole log.
        for pid, comm in marked_processes(env[MARK]):
            if comm == name:
                os.kill(pid, signal.SIGTERM)
        try:
            process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            left = [(pid, comm) for pid, comm in marked_processes(env[MARK]) if pid != process.pid]
            end_marked(env[MARK], but=process.pid)
            process.wait(timeout=30)
    finally:
        if process.poll() is None:
            os.killpg(process.pid, signal.SIGKILL)
            process.wait()
    return executed(trace), process.stderr.read().decode(errors="replace"), ended_by_itself, left


def end_marked(mark, but=None):
    """Ends every process of the run by its id, and waits until they are gone."""
    for sig in (signal.SIGTERM, signal.SIGKILL):
        pids = [pid for pid, _ in marked_processes(mark) if pid != but]
        for pid in pids:
            try:
                os.kill(pid, sig)
            except OSError:
                pass
        deadline = time.monotonic() + 5
        while time.monotonic() < deadline and any(pid != but for pid, _ in marked_processes(mark)):
            time.sleep(0.05)
        if not any(pid != but for pid, _ in marked_processes(mark)):
            return


def check_program(program, display, platform, path):
    failures = []
    work = tempfile.mkdtemp(prefix="velmora-bus-")
    home = os.path.join(work, "home")
    runtime = os.path.join(work, "runtime")
    os.mkdir(home, 0o700)
    os.mkdir(runtime, 0o700)
    mark = uuid.uuid4().hex
    try:
        env = environment(display, platform, home, runtime, mark, path)
        if platform == "xcb":
            started = lambda process: introduction_shown(display)()
        else:
            # strace's child is the program.
            started = lambda process: any(idle(pid)() for pid, name in marked_processes(mark)
                                          if name == "velmora")
        ran, err, ended, left = run([program], env, started, work, "Velmora on " + platform)
        log(platform, "ran:", " ".join(sorted(set(ran))))
        if ended:
            failures.append("%s: the program ended before it showed its first window" % platform)
        tried = sorted(set(p for p in ran if p in LAUNCHERS))
        if tried:
            failures.append("%s: the program ran %s" % (platform, ", ".join(tried)))
        left += marked_processes(mark)
        if left:
            failures.append("%s: left running: %s" % (platform, left))
        written = files_under(home)
        if written:
            failures.append("%s: written under HOME: %s" % (platform, written))
        if err.strip():
            log(platform, "standard error:\n" + err)
    finally:
        end_marked(mark)
        shutil.rmtree(work, ignore_errors=True)
    return failures


def check_control(display, path):
    """A libdbus client that does not take care: it tries to launch a bus in this environment, found
    or not. It is done once its request has been answered or refused."""
    work = tempfile.mkdtemp(prefix="velmora-bus-control-")
    home = os.path.join(work, "home")
    runtime = os.path.join(work, "runtime")
    os.mkdir(home, 0o700)
    os.mkdir(runtime, 0o700)
    mark = uuid.uuid4().hex
    answered = os.path.join(work, "answered")
    try:
        env = environment(display, "xcb", home, runtime, mark, path)
        request = ("dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus "
                   "org.freedesktop.DBus.GetId >/dev/null 2>&1; echo $? >'%s'" % answered)
        ran, _, _, left = run(["sh", "-c", request], env, lambda process: os.path.exists(answered), work,
                              "dbus-send")
        log("control ran:", " ".join(sorted(set(ran))))
        if left:
            log("control: ended what it left running:", left)
        return "dbus-launch" in ran
    except AssertionError:
        return False
    finally:
        end_marked(mark)
        shutil.rmtree(work, ignore_errors=True)


STAND_IN = """#!/bin/sh
# Stands in for dbus-launch: it leaves a process behind, as the real one leaves its bus daemon.
sleep 600 </dev/null >/dev/null 2>&1 &
exit 1
"""


def check_desktop(program, display, launcher):
    """The control and both platforms, on a desktop with a bus launcher or without one."""
    folder = tempfile.mkdtemp(prefix="velmora-bus-path-")
    path = os.environ.get("PATH", "/usr/bin:/bin")
    try:
        if launcher and not os.access(REAL_LAUNCHER, os.X_OK):
            with open(os.path.join(folder, "dbus-launch"), "w") as f:
                f.write(STAND_IN)
            os.chmod(os.path.join(folder, "dbus-launch"), 0o755)
            path = folder + os.pathsep + path
            log("with a bus launcher: a stand-in for dbus-launch first on PATH")
        elif launcher:
            log("with a bus launcher:", REAL_LAUNCHER)
        else:
            log("without a bus launcher")
        failures = []
        if not check_control(display, path):
            failures.append("control: a plain libdbus client did not try to launch a bus here, "
                            "so the test shows nothing")
        for platform in ("xcb", "offscreen"):
            failures += check_program(program, display, platform, path)
        return ["%s: %s" % ("with dbus-launch" if launcher else "without dbus-launch", f) for f in failures]
    finally:
        shutil.rmtree(folder, ignore_errors=True)


def hidden_launcher():
    """The prefix that runs a command where /usr/bin/dbus-launch cannot be run: a private mount
    namespace in which /dev/null is bound over it. None, with the reason, where none can be had."""
    hide = ["sh", "-c", 'mount --bind /dev/null "$0" && exec "$@"', REAL_LAUNCHER]
    ways = [["unshare", "--mount"]] if os.geteuid() == 0 else []
    # mount refuses an ordinary user even in a user namespace of its own: there it runs as its root.
    ways.append(["unshare", "--user", "--map-root-user", "--mount"])
    why = "unshare is not installed"
    if shutil.which("unshare"):
        for way in ways:
            probe = subprocess.run(way + hide + ["true"], capture_output=True, text=True)
            if probe.returncode == 0:
                return way + hide, ""
            why = probe.stderr.strip() or "exited with %d" % probe.returncode
    return None, why


def main():
    program = os.path.abspath(sys.argv[1])
    missing = [tool for tool in ("Xvfb", "strace", "xwininfo", "dbus-send") if not shutil.which(tool)]
    if missing:
        log("skipped, not installed:", ", ".join(missing))
        return SKIP
    if len(sys.argv) == 4 and sys.argv[2] == "--without-launcher-on":
        # Inside the mount namespace that hides the launcher.
        failures = check_desktop(program, sys.argv[3], launcher=False)
        for failure in failures:
            log("FAIL", failure)
        return 1 if failures else 0

    xvfb, display = start_xvfb()
    try:
        failures = check_desktop(program, display, launcher=True)
        if not os.access(REAL_LAUNCHER, os.X_OK):
            failures += check_desktop(program, display, launcher=False)
        else:
            prefix, why = hidden_launcher()
            if prefix is None:
                log("without a bus launcher: skipped, no private mount namespace:", why)
            elif subprocess.run(prefix + [sys.executable, os.path.abspath(__file__), program,
                                          "--without-launcher-on", display]).returncode != 0:
                failures.append("without dbus-launch: see above")
    finally:
        os.killpg(xvfb.pid, signal.SIGTERM)
        xvfb.wait()
    for failure in failures:
        log("FAIL", failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
