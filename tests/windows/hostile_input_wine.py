#!/usr/bin/python3
"""The hostile-input storm for the Windows program under Wine, through the real pointer and keys.

gomblo.exe runs under Wine on its own Xvfb (no window manager: Wine draws the frames itself)
and gets the storm of tests/x11/storm.py, as tests/x11/hostile_input.py sends it to the Linux
program, hands off on the fastest level every 40 s included. Presses land in the client area
and on the game's boxes (the system's message box and the winner dialog); about one input in a
hundred is a click on the middle of the caption, which only activates the window; moves and
drags still leave the window to its sides and below. A press beside the window would be
nobody's, one on the caption's buttons would minimise, maximise or close the program, and Alt
is left out: on its own or with Space it opens the window's system menu (seen under Wine),
where the storm's arrows and Enter pick Move, Size, Minimise, Maximise or Close, a player's
way out rather than a fault. After it: the program is alive, Wine reports no crash (no
"Unhandled" exception on its standard error, no crash dialog), the main window is shown at its
648 x 497 client area (Windows' own figures: not minimised, not maximised), a new round is
started and a balloon dragged into its basket raises the score bar; closed as its close box
closes it, the program ends with status 0.

A failure prints the seed; --seed replays the same input in the same order.

Usage: tests/windows/hostile_input_wine.py --program gomblo.exe
           --window-client window_client.exe [--prefix WINEPREFIX] [--display :N]
           [--seconds N] [--seed N]
Needs: wine (64-bit), Xvfb, xdotool, ImageMagick's import.
"""

import os
import random
import re
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(os.path.dirname(HERE), "x11"))

import hostile_input  # noqa: E402  (tests/x11/hostile_input.py: the storm's run and the checks)
import smoke_wine  # noqa: E402
from smoke import Failure  # noqa: E402
from storm import Storm  # noqa: E402
from xserver import start_xvfb  # noqa: E402

# The windows Wine's debugger opens when a program crashes, and what Wine says then.
CRASH_WINDOWS = "Program Error|Wine Debugger"
CRASH_SAID = re.compile(r"Unhandled (exception|page fault|stack overflow)|starting debugger")
BOXES = "Gomblo|Vincitore"  # the message boxes' caption and the winner dialog's


class WineGame(smoke_wine.WineSession):
    def __init__(self, program, prefix, window_client, display, work, shots=None):
        super().__init__(program, shots, prefix, window_client, display)
        self.stderr_path = os.path.join(work, "stderr")
        self.client_area = None

    def start(self):
        xvfb, display = start_xvfb(display=self.display)
        self.procs.append(xvfb)
        self.env = smoke_wine.wine_env(display, self.prefix)
        print(f"Xvfb on {display}, Wine prefix {self.prefix}")
        with open(self.stderr_path, "wb") as err:
            self.game = subprocess.Popen(["wine", self.program], env=self.env,
                                         stdout=subprocess.DEVNULL, stderr=err)
        self.procs.append(self.game)
        self.window = self.find_window("Quilbora", self.game)
        self.client_area = self.client()
        if self.client_area[2:] != smoke_wine.CLIENT:
            raise Failure(f"the client area is {self.client_area[2:]}, not {smoke_wine.CLIENT}")
        self.origin = self.client_area[:2]

    def storm_client(self):
        # With no window manager nothing moves the window, and asking Windows takes a program.
        return self.client_area

    def caption_middle(self):
        """The middle of the caption, relative to the client area's corner: the X window holds
        the frame Wine draws, the caption above the client area."""
        g = dict(line.split("=", 1) for line in self.run(
            ["xdotool", "getwindowgeometry", "--shell", self.window]).split())
        above = self.client_area[1] - int(g["Y"])
        return (self.client_area[2] // 2, -(above // 2 + 1))

    def boxes(self, captions=BOXES):
        return super().boxes(captions)

    def answer_boxes(self):
        smoke_wine.answer_boxes(self)

    def said(self, lines):
        with open(self.stderr_path, encoding="utf-8", errors="replace") as f:
            return "".join(f.readlines()[-lines:])

    def crash(self):
        """What shows that the program crashed: Wine's words, or its debugger's windows."""
        said = CRASH_SAID.search(self.said(10**6))
        if said:
            return f"Wine said: {said.group(0)}\n{self.said(30)}"
        windows = subprocess.run(
            ["xdotool", "search", "--onlyvisible", "--name", f"^({CRASH_WINDOWS})$"],
            env=self.env, capture_output=True, text=True).stdout.split()
        if windows:
            return "Wine's crash dialog is up"
        return None

    def alive(self):
        # After a crash Wine keeps the process while its dialog is up.
        return self.game.poll() is None and not self.crash()

    def check_up(self):
        """The main window shown at its own client area: not minimised, not maximised."""
        left, top, width, height = self.client()
        if (width, height) != smoke_wine.CLIENT:
            raise Failure(f"the main window's client area is {width}x{height} at {left},{top}")
        print(f"   the main window is up: client area {width}x{height} at {left},{top}")


def main():
    parser = hostile_input.parse_arguments(__doc__.splitlines()[0])
    parser.add_argument("--program", required=True)
    parser.add_argument("--window-client", required=True)
    parser.add_argument("--prefix", help="Wine prefix (default: a new one, removed after)")
    parser.add_argument("--display", help="X display for Xvfb, e.g. :150 (default: a free one)")
    args = parser.parse_args()
    program = args.program
    if args.seconds < 1:
        parser.error("--seconds needs a positive whole number")
    seed = args.seed if args.seed is not None else random.randrange(2**31)
    print(f"hostile input under Wine: {args.seconds} s, seed {seed}, {program}")

    with tempfile.TemporaryDirectory(prefix="gomblo-wine-storm-") as work:
        prefix = os.path.abspath(args.prefix or os.path.join(work, "prefix"))
        session = WineGame(os.path.abspath(program), prefix, os.path.abspath(args.window_client),
                           args.display, work, args.shots)
        if args.shots:
            os.makedirs(args.shots, exist_ok=True)
        try:
            session.start()
            storm = Storm(seed, margin=0, alt=False, frame=[session.caption_middle()])
            print(f"   client area {session.client_area}, the caption's middle at {storm.frame[0]}")
            hostile_input.run_storm(session, storm, args.seconds, seed)
            crash = session.crash()
            if crash:
                raise Failure(crash)
            if session.game.poll() is not None:
                raise Failure(f"the program ended with {session.game.returncode}")
            session.check_up()
            hostile_input.play_and_score(session)
            smoke_wine.close_window(session)
            crash = session.crash()
            if crash:
                raise Failure(crash)
        except (Failure, RuntimeError, subprocess.SubprocessError) as error:
            print(f"FAIL: {error} (seed {seed}; replay with --seed {seed})")
            return 1
        finally:
            session.stop()
    print("hostile input under Wine: passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
