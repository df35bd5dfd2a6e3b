#!/usr/bin/env python3
"""Fails when two parts of the program include each other, directly or round a circle.

A part is a header with its source file (form.h and form.cpp are the part "forms/form"); one
part uses another when either of its files includes the other's header. A circle means a file
low in a layer reaches back up to one that builds on it, which the layers are arranged to
avoid: what a lower part needs of a higher one is an interface of its own that the higher one
implements. Usage: include_cycles.py SRC_FOLDER
"""
import pathlib
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.M)


def parts(src):
    uses = {}
    for path in sorted(src.rglob("*")):
        if path.suffix not in (".h", ".cpp"):
            continue
        part = path.relative_to(src).with_suffix("").as_posix()
        targets = uses.setdefault(part, set())
        for header in INCLUDE.findall(path.read_text(encoding="utf-8")):
            used = pathlib.PurePosixPath(header).with_suffix("").as_posix()
            if used != part and (src / header).exists():
                targets.add(used)
    return uses


def circles(uses):
    """Each strongly connected group of more than one part (Tarjan's algorithm)."""
    index, low, stack, on_stack, found = {}, {}, [], set(), []

    def visit(part):
        index[part] = low[part] = len(index)
        stack.append(part)
        on_stack.add(part)
        for used in sorted(uses.get(part, ())):
            if used not in index:
                visit(used)
                low[part] = min(low[part], low[used])
            elif used in on_stack:
                low[part] = min(low[part], index[used])
        if low[part] == index[part]:
            group = []
            while True:
                member = stack.pop()
                on_stack.discard(member)
                group.append(member)
                if member == part:
                    break
            if len(group) > 1:
                found.append(sorted(group))

    sys.setrecursionlimit(10000)
    for part in sorted(uses):
        if part not in index:
            visit(part)
    return found


def main():
    src = pathlib.Path(sys.argv[1])
    uses = parts(src)
    found = circles(uses)
    for group in found:
        ties = [f"{a} -> {b}" for a in group for b in sorted(uses[a]) if b in group]
        print("parts that include each other: " + ", ".join(group) + "\n  " + "\n  ".join(ties))
    if found:
        return 1
    print(f"{len(uses)} parts under {src}, no circle")
    return 0


if __name__ == "__main__":
    sys.exit(main())
