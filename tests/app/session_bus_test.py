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






def environment(display, platform, home, runtime, mark):
    env = {name: value for name, value in os.environ.items()
           if not name.startswith(("DBUS_", "XDG_", "QT_", "WAYLAND_")) and name not in ("HOME", "DISPLAY")}
    env.update(HOME=home, XDG_RUNTIME_DIR=runtime, DISPLAY=display, QT_QPA_PLATFORM=platform)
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


def run(command, env, started, work, what):
    """Runs `command` under strace until `started` holds, ends it, and returns what it executed."""
    trace = os.path.join(work, "trace")
    process = subprocess.Popen(["strace", "-f", "-qq", "-e", "trace=execve", "-o", trace] + command,
                               env=env, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE,
                               start_new_session=True)
    name = os.path.basename(command[0])[:15]
    try:
        wait_for(lambda: process.poll() is not None or started(process), 60, what + " to start")
        ended_by_itself = process.poll() is not None
        # Ended as a session's end ends it; strace ends with it and leaves its whole log.
        for pid, comm in marked_processes(env[MARK]):
            if comm == name:
                os.kill(pid, signal.SIGTERM)
        process.wait(timeout=30)
    finally:
        if process.poll() is None:
            os.killpg(process.pid, signal.SIGKILL)
            process.wait()
    return executed(trace), process.stderr.read().decode(errors="replace"), ended_by_itself


def end_marked(mark):
    for pid, _ in marked_processes(mark):
        try:
            os.kill(pid, signal.SIGTERM)
        except OSError:
            pass


def check_program(program, display, platform):
    failures = []
    work = tempfile.mkdtemp(prefix="velmora-bus-")
    home = os.path.join(work, "home")
    runtime = os.path.join(work, "runtime")
    os.mkdir(home, 0o700)
    os.mkdir(runtime, 0o700)
    mark = uuid.uuid4().hex
    try:
        env = environment(display, platform, home, runtime, mark)
        if platform == "xcb":
            started = lambda process: introduction_shown(display)()
        else:
            # strace's child is the program.
            started = lambda process: any(idle(pid)() for pid, name in marked_processes(mark)
                                          if name == "velmora")
        ran, err, ended = run([program], env, started, work, "Velmora on " + platform)
        log(platform, "ran:", " ".join(sorted(set(ran))))
        if ended:
            failures.append("%s: the program ended before it showed its first window" % platform)
        tried = sorted(set(p for p in ran if p in LAUNCHERS))
        if tried:
            failures.append("%s: the program ran %s" % (platform, ", ".join(tried)))
        left = marked_processes(mark)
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


def check_control(display):
    """A libdbus client that does not take care: it tries to launch a bus in this environment."""
    work = tempfile.mkdtemp(prefix="velmora-bus-control-")
    home = os.path.join(work, "home")
    runtime = os.path.join(work, "runtime")
    os.mkdir(home, 0o700)
    os.mkdir(runtime, 0o700)
    mark = uuid.uuid4().hex
    try:
        env = environment(display, "xcb", home, runtime, mark)
        ran, _, _ = run(["dbus-send", "--session", "--print-reply", "--dest=org.freedesktop.DBus",
                      "/org/freedesktop/DBus", "org.freedesktop.DBus.GetId"],
                     env, lambda process: False, work, "dbus-send")
        log("control ran:", " ".join(sorted(set(ran))))
        return "dbus-launch" in ran
    except AssertionError:
        return False
    finally:
        end_marked(mark)
        shutil.rmtree(work, ignore_errors=True)


def main():
    program = os.path.abspath(sys.argv[1])
    missing = [tool for tool in ("Xvfb", "strace", "xwininfo", "dbus-send") if not shutil.which(tool)]
    if missing:
        log("skipped, not installed:", ", ".join(missing))
        return SKIP
    xvfb, display = start_xvfb()
    try:
        failures = []
        if not check_control(display):
            failures.append("control: a plain libdbus client did not try to launch a bus here, "
                            "so the test shows nothing")
        for platform in ("xcb", "offscreen"):
            failures += check_program(program, display, platform)
    finally:
        os.killpg(xvfb.pid, signal.SIGTERM)
        xvfb.wait()
    for failure in failures:
        log("FAIL", failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
