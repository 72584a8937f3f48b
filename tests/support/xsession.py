"""What the tests that start real desktop programs share: an X server of their own."""
import os
import select
import signal
import subprocess
import time


def log(*args):
    print(*args, flush=True)

def start_xvfb():
    """Starts Xvfb on a free display; returns the process and the display name."""
    read_end, write_end = os.pipe()
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x1024x24",
                             "-nolisten", "tcp", "-noreset"],
                            pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                            start_new_session=True)
    os.close(write_end)
    number = b""
    deadline = time.monotonic() + 30
    while not number.endswith(b"\n") and time.monotonic() < deadline:
        ready, _, _ = select.select([read_end], [], [], 0.5)
        if ready:
            chunk = os.read(read_end, 16)
            if not chunk:
                break
            number += chunk
    os.close(read_end)
    if not number.strip():
        xvfb.kill()
        xvfb.wait()
        raise RuntimeError("Xvfb did not report a display")
    return xvfb, ":" + number.decode().strip()


def stop_processes_using(folder):
    """Ends what is still running on a test's own folder: the AT-SPI bus daemon leaves its launcher's
    session and would outlive the test. Only processes whose command line names the folder."""
    def using():
        found = []
        for entry in os.listdir("/proc"):
            if not entry.isdigit() or int(entry) == os.getpid():
                continue
            try:
                with open(f"/proc/{entry}/cmdline", "rb") as f:
                    if folder.encode() in f.read():
                        found.append(int(entry))
            except OSError:
                pass
        return found

    for sig in (signal.SIGTERM, signal.SIGKILL):
        pids = using()
        for pid in pids:
            try:
                os.kill(pid, sig)
            except ProcessLookupError:
                pass
        deadline = time.monotonic() + 5
        while pids and using() and time.monotonic() < deadline:
            time.sleep(0.05)
        if not using():
            return
