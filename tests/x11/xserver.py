"""A private Xvfb on a display nobody else uses, for the tests that need a real X server."""

import os
import subprocess
import time


def start_xvfb(display=None, timeout=10):
    """Starts Xvfb on a free display, or on `display` (":N") if given; returns the process and
    the display name (":N") once the server takes connections."""
    read_fd, write_fd = os.pipe()
    xvfb = subprocess.Popen(
        ["Xvfb", *([display] if display else []), "-displayfd", str(write_fd), "-screen", "0", "1024x768x24", "-nolisten", "tcp"],
        pass_fds=(write_fd,),
        stdout=subprocess.DEVNULL,
        stderr=subprocess.DEVNULL,
    )
    os.close(write_fd)
    number = b""
    deadline = time.monotonic() + timeout
    try:
        while not number.endswith(b"\n"):
            if time.monotonic() > deadline or xvfb.poll() is not None:
                raise RuntimeError("Xvfb did not start")
            chunk = os.read(read_fd, 16)
            if not chunk:
                raise RuntimeError("Xvfb did not report its display")
            number += chunk
    except BaseException:
        stop(xvfb)
        raise
    finally:
        os.close(read_fd)
    return xvfb, ":" + number.decode().strip()


def stop(proc):
    """Ends a process this test started, waiting for it."""
    if proc.poll() is None:
        proc.terminate()
        try:
            proc.wait(timeout=5)
        except subprocess.TimeoutExpired:
            proc.kill()
            proc.wait()
