#!/usr/bin/python3
"""Reads the built game through the accessibility bus (AT-SPI), as a screen reader does.

Starts build/gomblo on its own Xvfb display and its own session bus, then walks the game's
accessible tree: every control a screen reader or a switch meets has a name, a role and,
for the score bar, a value; the level caption reads as a word; the instructions painted on
the window read as text. Then it works the game through the bus alone, as switch access
does: it chooses level 7, presses "Via" (the instructions go), and waits for the lost-round
box, which must come as an alert with its message.

Usage: tests/x11/accessibility.py [--program PATH]
Needs: Xvfb, dbus-run-session, at-spi2-core and Debian's python3-pyatspi.
"""

import argparse
import os
import subprocess
import sys
import time
import traceback

from xserver import start_xvfb, stop

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

INSTRUCTIONS_START = "Metti ogni palloncino nel cestino del suo stesso colore."
LOST_MESSAGE = "Non hai superato questo livello: prova ancora!"


class Failure(Exception):
    pass


# Delivers the bus's pending events to this test's listeners; set once the bus is reached.
pump = lambda: None  # noqa: E731


def wait_for(what, find, timeout):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        pump()
        found = find()
        if found is not None:
            return found
        time.sleep(0.05)
    raise Failure(f"{what} within {timeout} s")


def check(condition, message):
    if not condition:
        raise Failure(message)


def listen_to_bus(pyatspi):
    """Listens as a screen reader that keeps what it read does: to what changes shown-ness.
    Returns the list of (event, detail, role, name) heard; it fills as the bus is pumped."""
    global pump
    from gi.repository import GLib

    heard = []

    def listen(event):
        try:
            heard.append((event.type, event.detail1, event.source.getRole(), event.source.name))
        except GLib.Error:  # the source is gone already
            pass

    def pump_bus():
        while GLib.MainContext.default().iteration(False):
            pass

    pump = pump_bus
    # Before the game starts: a program asks at start-up which events anyone listens to.
    pyatspi.Registry.registerEventListener(listen, "object:state-changed:showing")
    pump()
    return heard


def read_game(pyatspi, game, heard):
    from gi.repository import GLib

    def told(event, detail, role, name_start):
        def find():
            for h in heard:
                if h[0] == event and h[1] == detail and h[2] == role and h[3].startswith(name_start):
                    return h
            return None

        return find

    def walk(acc):
        yield acc
        for i in range(acc.childCount):
            child = acc.getChildAtIndex(i)
            if child is not None:
                yield from walk(child)

    def has(acc, state):
        return acc.getState().contains(state)

    def app():
        for a in pyatspi.Registry.getDesktop(0):
            if a is not None and a.name == "Gomblo":
                return a
        return None

    def press(acc):
        action = acc.queryAction()
        names = [action.getName(i) for i in range(action.nActions)]
        usable = [n for n in ("Press", "Toggle") if n in names]
        check(usable, f"{acc.name!r} can be neither pressed nor toggled (only {names})")
        action.doAction(names.index(usable[0]))

    gomblo = wait_for("the game did not join the accessibility bus", app, 15)

    def main_window():
        for w in gomblo:
            if w is not None and w.name == "Quilbora":
                return w
        return None

    window = wait_for('no window "Quilbora" on the bus', main_window, 10)
    check(window.getRole() == pyatspi.ROLE_FRAME, f"the window is a {window.getRoleName()}")
    nodes = list(walk(window))

    def named(role, name):
        return [n for n in nodes if n.getRole() == role and n.name == name]

    # What a screen reader announces for each control, and how.
    levels = [n for n in nodes if n.getRole() == pyatspi.ROLE_RADIO_BUTTON]
    check(
        [n.name for n in levels] == [f"Livello {i}" for i in range(1, 8)],
        f"the level buttons read as {[n.name for n in levels]}",
    )
    checked = [n.name for n in levels if has(n, pyatspi.STATE_CHECKED)]
    check(checked == ["Livello 1"], f"checked level buttons: {checked}")
    check(len(named(pyatspi.ROLE_PUSH_BUTTON, "Via")) == 1, 'no button "Via"')
    frames = [n for n in nodes[1:] if n.getRole() == pyatspi.ROLE_FRAME]
    check(not frames, f"{len(frames)} parts of the window read as windows of their own")
    check(
        all(n.parent.getRole() == pyatspi.ROLE_PANEL for n in levels), "the levels are not grouped"
    )

    bars = named(pyatspi.ROLE_PROGRESS_BAR, "Punteggio")
    check(len(bars) == 1, "no progress bar named Punteggio")
    value = bars[0].queryValue()
    check(
        (value.minimumValue, value.maximumValue, value.currentValue) == (0, 1000, 0),
        f"score bar range {value.minimumValue}..{value.maximumValue}, value {value.currentValue}",
    )

    captions = [n for n in nodes if n.getRole() == pyatspi.ROLE_LABEL and "L" in n.name]
    caption_names = [n.name for n in captions if n.name.replace("\n", "").upper() == "LIVELLO"]
    check(caption_names == ["Livello"], f"the level caption reads as {caption_names}")

    texts = [n for n in nodes if n.name.startswith(INSTRUCTIONS_START)]
    check(len(texts) == 1, "the instructions are not on the bus")
    instructions = texts[0]
    check(instructions.getRole() == pyatspi.ROLE_LABEL, "the instructions are no text")
    check(instructions.name.endswith('premi il pulsante "Via".'), "the instructions are cut short")
    check(has(instructions, pyatspi.STATE_SHOWING), "the instructions are not showing")
    # Where it is painted, in the window (desktop extents: Qt 6.4 misreports window ones).
    box = instructions.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    origin = window.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    place = (box.x - origin.x, box.y - origin.y, box.width)
    check(place == (88, 104, 401), f"the instructions lie at {place}")
    print("names, roles and the score's value read as they should")

    # Switch access: everything a round needs works through the bus.
    level7 = named(pyatspi.ROLE_RADIO_BUTTON, "Livello 7")[0]
    press(level7)
    wait_for(
        "Livello 7 did not become checked",
        lambda: True if has(level7, pyatspi.STATE_CHECKED) else None,
        5,
    )
    check(not has(levels[0], pyatspi.STATE_CHECKED), "Livello 1 stayed checked")
    press(named(pyatspi.ROLE_PUSH_BUTTON, "Via")[0])
    wait_for(
        "the instructions still show after Via",
        lambda: True if not has(instructions, pyatspi.STATE_SHOWING) else None,
        5,
    )
    wait_for(
        "no screen reader was told that the instructions went",
        told("object:state-changed:showing", 0, pyatspi.ROLE_LABEL, INSTRUCTIONS_START),
        5,
    )
    print("level 7 chosen and the round started through the bus")

    # At level 7 a balloon comes every second; the twelfth loses the round.
    def alert():
        try:
            for w in gomblo:
                if w is not None and w.getRole() == pyatspi.ROLE_ALERT:
                    return w
        except GLib.Error:  # a window went as it was looked at: look again
            pass
        return None

    box = wait_for("no alert came when the round was lost", alert, 20)
    wait_for(
        "no screen reader was told that the alert came",
        told("object:state-changed:showing", 1, pyatspi.ROLE_ALERT, "Gomblo"),
        5,
    )
    check(box.name == "Gomblo", f"the alert is captioned {box.name!r}")
    check(box.description == LOST_MESSAGE, f"the alert says {box.description!r}")
    check(
        any(n.name == LOST_MESSAGE for n in walk(box)), "the alert's message is not among its parts"
    )
    ok = [n for n in walk(box) if n.getRole() == pyatspi.ROLE_PUSH_BUTTON and n.name == "OK"]
    check(len(ok) == 1, "the alert has no OK button")
    press(ok[0])
    wait_for("the alert stayed after OK", lambda: True if alert() is None else None, 5)
    check(game.poll() is None, "the game ended")
    print("the lost round came as an alert and OK closed it")


def run(program):
    xvfb, display = start_xvfb()
    game = None
    try:
        os.environ["DISPLAY"] = display
        env = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        env.pop("WAYLAND_DISPLAY", None)
        import pyatspi  # after DISPLAY is set: it finds the accessibility bus through it

        heard = listen_to_bus(pyatspi)
        game = subprocess.Popen([program], env=env)
        read_game(pyatspi, game, heard)
    finally:
        if game:
            stop(game)
        stop(xvfb)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--program", default=os.path.join(ROOT, "build", "gomblo"))
    args = parser.parse_args()
    if not os.access(args.program, os.X_OK):
        print(f"accessibility: no program at {args.program}; build it first")
        return 2
    if "GOMBLO_PRIVATE_BUS" not in os.environ:
        # A session bus of its own, so the accessibility bus and its registry are ours alone.
        env = dict(os.environ, GOMBLO_PRIVATE_BUS="1")
        command = ["dbus-run-session", "--", sys.executable, os.path.abspath(__file__)]
        return subprocess.run([*command, "--program", args.program], env=env).returncode

    began = time.monotonic()
    try:
        run(args.program)
    except (Failure, RuntimeError) as error:
        print(f"accessibility: FAILED: {error}")
        return 1
    except Exception:
        traceback.print_exc()
        print("accessibility: FAILED")
        return 1
    print(f"accessibility: passed in {time.monotonic() - began:.1f} s")
    return 0


if __name__ == "__main__":
    sys.exit(main())
