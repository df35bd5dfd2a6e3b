#!/usr/bin/python3
"""Random pointer and key input through a real X server, then the game must still be whole.

The Linux program on its own Xvfb, with no window manager or under openbox (--wm), gets the
storm of tests/x11/storm.py for the given time, in batches of 25 pieces of input; every 40 s
(the first time after 10 s) hands are taken off on the fastest level, as a child who looks
away, until twelve balloons are out, the round is lost and its box comes up, for the input
that follows to answer or not. After it: the process is alive, its main window mapped (under
the window manager also in the normal state, neither minimised nor shaded), a new round is
started and a balloon dragged into its basket raises the score bar (read from the screen); the
window destroyed from outside ends the program with status 0, and its standard error holds no
report of AddressSanitizer or UndefinedBehaviorSanitizer nor painter warning.

Without a window manager the storm goes anywhere over the window and a margin of 40 pixels
round it, the bare screen. Under openbox it is about the game: presses land in the client area
and on the game's boxes, and about one input in a hundred is a click on the middle of the title
bar, which only raises the window (openbox's default configuration, as a family desktop has it:
a press beside the window would be its root menu, the wheel over the title bar shades the
window, a double click there maximises it); moves and drags still leave the window, to its
sides and below, where a button let go is still the game's (not over the title bar). Alt is
left out under openbox: with the storm's keys and buttons it is openbox's (Alt+Space its
window menu, Ctrl+Alt+arrows other desktops, Alt+drag moving and resizing).

A failure prints the seed; --seed replays the same input in the same order (the game's own
timing still varies).

Usage: tests/x11/hostile_input.py [--seconds N] [--seed N] [--wm] [path/to/gomblo]
  default: 45 seconds, a fresh seed (printed), no window manager, build/gomblo.
  The long run:  tests/x11/hostile_input.py --seconds 900
  Sanitizers:    tests/x11/hostile_input.py --seconds 900 build-sanitize/gomblo
Needs: Xvfb, xdotool, ImageMagick's import, xwininfo and xprop (x11-utils); openbox for --wm.
"""

import argparse
import os
import random
import re
import shutil
import subprocess
import sys
import tempfile
import time

import smoke
from smoke import Failure
from storm import LEVEL_7, VIA, Storm
from xserver import start_xvfb

ROOT = smoke.ROOT
# What AddressSanitizer, UndefinedBehaviorSanitizer or the painter says when something is wrong.
# ThreadSanitizer's reports are judged by tests/threads/tsan_reports.py (.ci/steps/52-threads).
REPORTS = re.compile(r"runtime error|AddressSanitizer|QPainter")


def xdotool(session, *args, check=False):
    """Runs xdotool on the session's display; a storm's xdotool may be refused a window that
    has just gone, which is no failure of the game."""
    return subprocess.run(["xdotool", *args], env=session.env, check=check, capture_output=True,
                          text=True, timeout=120).stdout


class LinuxGame(smoke.Session):
    """The Linux program on its own Xvfb, under openbox when `wm`."""

    def __init__(self, program, wm, work, shots=None):
        super().__init__(program, shots)
        self.wm = wm
        self.work = work
        self.game = None
        self.stderr_path = os.path.join(work, "stderr")

    def start(self):
        xvfb, display = start_xvfb()
        self.procs.append(xvfb)
        self.env = dict(os.environ, DISPLAY=display, QT_QPA_PLATFORM="xcb")
        for name in ("WAYLAND_DISPLAY", "QT_SCALE_FACTOR"):
            self.env.pop(name, None)
        # A sanitizer build: the toolkit, D-Bus and fontconfig keep allocations to the end;
        # leaks are checked elsewhere, with the toolkit's excluded.
        self.env.setdefault("ASAN_OPTIONS", "detect_leaks=0")
        self.env.setdefault("UBSAN_OPTIONS", "print_stacktrace=1")
        if self.wm:
            self.start_openbox()
        with open(self.stderr_path, "wb") as err:
            self.game = subprocess.Popen([self.program], env=self.env, stdout=subprocess.DEVNULL,
                                         stderr=err)
        self.procs.append(self.game)
        self.window = self.find_window("Quilbora", self.game)
        deadline = time.monotonic() + 10
        while not self.viewable(self.window) and time.monotonic() < deadline:
            time.sleep(0.1)
        time.sleep(0.5)
        self.origin = self.client()[:2]

    def start_openbox(self):
        log = open(os.path.join(self.work, "openbox.log"), "wb")
        self.procs.append(subprocess.Popen(["openbox", "--sm-disable"], env=self.env,
                                           stdout=log, stderr=log))
        log.close()
        deadline = time.monotonic() + 10
        while time.monotonic() < deadline:
            found = subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], env=self.env,
                                   capture_output=True, text=True).stdout
            if "window id" in found:
                return
            time.sleep(0.1)
        raise Failure("openbox did not start")

    def geometry(self, window):
        """A window's client area on the screen, (left, top, width, height), or None."""
        info = subprocess.run(["xwininfo", "-id", window], env=self.env, capture_output=True,
                              text=True, timeout=10)
        if info.returncode != 0:
            return None
        values = dict(re.findall(r"^\s*(Absolute upper-left X|Absolute upper-left Y|Width|Height)"
                                 r":\s+(-?\d+)", info.stdout, re.M))
        return tuple(int(values[k]) for k in ("Absolute upper-left X", "Absolute upper-left Y",
                                             "Width", "Height"))

    def viewable(self, window):
        info = subprocess.run(["xwininfo", "-id", window], env=self.env, capture_output=True,
                              text=True, timeout=10).stdout
        return "Map State: IsViewable" in info

    def client(self):
        return self.geometry(self.window)

    def storm_client(self):
        # A window manager may have moved the window (a press on the title bar that slipped).
        return self.client()

    def alive(self):
        return self.game.poll() is None

    def boxes(self):
        """The game's other visible windows (message boxes, the winner dialog):
        (id, left, top, width, height) of their client areas."""
        found = xdotool(self, "search", "--all", "--onlyvisible", "--pid", str(self.game.pid),
                        "--name", ".").split()
        boxes = []
        for window in found:
            if window == self.window:
                continue
            g = self.geometry(window)
            if g:
                boxes.append((window, *g))
        return boxes

    def answer_boxes(self):
        """Answers every box that is up with Enter, as a player would."""
        for window, *_ in self.boxes():
            xdotool(self, "windowfocus", window, "key", "Return")
            time.sleep(0.3)

    def check_up(self):
        """The main window is there to play: mapped, and under a window manager in the normal
        state, neither minimised nor shaded, on the desktop shown."""
        if not self.viewable(self.window):
            raise Failure("the main window is no longer mapped")
        if not self.wm:
            return
        state = subprocess.run(["xprop", "-id", self.window, "WM_STATE", "_NET_WM_STATE"],
                               env=self.env, capture_output=True, text=True).stdout
        if "window state: Normal" not in state:
            raise Failure(f"the main window is not in the normal state: {state.strip()}")
        for word, what in (("_NET_WM_STATE_HIDDEN", "minimised"),
                           ("_NET_WM_STATE_SHADED", "shaded")):
            if word in state:
                raise Failure(f"the main window is {what}")
        atoms = state.split("_NET_WM_STATE(ATOM) =")[-1].split() if "(ATOM)" in state else []
        print(f"   the main window is up: normal state, _NET_WM_STATE {' '.join(atoms) or 'empty'}")

    def close(self):
        """Destroys the main window from outside, as a window manager that died with its frame
        would; the program ends as when it is closed."""
        xdotool(self, "windowclose", self.window)
        try:
            status = self.game.wait(timeout=20)
        except subprocess.TimeoutExpired:
            raise Failure("the game did not end when its window was destroyed") from None
        if status != 0:
            raise Failure(f"the game ended with {status}:\n{self.said(30)}")

    def said(self, lines):
        with open(self.stderr_path, encoding="utf-8", errors="replace") as f:
            return "".join(f.readlines()[-lines:])

    def check_reports(self):
        text = self.said(10**6)
        if REPORTS.search(text):
            raise Failure(f"errors reported:\n{text[:4000]}")
        if text:
            first = sorted(set(text.splitlines()))[:5]
            print("   the game said: " + " | ".join(first))


# --- The storm and what follows it, for any program that plays the game (this one's
# LinuxGame, tests/windows/hostile_input_wine.py's WineGame): a session of smoke.Session's
# kind with client(), storm_client(), alive(), boxes(), answer_boxes() and said().

def hands_off(session, storm, end):
    """Hands off on the fastest level until the round is lost and its box comes up (or the
    storm's time is over); True when the box came up."""
    xdotool(session, *storm.let_go())
    xdotool(session, "mousemove", *session.at(*LEVEL_7), "click", "1", "sleep", "0.3",
            "mousemove", *session.at(*VIA), "click", "1")
    deadline = min(end, time.monotonic() + 16)
    while time.monotonic() < deadline:
        if session.boxes():
            return True
        time.sleep(0.2)
    return False


def run_storm(session, storm, seconds, seed):
    """Sends the storm for `seconds`; fails as soon as the game is gone."""
    events = batches = boxes_up = losses = 0
    began = time.monotonic()
    end = began + seconds
    next_hands_off = began + 10
    while time.monotonic() < end:
        if time.monotonic() >= next_hands_off:
            losses += hands_off(session, storm, end)
            next_hands_off = time.monotonic() + 40
        boxes = [box[1:] for box in session.boxes()]
        xdotool(session, *storm.batch(session.storm_client(), boxes))
        events += 25
        if not session.alive():
            raise Failure(f"the game died after {events} inputs (seed {seed}):\n{session.said(30)}")
        batches += 1
        boxes_up += bool(session.boxes())
        if session.shots:
            subprocess.run(["import", "-window", "root",
                            os.path.join(session.shots, f"batch-{batches:03d}.png")],
                           env=session.env, check=False, timeout=30)
    xdotool(session, *storm.let_go())
    time.sleep(0.5)
    print(f"   {events} inputs sent in {time.monotonic() - began:.0f} s; {losses} rounds lost while"
          f" hands off; a box was up after {boxes_up} of {batches} batches of input")


def play_and_score(session, attempts=8):
    """Starts a round (answering any box first) and drags a balloon into its basket with the
    real pointer, until the score bar rises."""
    balloons, baskets = smoke.read_tables()
    for _ in range(attempts):
        session.answer_boxes()
        time.sleep(0.3)
        session.click(*VIA)
        try:
            balloon, shown = session.wait_for_balloon(balloons, timeout=10)
            before = session.bar_fill(shown)
            basket = next(b for b in baskets if b[1] == balloon[1])
            smoke.drag_into(session, balloon, basket)
        except Failure as why:
            print(f"   no score this time ({why}); again")
            continue
        after = session.bar_fill(session.screen("after-drop"))
        if after > before:
            print(f"   scored: balloon {balloon[0]} into its basket, the bar rose from {before} to"
                  f" {after} rows")
            return
        print(f"   no score this time (bar {before} -> {after} rows); again")
    raise Failure("no round could be started and scored after the input")


def parse_arguments(description):
    """The options every storm takes: --seconds and --seed."""
    parser = argparse.ArgumentParser(description=description)
    parser.add_argument("--seconds", type=int, default=45, help="how long the storm lasts")
    parser.add_argument("--seed", type=int, help="replays the storm of a seed printed before")
    parser.add_argument("--shots", help="keeps a picture of the screen after each batch here")
    return parser


def main():
    parser = parse_arguments(__doc__.splitlines()[0])
    parser.add_argument("program", nargs="?", default=os.path.join(ROOT, "build", "gomblo"))
    parser.add_argument("--wm", action="store_true", help="under a window manager (openbox)")
    args = parser.parse_args()
    if args.seconds < 1:
        parser.error("--seconds needs a positive whole number")
    seed = args.seed if args.seed is not None else random.randrange(2**31)
    tools = ["Xvfb", "xdotool", "import", "xwininfo", "xprop"] + (["openbox"] if args.wm else [])
    for tool in tools:
        if not shutil.which(tool):
            print(f"hostile input: {tool} is missing")
            return 2
    program = os.path.realpath(args.program)
    where = "under openbox" if args.wm else "with no window manager"
    print(f"hostile input {where}: {args.seconds} s, seed {seed}, {program}")

    with tempfile.TemporaryDirectory(prefix="gomblo-storm-") as work:
        if args.shots:
            os.makedirs(args.shots, exist_ok=True)
        session = LinuxGame(program, args.wm, work, args.shots)
        try:
            session.start()
            if args.wm:
                # The middle of the title bar: above the client area, in the frame's top extent.
                extents = subprocess.run(["xprop", "-id", session.window, "_NET_FRAME_EXTENTS"],
                                         env=session.env, capture_output=True, text=True).stdout
                top = int(extents.split("=")[1].split(",")[2])
                storm = Storm(seed, margin=0, alt=False, frame=[(324, -(top // 2 + 1))])
            else:
                storm = Storm(seed)
            run_storm(session, storm, args.seconds, seed)
            if not session.alive():
                raise Failure(f"the game died:\n{session.said(30)}")
            session.check_up()
            play_and_score(session)
            session.close()
            session.check_reports()
        except (Failure, RuntimeError, subprocess.SubprocessError) as error:
            print(f"FAIL: {error} (seed {seed}; replay with --seed {seed})")
            return 1
        finally:
            session.stop()
    print("hostile input: passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
