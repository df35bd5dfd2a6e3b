#!/usr/bin/python3
"""Judges ThreadSanitizer's reports: those made in Qt's libraries alone are set aside, any
other fails.

    tests/threads/tsan_reports.py [--suppressions FILE] LOG...

LOG: the files TSan wrote (TSAN_OPTIONS=log_path=DIR/tsan writes DIR/tsan.PID, one a process).
Each stack of a report (an access, the one before it, a location, a mutex) is owned by its
innermost frame that is either ours (its source file lies in this source tree: src/, tests/,
and what the build generates there) or in a shared library. Frames in the program that are not
from our sources only pass the access on: TSan's own interceptors (malloc, free, memcpy,
pthread_*: no source file) and the templates of the system's headers compiled in with our
code. A report is set aside when every stack of it is owned by a library the suppressions file
names (.tsan-suppressions, which says why for each); one owned by our code, or by a library
not named, makes it count. Stacks that only say where a thread was started are not judged:
every thread of the toolkit is started from our main(). Nor are our frames further down a
stack owned by Qt: they only called into it (every event Qt delivers comes from our main
loop), and an access Qt makes in its own code is Qt's.

TSan's own suppressions cannot say this: they drop a report as soon as any one frame of it
matches, so a report of an access by our code would go with the Qt under it. Every report is
printed, set aside or not; the exit status is 1 when any report counts, and 2 when a log
cannot be read.
"""

import argparse
import os
import re
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
# "    #3 function file:line:column (module+0x1234) (BuildId: ...)"; the function and the file
# may be <null>; the function may hold spaces and parentheses of its own.
FRAME = re.compile(r"^\s+#\d+ (?P<where>.*) \((?P<module>[^()\s]+)\+0x[0-9a-f]+\)"
                   r"(?: \(BuildId: [0-9a-f]+\))?$")
THREAD_CREATED = re.compile(r"^\s+(Thread T\d+|Main thread)\b.*created by .*at:$|"
                            r"^\s+Thread T\d+ .*is a main thread")


def read_suppressions(path):
    """The library names of the suppressions file: one a line, '#' starts a comment."""
    libraries = set()
    with open(path, encoding="utf-8") as f:
        for line in f:
            name = line.split("#", 1)[0].strip()
            if name:
                libraries.add(name)
    return libraries


def reports_in(text):
    """Each report of a TSan log as its lines, from its WARNING line to its SUMMARY line."""
    reports, current = [], None
    for line in text.splitlines():
        if line.startswith("WARNING: ThreadSanitizer:"):
            current = [line]
        elif current is not None:
            current.append(line)
            if line.startswith("SUMMARY: ThreadSanitizer:"):
                reports.append(current)
                current = None
    if current:
        reports.append(current)
    return reports


def judged_stacks(report):
    """The stacks that are judged, each as its frames (where, module), innermost first: every
    stack of the report but those that say where a thread was started."""
    stacks, current, skipping = [], None, False
    for line in report:
        match = FRAME.match(line)
        if match:
            if not skipping:
                if current is None:
                    current = []
                    stacks.append(current)
                current.append((match.group("where"), os.path.basename(match.group("module"))))
            continue
        current = None
        skipping = bool(THREAD_CREATED.match(line))
    return stacks


def source_file(where):
    """The source file of a frame's "function file:line:column", or None (<null>)."""
    last = where.rsplit(" ", 1)[-1]
    path = last.split(":", 1)[0]
    return path if os.path.isabs(path) else None


def owner(stack, programs):
    """Whose code made a stack's access: its innermost frame that is ours (a source file in
    this tree) or in a shared library; frames in the program that are not from our sources
    (TSan's interceptors, templates of the system's headers) only pass the access on."""
    for where, module in stack:
        file = source_file(where)
        if file and os.path.realpath(file).startswith(ROOT + os.sep):
            return "ours", where
        if module not in programs:
            return module, where
    return None, None


def program_modules(report):
    """The modules that are programs, not shared libraries."""
    return {os.path.basename(m) for m in re.findall(r"\(([^()\s]+)\+0x", "\n".join(report))
            if ".so" not in os.path.basename(m)}


def verdict(report, libraries):
    """None when the report is set aside; otherwise why it counts."""
    programs = program_modules(report)
    stacks = judged_stacks(report)
    if not stacks:
        return "it has no stack to judge"
    for stack in stacks:
        who, where = owner(stack, programs)
        if who == "ours":
            return f"an access by our code: {where}"
        if who and who not in libraries:
            return f"an access in {who}, which the suppressions do not name: {where}"
    return None


def owners(report, libraries):
    programs = program_modules(report)
    return sorted({owner(stack, programs)[0] for stack in judged_stacks(report)} & libraries)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--suppressions", default=os.path.join(ROOT, ".tsan-suppressions"))
    parser.add_argument("logs", nargs="*")
    args = parser.parse_args()
    libraries = read_suppressions(args.suppressions)
    kept = set_aside = 0
    by_library = {}
    for log in args.logs:
        try:
            with open(log, encoding="utf-8", errors="replace") as f:
                text = f.read()
        except OSError as error:
            print(f"tsan reports: cannot read {log}: {error}")
            return 2
        for report in reports_in(text):
            why = verdict(report, libraries)
            summary = report[-1] if report[-1].startswith("SUMMARY") else report[0]
            if why:
                kept += 1
                print(f"REPORT ({why}) in {log}:")
                print("\n".join(report))
            else:
                set_aside += 1
                key = " + ".join(owners(report, libraries)) or "the runtime alone"
                by_library[key] = by_library.get(key, 0) + 1
                print(f"set aside: {summary} [{key}]")
    for key, count in sorted(by_library.items()):
        print(f"   {count} set aside in {key}")
    print(f"ThreadSanitizer: {kept} reports that count, {set_aside} set aside as made in the"
          f" libraries {os.path.basename(args.suppressions)} names, in {len(args.logs)} logs")
    return 1 if kept else 0


if __name__ == "__main__":
    sys.exit(main())
