#!/usr/bin/python3
"""The Windows program answers its command line as programs do, here where its output is
redirected (a pipe, as a script or CTest reads it): --help and --version on standard output
with status 0, any other argument one line on standard error with status 2, and no window.

Usage: command_line.py [EMULATOR...] PROGRAM.exe   (under Wine: env WINEPREFIX=... wine)
"""

import subprocess
import sys

# Each case: the arguments, the exit status, what standard output holds (nothing if empty),
# how many lines standard error holds. The choices between options are the game's own
# (tests/game/command_line_test.cpp); these cases are the Windows program's channels.
CASES = [
    (["--help"], 0, "--fullscreen", 0),
    (["--help"], 0, "Ctrl+Shift+Q twice within two seconds", 0),
    (["--version"], 0, "Gomblo ", 0),
    (["-f", "--no-such-option"], 2, "", 1),
]


def check(command, args, status, wanted, error_lines):
    """What is wrong with the program's answer to `args`, if anything."""
    done = subprocess.run(command + args, capture_output=True, text=True, timeout=60)
    said = f"{' '.join(args)}: status {done.returncode}, out {done.stdout!r}, err {done.stderr!r}"
    wrong = []
    if done.returncode != status:
        wrong.append(f"status not {status}")
    if wanted and wanted not in done.stdout:
        wrong.append(f"standard output lacks {wanted!r}")
    if not wanted and done.stdout:
        wrong.append("standard output should be empty")
    if len(done.stderr.splitlines()) != error_lines:
        wrong.append(f"not {error_lines} lines on standard error")
    if error_lines and "gomblo --help" not in done.stderr:
        wrong.append("the refusal does not say where the options are listed")
    return [f"{said}: {w}" for w in wrong]


def main():
    command = sys.argv[1:]
    if not command:
        print(__doc__)
        return 2
    failed = 0
    for case in CASES:
        wrong = check(command, *case)
        for line in wrong:
            print(line)
        failed += bool(wrong)
    print(f"{len(CASES) - failed} passed, {failed} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
