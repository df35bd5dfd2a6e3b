#!/usr/bin/env python3
"""Writes the hand-made starting games for the fuzzer into seeds/: whole rounds that the
fuzzer would take long to find by itself (a lost round, a passed level, winning at the top
level twice). The byte format is the one game_events.cpp reads."""

import pathlib

VIA, TICK, LEVEL, DROP = 8, 6, 7, 10


def tick(start=0):
    return [TICK, start]


def drop():  # the first balloon on screen, into the middle of its basket
    return [DROP, 0, 50, 50]


def win_round(drops):
    out = [VIA]
    for _ in range(drops):
        out += tick() + drop()
    return out + tick()


lost = [VIA] + tick() * 12 + [0]
passed = win_round(25) + [0]
winner = [LEVEL, 6] + (win_round(40) + [0, 0, 0]) * 2

here = pathlib.Path(__file__).parent / "seeds"
for name, data in {"lost_round": lost, "passed_level": passed, "two_winners": winner}.items():
    (here / name).write_bytes(bytes(data))
