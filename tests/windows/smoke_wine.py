#!/usr/bin/python3
"""Plays the Windows program under Wine on a real X server with the real pointer.

What tests/x11/smoke.py does with the Linux program (click "Via", drag a balloon that came
out at its home into its basket and see the score bar rise, drop the next one into a wrong
basket and see the bar stay), here with gomblo.exe under Wine; before that, Windows itself
(window_client.exe) must report the main window's client area at 648 x 497. Then the
quickest level is checked and the balloons are left alone: when the twelfth is out the loss
box appears, Enter closes it and a new round starts with an empty bar. Last, the window is
closed as its close box would close it, and the program must end with status 0.

Usage: tests/windows/smoke_wine.py --program gomblo.exe --window-client window_client.exe
                                  [--prefix WINEPREFIX] [--shots DIR]
Needs: wine (64-bit), Xvfb, xdotool, ImageMagick's import.
"""

import argparse
import os
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(os.path.dirname(HERE), "x11"))

import smoke  # noqa: E402  (tests/x11/smoke.py: the same play, the same screen readings)
from smoke import BAR, Failure  # noqa: E402
from xserver import start_xvfb  # noqa: E402

CLIENT = (648, 497)
LEVEL_7 = (608 + 8, 200 + 8)  # the middle of RadioButton7: a balloon every second
APP_TITLE = "Gomblo"  # the message boxes' caption


def wine_env(display, prefix):
    env = dict(os.environ, DISPLAY=display, WINEPREFIX=prefix, WINEDEBUG="-all",
               WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d")
    env.pop("WAYLAND_DISPLAY", None)
    return env


class WineSession(smoke.Session):
    def __init__(self, program, shots, prefix, window_client, display=None):
        super().__init__(program, shots)
        self.display = display
        self.prefix = prefix
        self.window_client = window_client
        self.game = None

    def start(self):
        xvfb, display = start_xvfb(display=self.display)
        self.procs.append(xvfb)
        self.env = wine_env(display, self.prefix)
        print(f"Xvfb on {display}, Wine prefix {self.prefix}")
        self.game = subprocess.Popen(["wine", self.program], env=self.env)
        self.procs.append(self.game)
        self.window = self.find_window("Quilbora", self.game)
        left, top, width, height = map(int, self.wine(self.window_client, "Quilbora").split())
        print(f"client area at {left},{top}, {width}x{height} (Windows' own figures)")
        if (width, height) != CLIENT:
            raise Failure(f"the client area is {width}x{height}, not {CLIENT[0]}x{CLIENT[1]}")
        self.origin = (left, top)

    def stop(self):
        # Whatever runs in the prefix (the program, its wineserver), while the X server is up.
        if self.env:
            subprocess.run(["wineserver", "-k"], env=self.env, capture_output=True)
        super().stop()

    def wine(self, *command):
        return subprocess.run(["wine", *command], env=self.env, check=True, capture_output=True,
                              text=True, timeout=30).stdout

    def screen(self, label):
        """The client area cut from the whole screen: boxes over it show as they are."""
        geometry = f"{CLIENT[0]}x{CLIENT[1]}+{self.origin[0]}+{self.origin[1]}"
        ppm = subprocess.run(
            ["import", "-window", "root", "-crop", geometry, "+repage", "-depth", "8", "ppm:-"],
            env=self.env, check=True, capture_output=True, timeout=10).stdout
        self.shot_number += 1
        if self.shots:
            with open(os.path.join(self.shots, f"{self.shot_number:02d}-{label}.ppm"), "wb") as f:
                f.write(ppm)
        return smoke.Screen(ppm)

    def boxes(self):
        """The visible boxes captioned with the application's title, as (id, x, y, w, h). The
        application's own window has that title too, but no size to speak of."""
        found = subprocess.run(
            ["xdotool", "search", "--onlyvisible", "--name", f"^{APP_TITLE}$"],
            env=self.env, capture_output=True, text=True).stdout.split()
        boxes = []
        for window in found:
            # A box that closes between the search and this question is no longer there.
            shell = subprocess.run(["xdotool", "getwindowgeometry", "--shell", window],
                                   env=self.env, capture_output=True, text=True, timeout=10)
            if shell.returncode != 0:
                continue
            g = dict(line.split("=", 1) for line in shell.stdout.split())
            box = (window, int(g["X"]), int(g["Y"]), int(g["WIDTH"]), int(g["HEIGHT"]))
            if window != self.window and box[3] >= 50 and box[4] >= 20:
                boxes.append(box)
        return boxes


def wait_for(what, condition, timeout):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        found = condition()
        if found:
            return found
        time.sleep(0.2)
    raise Failure(f"{what} within {timeout} s")


def lose_a_round(session, balloons):
    session.click(*LEVEL_7)
    print("level 7 checked; waiting for the twelfth balloon")
    _, x, y, width, height = wait_for("no loss box appeared", session.boxes, timeout=30)[0]
    session.screen("loss-box")
    # With no window manager the X server gives the keys to the window under the pointer;
    # on Windows the box takes the focus when it opens. Then Enter, as a player would.
    session.run(["xdotool", "mousemove", "--sync", str(x + width // 2), str(y + height // 2)])
    session.run(["xdotool", "key", "Return"])
    wait_for("the loss box did not close on Enter", lambda: not session.boxes(), timeout=5)
    after = session.screen("after-loss")
    if session.bar_fill(after) != 0:
        raise Failure("the score bar is not empty in the new round")
    balloon, _ = session.wait_for_balloon(balloons, timeout=5)
    print(f"new round: balloon {balloon[0]} out at its home")


def close_window(session):
    # taskkill without /f posts WM_CLOSE, as the close box does.
    session.wine("taskkill", "/im", os.path.basename(session.program))
    try:
        status = session.game.wait(timeout=10)
    except subprocess.TimeoutExpired:
        raise Failure("the program did not end when its window was closed") from None
    if status != 0:
        raise Failure(f"the program ended with status {status} when its window was closed")
    print("window closed; the program ended with status 0")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--program", required=True)
    parser.add_argument("--window-client", required=True)
    parser.add_argument("--prefix", help="Wine prefix (default: a new one, removed after)")
    parser.add_argument("--shots", help="keep every screenshot (PPM) in this folder")
    parser.add_argument("--display", help="X display for Xvfb, e.g. :150 (default: a free one)")
    args = parser.parse_args()
    if args.shots:
        os.makedirs(args.shots, exist_ok=True)
    scratch = None
    if not args.prefix:
        scratch = tempfile.TemporaryDirectory(prefix="gomblo-wine-")
        args.prefix = os.path.join(scratch.name, "prefix")

    session = WineSession(os.path.abspath(args.program), args.shots, args.prefix,
                          os.path.abspath(args.window_client), args.display)
    began = time.monotonic()
    try:
        smoke.play(session)
        balloons, _ = smoke.read_tables()
        lose_a_round(session, balloons)
        close_window(session)
    except (Failure, RuntimeError, subprocess.SubprocessError) as error:
        print(f"smoke under Wine: FAILED: {error}")
        return 1
    finally:
        session.stop()
        if scratch:
            scratch.cleanup()
    print(f"smoke under Wine: passed in {time.monotonic() - began:.1f} s")
    return 0


if __name__ == "__main__":
    sys.exit(main())
