#!/usr/bin/python3
"""Plays the Windows program under Wine on a real X server with the real pointer.

What tests/x11/smoke.py does with the Linux program (click "Via", drag a balloon that came
out at its home into its basket and see the score bar rise, drop the next one into a wrong
basket and see the bar stay), here with gomblo.exe under Wine; before that, Windows itself
(window_client.exe) must report the main window's client area at 648 x 497. Then the
quickest level is checked and the balloons are left alone: when the twelfth is out the loss
box appears, Enter closes it and a new round starts with an empty bar. Then full screen: F11
must make the window cover the screen, the scene scaled by the layer's zoom with margins in the
window's colour; a balloon dragged there with the real pointer must score (read from the
screen); F11 again must give back the 648 x 497 client area exactly where it was. Then the
window is closed as its close box would close it, and the program must end with status 0.
Then the program started as from the desktop (no console, no redirection) with an argument it
does not take must say so in a box and end with status 2. Last, a game locked by the policy
values under HKLM\Software\Policies\Gomblo (Lock a DWORD of 1, FullScreen a string, which is
said in one line on standard error): it covers the screen, F11, Alt+F4, WM_CLOSE and the system
menu's minimise leave it so, Ctrl+Shift+Q twice ends it with status 0; locked again, the end of
the session (wineboot --end-session) ends it too.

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
SCREEN = (1024, 768)  # start_xvfb's
LEVEL_7 = (608 + 8, 200 + 8)  # the middle of RadioButton7: a balloon every second
APP_TITLE = "Gomblo"  # the message boxes' caption
STRIP = (0xC0, 0xDC, 0xC0)  # the side strip's green (clMoneyGreen)


class Zoom:
    """The layer's zoom (src/forms/zoom.cpp) of the layout filling a window: the largest
    factor num / den at which it fits, centred; a layout edge goes to the first window pixel
    whose centre, scaled back, lies at or past it."""

    def __init__(self, layout, window):
        (lw, lh), (w, h) = layout, window
        self.num, self.den = (w, lw) if w * lh <= h * lw else (h, lh)
        self.left = (w - self.edge(lw)) // 2
        self.top = (h - self.edge(lh)) // 2

    def edge(self, v):
        return -((self.den - 2 * v * self.num) // (2 * self.den))

    def x(self, v):
        return self.left + self.edge(v)

    def y(self, v):
        return self.top + self.edge(v)

    def box(self, box):
        left, top, w, h = box
        return (self.x(left), self.y(top), self.x(left + w) - self.x(left),
                self.y(top + h) - self.y(top))

    def area(self, pixels):
        return pixels * self.num * self.num // (self.den * self.den)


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
        left, top, width, height = self.client()
        print(f"client area at {left},{top}, {width}x{height} (Windows' own figures)")
        if (width, height) != CLIENT:
            raise Failure(f"the client area is {width}x{height}, not {CLIENT[0]}x{CLIENT[1]}")
        self.origin = (left, top)

    def client(self):
        """The main window's client area on the screen: (left, top, width, height)."""
        return tuple(map(int, self.wine(self.window_client, "Quilbora").split()))

    def stop(self):
        # Whatever runs in the prefix (the program, its wineserver), while the X server is up.
        if self.env:
            subprocess.run(["wineserver", "-k"], env=self.env, capture_output=True)
        super().stop()

    def wine(self, *command):
        return subprocess.run(["wine", *command], env=self.env, check=True, capture_output=True,
                              text=True, timeout=30).stdout

    def screen(self, label, size=CLIENT):
        """The client area cut from the whole screen: boxes over it show as they are."""
        geometry = f"{size[0]}x{size[1]}+{self.origin[0]}+{self.origin[1]}"
        ppm = subprocess.run(
            ["import", "-window", "root", "-crop", geometry, "+repage", "-depth", "8", "ppm:-"],
            env=self.env, check=True, capture_output=True, timeout=10).stdout
        self.shot_number += 1
        if self.shots:
            with open(os.path.join(self.shots, f"{self.shot_number:02d}-{label}.ppm"), "wb") as f:
                f.write(ppm)
        return smoke.Screen(ppm)

    def boxes(self, captions=APP_TITLE):
        """The visible boxes captioned with the application's title (or `captions`, a pattern),
        as (id, x, y, w, h). The application's own window has that title too, but no size to
        speak of."""
        found = subprocess.run(
            ["xdotool", "search", "--onlyvisible", "--name", f"^({captions})$"],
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


def answer_boxes(session):
    """Closes every box that is up with Enter, as a player would (the pointer over it first:
    with no window manager the X server gives the keys to the window under the pointer)."""
    for _, x, y, width, height in session.boxes():
        session.run(["xdotool", "mousemove", "--sync", str(x + width // 2), str(y + height // 2)])
        session.run(["xdotool", "key", "Return"])
        time.sleep(0.3)


def press_f11(session):
    left, top, width, height = session.client()
    session.run(["xdotool", "mousemove", "--sync", str(left + width // 2), str(top + height // 2)])
    session.run(["xdotool", "key", "F11"])


def score_in_full_screen(session, zoom, balloons, baskets):
    """Drags a balloon waiting at its home into its basket on the scaled scene with the real
    pointer, until the bar rises; a loss box on the way starts a new round."""
    for attempt in range(6):
        answer_boxes(session)
        found = None
        deadline = time.monotonic() + 8
        while not found and time.monotonic() < deadline:
            shot = session.screen("full-screen-waiting", SCREEN)
            found = next((b for b in balloons if shot.count(zoom.box(b[2:]), smoke.BODY[b[1]])
                          >= zoom.area(smoke.MIN_BODY_PIXELS)), None)
            if not found:
                time.sleep(0.2)
        if not found:
            continue
        name, colour, left, top, w, h = found
        basket = next(b for b in baskets if b[1] == colour)
        before = session.bar_fill(shot, zoom.box(BAR))
        grab = (left + w // 2, top + h // 3)
        corner = (basket[2] + basket[4] // 2 - smoke.DROP_OFFSET,
                  basket[3] + basket[5] // 2 - smoke.DROP_OFFSET)
        end = (grab[0] + corner[0] - left, grab[1] + corner[1] - top)
        session.drag((zoom.x(grab[0]), zoom.y(grab[1])), (zoom.x(end[0]), zoom.y(end[1])))
        after = session.bar_fill(session.screen("full-screen-dropped", SCREEN), zoom.box(BAR))
        print(f"balloon {name} dragged into its basket on the scaled scene: bar {before} -> {after}"
              " rows")
        if after > before:
            return
        print(f"   attempt {attempt + 1}: no score (a box may have come up); again")
    raise Failure("no balloon could be scored in full screen")


def play_full_screen(session, balloons, baskets):
    windowed = session.client()
    press_f11(session)
    covered = (0, 0, *SCREEN)
    wait_for("F11 did not make the window cover the screen",
             lambda: session.client() == covered, timeout=5)
    print(f"F11: the client area covers the screen, {SCREEN[0]}x{SCREEN[1]}")
    zoom = Zoom(CLIENT, SCREEN)
    session.origin = (0, 0)
    time.sleep(0.3)
    shot = session.screen("full-screen", SCREEN)
    # The margins (left and right, or above and below) in the window's own colour, which the
    # empty corner of the scene shows too; the side strip's green at its scaled place.
    face = shot.pixel(zoom.x(5), zoom.y(5))
    margins = [(0, 0, zoom.left, SCREEN[1]), (0, 0, SCREEN[0], zoom.top)]
    for margin in (m for m in margins if m[2] and m[3]):
        if shot.count(margin, face) != margin[2] * margin[3]:
            raise Failure(f"the margin {margin} is not all the window's colour {face}")
    strip = zoom.box((585, 200, 12, 230))
    if shot.count(strip, STRIP) < strip[2] * strip[3] * 9 // 10:
        raise Failure("the side strip is not at its scaled place")
    score_in_full_screen(session, zoom, balloons, baskets)

    answer_boxes(session)
    press_f11(session)
    wait_for(f"F11 did not give back the client area {windowed}",
             lambda: session.client() == windowed, timeout=5)
    session.origin = windowed[:2]
    print(f"F11 again: the client area is back at {windowed[0]},{windowed[1]}, "
          f"{windowed[2]}x{windowed[3]}")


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


def refusal_in_a_box(session):
    """Started as from the desktop (wine start: no console, no redirection), the program has
    nowhere to write; a refused argument is said in a box, and the status is 2."""
    refused = subprocess.Popen(
        ["wine", "start", "/wait", "/unix", session.program, "--no-such-option"], env=session.env,
        stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    session.procs.append(refused)
    _, x, y, width, height = wait_for("no box said the argument was refused", session.boxes,
                                      timeout=15)[0]
    session.origin = (x, y)
    session.screen("refused-argument", (width, height))
    answer_boxes(session)
    try:
        status = refused.wait(timeout=10)
    except subprocess.TimeoutExpired:
        raise Failure("the program did not end when its box was closed") from None
    if status != 2:
        raise Failure(f"a refused argument ended with status {status}, not 2")
    print("a refused argument: said in a box, status 2")


POLICY_KEY = r"HKLM\Software\Policies\Gomblo"


def locked_by_policy(session):
    session.wine("reg", "add", POLICY_KEY, "/v", "Lock", "/t", "REG_DWORD", "/d", "1", "/f")
    session.wine("reg", "add", POLICY_KEY, "/v", "FullScreen", "/t", "REG_SZ", "/d", "yes", "/f")
    try:
        for ending in ("chord", "session"):
            # A file, not a pipe: Wine's helpers may hold a pipe open after the program ends.
            said_file = tempfile.TemporaryFile("w+")
            game = subprocess.Popen(["wine", session.program], env=session.env, stderr=said_file)
            session.procs.append(game)
            session.game = game
            session.window = session.find_window("Quilbora", game)
            screen = (0, 0) + SCREEN
            wait_for("the locked game did not cover the screen",
                     lambda: session.client() == screen, timeout=10)
            session.origin = (0, 0)
            session.screen(f"locked-{ending}", SCREEN)
            # Off the middle first: a --sync move to where the pointer already is waits forever.
            session.run(["xdotool", "mousemove", "1", "1"])
            press_f11(session)
            session.run(["xdotool", "key", "alt+F4"])
            session.wine("taskkill", "/im", os.path.basename(session.program))
            time.sleep(1)
            if game.poll() is not None:
                raise Failure(f"F11, Alt+F4 or WM_CLOSE ended the locked game ({game.returncode})")
            said_minimised = session.wine(session.window_client, "Quilbora", "5", "minimise")
            if said_minimised.strip() == "minimised":
                raise Failure("the system menu's minimise hid the locked game")
            if session.client() != screen:
                raise Failure(f"the locked game left full screen: {session.client()}")
            if ending == "chord":
                session.run(["xdotool", "key", "--delay", "100", "ctrl+shift+q", "ctrl+shift+q"])
            else:
                session.wine("wineboot", "--end-session")
            try:
                status = game.wait(timeout=10)
            except subprocess.TimeoutExpired:
                raise Failure(f"the {ending} did not end the locked game") from None
            said_file.seek(0)
            said = said_file.read()
            said_file.close()
            if status != 0:
                raise Failure(f"the {ending} ended the locked game with status {status}")
            if said.count("\n") != 1 or "FullScreen is not a DWORD" not in said:
                raise Failure(f"the string FullScreen was said as: {said!r}")
            print(f"locked by policy: F11, Alt+F4, WM_CLOSE and a minimise left it up; the {ending} ended it")
    finally:
        session.wine("reg", "delete", POLICY_KEY, "/f")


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
        balloons, baskets = smoke.read_tables()
        lose_a_round(session, balloons)
        play_full_screen(session, balloons, baskets)
        close_window(session)
        refusal_in_a_box(session)
        locked_by_policy(session)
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
