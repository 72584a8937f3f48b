"""A test's own process namespace: the services it starts see only each other.

A screen reader or a bus started by a test looks for others of its kind among the user's processes
(Orca asks `pgrep -u UID -x orca`). Run where it sees only its own processes, it neither refuses to
start beside the learner's nor ends theirs, and everything left in the namespace ends with it.
"""
import os
import shutil
import subprocess

SKIP = 77
INSIDE = "VELMORA_TEST_ALONE"


def _candidates():
    unshare = shutil.which("unshare")
    if not unshare:
        return []
    pid = ["--pid", "--fork", "--mount-proc", "--kill-child"]
    # An ordinary user needs a user namespace of its own for the others; root may not have one.
    ways = [[unshare] + pid] if os.geteuid() == 0 else []
    ways.append([unshare, "--user", "--map-current-user"] + pid)
    return ways


def namespace_command():
    """The command prefix that runs a program in a new PID namespace, and why not where none can be had."""
    ways = _candidates()
    if not ways:
        return None, "unshare is not installed"
    why = ""
    for way in ways:
        probe = subprocess.run(way + ["true"], capture_output=True, text=True)
        if probe.returncode == 0:
            return way, ""
        why = probe.stderr.strip() or "unshare exited with %d" % probe.returncode
    return None, "no PID namespace can be had here: " + why


def inside():
    return os.environ.get(INSIDE) == "1"


def run_alone(argv, log, timeout=None):
    """Runs `argv` in a PID namespace of its own and returns its exit status. Where none can be had it
    is skipped (77) with the reason, except in CI, where a skip would hide the proof and fails."""
    way, why = namespace_command()
    if way is None:
        return skip(log, why)
    env = dict(os.environ, **{INSIDE: "1"})
    child = subprocess.Popen(way + list(argv), env=env)
    try:
        return child.wait(timeout=timeout)
    except subprocess.TimeoutExpired:
        log("FAIL: the test did not end in time")
        # unshare's --kill-child ends the namespace's first process, and with it every other.
        child.terminate()
        child.wait()
        return 1


def skip(log, why):
    """A test that cannot run says why; in CI, where a skip would hide the proof, it fails."""
    if os.environ.get("CI") == "true":
        log("FAIL:", why, "(in CI this test must run)")
        return 1
    log("skipped:", why)
    return SKIP


def beside_another(name, run, log):
    """Runs `run()` while a stand-in of the same user named `name` runs, as a learner's own screen
    reader would (a copy of sleep: `pgrep -x` matches the process's name), and fails when the run
    ended it. The stand-in is ended by its process id afterwards."""
    import signal
    import tempfile
    folder = tempfile.mkdtemp(prefix="velmora-standin-")
    standin = os.path.join(folder, name)
    shutil.copy(shutil.which("sleep"), standin)
    process = subprocess.Popen([standin, "3600"], stdin=subprocess.DEVNULL, start_new_session=True)
    try:
        status = run()
        if process.poll() is not None:
            log("FAIL: another %s of the user was ended during the test (status %s)" % (name, process.returncode))
            return 1
        log("another %s of the user (process %d) ran through the test untouched" % (name, process.pid))
        return status
    finally:
        if process.poll() is None:
            process.send_signal(signal.SIGTERM)
            process.wait()
        shutil.rmtree(folder, ignore_errors=True)
