"""Random pointer and key input for the game, as xdotool commands: the storm that
tests/x11/hostile_input.py sends to the Linux program and tests/windows/hostile_input_wine.py
to the Windows one.

The input: every button 1-5 (4 and 5 are the wheel) pressed, released, clicked, double
clicked and dragged, often over the balloons, baskets, Via and the level buttons, with
Shift, Ctrl and (where the desktop leaves it to the game) Alt held, and buttons left held
across other input; Tab, Shift+Tab, Space, Enter, Esc and the arrows; boxes clicked where
their buttons are, or keyed, or left open. The same seed sends the same input in the same
order: every draw of the generator is the same whatever the screen shows; only where a box
is clicked follows the box (and the game's own timing varies).
"""

import random

from smoke import read_tables

# The layout's points worth hitting: Via and the seven level buttons, from the top (level 7).
VIA = (596, 460)
LEVEL_BUTTONS = [(616, y) for y in (208, 240, 280, 312, 344, 376, 408)]
LEVEL_7 = LEVEL_BUTTONS[0]
KEYS = ["Tab", "shift+Tab", "space", "Return", "Escape", "Up", "Down", "Left", "Right"]
BUTTONS = [1, 1, 1, 1, 2, 3, 4, 5]


def targets():
    """The client points worth hitting: each balloon's home, each basket, Via, the levels."""
    balloons, baskets = read_tables()
    points = [(left + w // 2, top + h // 2) for _, _, left, top, w, h in balloons]
    points += [(left + w // 2, top + h // 2) for _, _, left, top, w, h in baskets]
    return points + [VIA] + LEVEL_BUTTONS


class Storm:
    """Makes the input, batch by batch.

    margin: how far round the client area presses may land; 40 where nothing but the game is
      there (no window manager: the margin is the bare screen), 0 where a press outside would
      be the desktop's (a window manager's root menu, frame buttons and title bar). Moves and
      the way points of drags go 40 pixels beyond the client area in any case, to the left,
      right and below (the pointer may leave the window with a button held, as a dragged
      balloon does), and above it too where the margin is 40; with a margin of 0 they stay
      off the title bar, where a button let go or clicked on the way would be the desktop's
      (the right button's release there opens Windows' system menu).
    alt: whether Alt is among the held keys; left out where Alt with the storm's keys and
      buttons is the desktop's (a window manager's shortcuts, Windows' system menu).
    frame: points on the window's frame, relative to the client area's corner, where a left
      click only raises the window (the middle of a title bar): about one input in a hundred
      goes there, and a pause follows it, so that two never make a double click.
    """

    def __init__(self, seed, margin=40, alt=True, frame=()):
        self.rng = random.Random(seed)
        self.points = targets()
        self.margin = margin
        self.mods = ["shift", "ctrl", "alt"] if alt else ["shift", "ctrl"]
        self.frame = list(frame)
        self.held_mods = set()
        self.held_buttons = set()
        self.client = (0, 0, 648, 497)
        self.boxes = []

    def let_go(self):
        """xdotool commands that release every key and button the storm may hold."""
        self.held_mods.clear()
        self.held_buttons.clear()
        cmd = []
        for m in self.mods:
            cmd += ["keyup", m]
        for b in (1, 2, 3):
            cmd += ["mouseup", str(b)]
        return cmd

    def batch(self, client, boxes, n=25):
        """n pieces of input as one xdotool command line. client: the main window's client area
        on the screen (left, top, width, height); boxes: the boxes that are up, the same."""
        self.client, self.boxes = client, boxes
        cmd = []
        for _ in range(n):
            cmd += self.one()
        return cmd

    # --- Where.
    def point(self, press):
        """A screen point: one worth hitting, on a box, or anywhere over the window (and the
        margin round it when `press` is false or the margin is the game's)."""
        rng = self.rng
        r = rng.randrange(10)
        left, top, width, height = self.client
        jitter = (rng.randrange(9) - 4, rng.randrange(9) - 4)
        anywhere = (rng.randrange(width + 80) - 40, rng.randrange(height + 80) - 40)
        on_box = (rng.random(), rng.random(), rng.random())
        if r < 5:
            x, y = self.points[rng.randrange(len(self.points))]
            return left + x + jitter[0], top + y + jitter[1]
        if r < 6 and self.boxes:
            # Over a box, mostly its lower part, where its buttons are.
            bl, bt, bw, bh = self.boxes[int(on_box[0] * len(self.boxes))]
            return bl + int(on_box[1] * bw), bt + bh // 2 + int(on_box[2] * (bh // 2))
        x, y = anywhere
        if self.margin < 40:
            y = max(y, -self.margin)
            if press:
                x = min(max(x, -self.margin), width - 1 + self.margin)
                y = min(y, height - 1 + self.margin)
        return left + x, top + y

    def move(self, press=False):
        x, y = self.point(press)
        return ["mousemove", str(x), str(y)]

    # --- What.
    def one(self):
        rng, cmd = self.rng, []
        r = rng.randrange(100)
        if r < 1 and self.frame:  # a click on the frame, where it only raises the window
            x, y = self.frame[rng.randrange(len(self.frame))]
            cmd += ["mousemove", str(self.client[0] + x), str(self.client[1] + y), "click", "1",
                    "sleep", "0.4"]
        elif r < 22:  # the pointer moves
            for _ in range(1 + rng.randrange(4)):
                cmd += self.move()
        elif r < 36:  # a click, sometimes with a key held
            cmd += self.move(press=True)
            b = str(rng.choice(BUTTONS))
            m = rng.choice(self.mods)
            if rng.randrange(3) == 0:
                cmd += ["keydown", m, "click", b, "keyup", m]
                self.held_mods.discard(m)
            else:
                cmd += ["click", b]
        elif r < 43:  # a double click
            cmd += self.move(press=True)
            cmd += ["click", "--repeat", "2", "--delay", str(30 + rng.randrange(120)),
                    str(rng.choice(BUTTONS))]
        elif r < 60:  # a drag, with keys and other buttons along the way
            cmd += self.move(press=True)
            b = str(rng.choice(BUTTONS[:6]))
            if rng.randrange(3) == 0:
                m = rng.choice(self.mods)
                cmd += ["keydown", m]
                self.held_mods.add(m)
            cmd += ["mousedown", b]
            for _ in range(2 + rng.randrange(8)):
                click = rng.randrange(8) == 0
                cmd += self.move(press=click) + ["sleep", f"0.0{1 + rng.randrange(5)}"]
                if click:
                    cmd += ["click", str(rng.choice(BUTTONS))]
            cmd += ["mouseup", b]
        elif r < 76:  # a key
            cmd += ["key", rng.choice(KEYS)]
        elif r < 84:  # a modifier goes down or comes up, and stays so for a while
            m = rng.choice(self.mods)
            if m in self.held_mods:
                cmd += ["keyup", m]
                self.held_mods.discard(m)
            else:
                cmd += ["keydown", m]
                self.held_mods.add(m)
        elif r < 92:  # a button goes down or comes up on its own
            b = 1 + rng.randrange(3)
            cmd += self.move(press=True)
            if b in self.held_buttons:
                cmd += ["mouseup", str(b)]
                self.held_buttons.discard(b)
            else:
                cmd += ["mousedown", str(b)]
                self.held_buttons.add(b)
        else:  # a pause: balloons come out, boxes stay open
            cmd += ["sleep", f"0.{2 + rng.randrange(8)}"]
        return cmd + ["sleep", f"0.0{rng.randrange(6)}"]
