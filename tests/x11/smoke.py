#!/usr/bin/python3
"""Plays the built game on a real X server with the real pointer.

Starts build/gomblo on its own Xvfb display, finds the window by its caption, clicks "Via",
waits for a balloon at its home place, drags it into the basket of its colour and checks on
a screenshot that the score bar rose; then drags the next balloon into a wrong basket and
checks that the bar stayed where it was.

Usage: tests/x11/smoke.py [--program PATH] [--shots DIR]
Needs: Xvfb, xdotool, ImageMagick's import (Debian: xvfb xdotool imagemagick).
"""

import argparse
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

from xserver import start_xvfb, stop

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

# The balloons' own body colours (art/balloon_*.svg), drawn with hard edges.
BODY = {
    "Red": (0xDC, 0x33, 0x46),
    "Yellow": (0xF5, 0xDF, 0x0C),
    "LightBlue": (0x78, 0xC4, 0xC6),
    "Blue": (0x53, 0x65, 0xA4),
}
# The score bar: client x 560..583, y 16..433; one pixel of frame, filling from the bottom.
BAR = (560, 16, 23, 417)
VIA = (560, 448, 73, 25)
# Where the game judges a drop: this far right of and below the balloon's corner.
DROP_OFFSET = 50
# A balloon counts as shown when this many pixels of its home box have its body colour.
MIN_BODY_PIXELS = 200


class Failure(Exception):
    pass


def read_tables():
    """The balloons' homes and the baskets, from the game's own table."""
    text = open(os.path.join(ROOT, "src/game/game_tables.h"), encoding="utf-8").read()
    rows = re.findall(r'\{"(\w+)", Colour::(\w+), (\d+), (\d+), (\d+), (\d+)\}', text)
    entries = [(name, colour, *map(int, box)) for name, colour, *box in rows]
    balloons = [e for e in entries if not e[0].startswith("ces")]
    baskets = [e for e in entries if e[0].startswith("ces")]
    if len(balloons) != 12 or len(baskets) != 4:
        raise Failure("could not read the balloons and baskets from game_tables.h")
    return balloons, baskets


class Screen:
    """A screenshot of the window's client area, in client coordinates."""

    def __init__(self, ppm):
        magic, width, height, maxval, pixels = self._parse(ppm)
        if magic != b"P6" or maxval != 255:
            raise Failure("unexpected screenshot format")
        self.width, self.height, self.pixels = width, height, pixels

    @staticmethod
    def _parse(data):
        fields, pos = [], 0
        while len(fields) < 4:
            while data[pos : pos + 1].isspace():
                pos += 1
            if data[pos : pos + 1] == b"#":
                pos = data.index(b"\n", pos)
                continue
            end = pos
            while not data[end : end + 1].isspace():
                end += 1
            fields.append(data[pos:end])
            pos = end
        pos += 1  # the single whitespace before the pixels
        return fields[0], int(fields[1]), int(fields[2]), int(fields[3]), data[pos:]

    def pixel(self, x, y):
        i = 3 * (y * self.width + x)
        return tuple(self.pixels[i : i + 3])

    def count(self, box, colour):
        left, top, w, h = box
        return sum(
            1
            for y in range(top, top + h)
            for x in range(left, left + w)
            if self.pixel(x, y) == colour
        )

    def region(self, box):
        left, top, w, h = box
        return [self.pixel(x, y) for y in range(top, top + h) for x in range(left, left + w)]


class Session:
    def __init__(self, program, shots):
        self.program = program
        self.shots = shots
        self.shot_number = 0
        self.procs = []
        self.env = None
        self.window = None
        self.origin = (0, 0)

    # --- The X server and the program.
    def start(self):
        xvfb, display = start_xvfb()
        self.procs.append(xvfb)
        self.env = dict(os.environ, DISPLAY=display, QT_QPA_PLATFORM="xcb")
        for name in ("WAYLAND_DISPLAY", "QT_SCALE_FACTOR"):
            self.env.pop(name, None)
        print(f"Xvfb on {self.env['DISPLAY']}")

        game = subprocess.Popen([self.program], env=self.env, stdout=sys.stdout, stderr=sys.stderr)
        self.procs.append(game)
        self.window = self.find_window("Quilbora", game)
        geometry = self.run(["xdotool", "getwindowgeometry", "--shell", self.window])
        values = dict(line.split("=", 1) for line in geometry.split())
        self.origin = (int(values["X"]), int(values["Y"]))
        print(f"window {self.window} at {self.origin}, {values['WIDTH']}x{values['HEIGHT']}")

    def find_window(self, caption, game):
        deadline = time.monotonic() + 15
        while time.monotonic() < deadline:
            if game.poll() is not None:
                raise Failure(f"the program ended early (exit {game.returncode})")
            found = subprocess.run(
                ["xdotool", "search", "--onlyvisible", "--name", f"^{caption}$"],
                env=self.env,
                capture_output=True,
                text=True,
            ).stdout.split()
            if found:
                return found[0]
            time.sleep(0.1)
        raise Failure(f'no window captioned "{caption}" appeared')

    def stop(self):
        for proc in reversed(self.procs):
            stop(proc)

    def run(self, command):
        return subprocess.run(
            command, env=self.env, check=True, capture_output=True, text=True, timeout=10
        ).stdout

    # --- Looking.
    def screen(self, label):
        ppm = subprocess.run(
            ["import", "-window", self.window, "-depth", "8", "ppm:-"],
            env=self.env,
            check=True,
            capture_output=True,
            timeout=10,
        ).stdout
        self.shot_number += 1
        if self.shots:
            path = os.path.join(self.shots, f"{self.shot_number:02d}-{label}.ppm")
            with open(path, "wb") as f:
                f.write(ppm)
        return Screen(ppm)

    def bar_fill(self, screen, bar=BAR):
        """Rows of the bar's inside, counted from the bottom, that differ from its empty well;
        `bar`: where the bar is shown (the layout's box unless the scene is scaled)."""
        left, top, w, h = bar
        x = left + w // 2
        well = screen.pixel(x, top + 1)  # the top row stays empty until the bar is full
        rows = 0
        for y in range(top + h - 2, top, -1):
            if screen.pixel(x, y) == well:
                break
            rows += 1
        return rows

    def balloon_at_home(self, screen, balloons, skip=()):
        for b in balloons:
            name, colour, left, top, w, h = b
            if name in skip:
                continue
            if screen.count((left, top, w, h), BODY[colour]) >= MIN_BODY_PIXELS:
                return b
        return None

    def wait_for_balloon(self, balloons, timeout, skip=()):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            screen = self.screen("waiting")
            found = self.balloon_at_home(screen, balloons, skip)
            if found:
                return found, screen
            time.sleep(0.2)
        raise Failure(f"no balloon appeared at a home place within {timeout} s")

    # --- The pointer, in client coordinates.
    def at(self, x, y):
        return [str(self.origin[0] + x), str(self.origin[1] + y)]

    def click(self, x, y):
        self.run(["xdotool", "mousemove", "--sync", *self.at(x, y), "click", "1"])

    def drag(self, start, end, before_release=None, steps=12):
        self.run(["xdotool", "mousemove", "--sync", *self.at(*start)])
        self.run(["xdotool", "mousedown", "1"])
        time.sleep(0.05)
        for i in range(1, steps + 1):
            x = start[0] + (end[0] - start[0]) * i // steps
            y = start[1] + (end[1] - start[1]) * i // steps
            self.run(["xdotool", "mousemove", "--sync", *self.at(x, y)])
            time.sleep(0.02)
        if before_release:
            time.sleep(0.1)
            before_release()
        self.run(["xdotool", "mouseup", "1"])
        time.sleep(0.3)


def drag_into(session, balloon, basket):
    """Drags `balloon` from its home so that the game's drop point lands mid-basket."""
    _, _, left, top, w, h = balloon
    _, _, b_left, b_top, b_w, b_h = basket
    grab = (left + w // 2, top + h // 3)
    new_left = b_left + b_w // 2 - DROP_OFFSET
    new_top = b_top + b_h // 2 - DROP_OFFSET
    carried = (new_left, new_top, w, h)

    def followed_the_pointer():
        screen = session.screen("before-release")
        if screen.count(carried, BODY[balloon[1]]) < MIN_BODY_PIXELS:
            raise Failure(f"balloon {balloon[0]} did not follow the pointer to {basket[0]}")

    session.drag(grab, (grab[0] + new_left - left, grab[1] + new_top - top), followed_the_pointer)
    return carried


def play(session):
    balloons, baskets = read_tables()
    session.start()
    time.sleep(0.5)
    start = session.screen("start")
    if session.balloon_at_home(start, balloons):
        raise Failure("a balloon is shown before the round began")

    session.click(VIA[0] + VIA[2] // 2, VIA[1] + VIA[3] // 2)
    balloon, shown = session.wait_for_balloon(balloons, timeout=8)
    before = session.bar_fill(shown)
    print(f"balloon {balloon[0]} at home; bar fill {before} rows")

    right = next(b for b in baskets if b[1] == balloon[1])
    dropped_at = drag_into(session, balloon, right)
    after_screen = session.screen("after-right-drop")
    after = session.bar_fill(after_screen)
    print(f"dropped into {right[0]}; bar fill {after} rows")
    if after_screen.count(dropped_at, BODY[balloon[1]]) or session.balloon_at_home(
        after_screen, [balloon]
    ):
        raise Failure(f"balloon {balloon[0]} is still on screen after its drop")
    if after <= before:
        raise Failure(f"the score bar did not rise ({before} -> {after} rows)")

    second, shown = session.wait_for_balloon(balloons, timeout=8)
    bar_before = shown.region(BAR)
    wrong = next(b for b in baskets if b[1] != second[1])
    dropped_at = drag_into(session, second, wrong)
    wrong_screen = session.screen("after-wrong-drop")
    print(f"balloon {second[0]} dropped into {wrong[0]}; bar fill {session.bar_fill(wrong_screen)} rows")
    if wrong_screen.count(dropped_at, BODY[second[1]]) or session.balloon_at_home(
        wrong_screen, [second]
    ):
        raise Failure(f"balloon {second[0]} is still on screen after its drop")
    if wrong_screen.region(BAR) != bar_before:
        raise Failure("the score bar changed after a drop into a wrong basket")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--program", default=os.path.join(ROOT, "build", "gomblo"))
    parser.add_argument("--shots", help="keep every screenshot (PPM) in this folder")
    args = parser.parse_args()
    for tool in ("Xvfb", "xdotool", "import"):
        if not shutil.which(tool):
            print(f"smoke: {tool} is missing (apt-get install xvfb xdotool imagemagick)")
            return 2
    if not os.access(args.program, os.X_OK):
        print(f"smoke: no program at {args.program}; build it first")
        return 2
    if args.shots:
        os.makedirs(args.shots, exist_ok=True)

    session = Session(args.program, args.shots)
    began = time.monotonic()
    try:
        play(session)
    except (Failure, RuntimeError, subprocess.SubprocessError) as error:
        print(f"smoke: FAILED: {error}")
        return 1
    finally:
        session.stop()
    print(f"smoke: passed in {time.monotonic() - began:.1f} s")
    return 0


if __name__ == "__main__":
    sys.exit(main())
