#!/usr/bin/python3
"""Installs, starts and removes the game with its Windows installer, under Wine.

In a new Wine prefix, for one user (the default) and then for every user (/ALLUSERS):
a silent install (/S) must put the program, the licence, the read-me and the uninstaller
in the usual folder, two Start menu shortcuts to the program (one that starts it full
screen with --fullscreen), and an entry in Windows'
installed apps (name, icon, version, publisher, size, uninstaller); the installed program
must start and show its main window (Windows' own figures: a client area of 648 x 497)
and end with status 0 when the window is closed; a silent uninstall must then leave no
file, folder, shortcut or registry key behind. For every user the install also takes /LOCK and
/FULLSCREEN: the policy values Lock and FullScreen must be DWORDs of 1 under
HKLM\Software\Policies\Gomblo, the installed program must start locked over the whole screen,
stay up when its window is closed and end with status 0 on Ctrl+Shift+Q twice, and the
uninstall must remove the values with the rest; /LOCK for one user alone must be refused with
error level 87, installing nothing. Last, the portable zip must hold the same program with the
licence and the read-me.

Usage: tests/windows/installer_wine.py --installer SETUP.exe --portable PORTABLE.zip
           --program gomblo.exe --window-client window_client.exe [--display :N]
(--program: the program as shipped, which both must hold byte for byte.)
Needs: wine (64-bit), Xvfb, xdotool.
"""

import argparse
import os
import subprocess
import sys
import tempfile
import time
import zipfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(os.path.dirname(HERE), "x11"))
from xserver import start_xvfb, stop  # noqa: E402

UNINSTALL_KEY = r"Software\Microsoft\Windows\CurrentVersion\Uninstall\Gomblo"
START_MENU = r"Microsoft\Windows\Start Menu\Programs"
# Each Start menu shortcut and the arguments it starts the program with.
SHORTCUTS = {"Gomblo.lnk": "", "Gomblo (tutto schermo).lnk": "--fullscreen"}
CLIENT = "648 497"
SCREEN = "1024 768"  # start_xvfb's
POLICY_KEY = r"HKLM\Software\Policies\Gomblo"


class Failure(Exception):
    pass


class Wine:
    def __init__(self, prefix, display):
        self.env = dict(os.environ, WINEPREFIX=prefix, WINEDEBUG="-all", DISPLAY=display,
                        WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d")
        self.prefix = prefix

    def run(self, *command, check=True, timeout=90):
        # Output goes through files: Wine's own helpers (the desktop process, services) that a
        # command starts may keep a pipe open long after the command has ended.
        with tempfile.TemporaryFile("w+") as out, tempfile.TemporaryFile("w+") as err:
            status = subprocess.run(["wine", *command], env=self.env, stdin=subprocess.DEVNULL,
                                    stdout=out, stderr=err, timeout=timeout).returncode
            out.seek(0)
            err.seek(0)
            done = subprocess.CompletedProcess(command, status, out.read(), err.read())
        if check and done.returncode != 0:
            raise Failure(f"{' '.join(command)}: status {done.returncode}\n{done.stderr}")
        return done

    def settle(self):
        """Waits for every process of the prefix to end (an uninstaller runs from a copy)."""
        subprocess.run(["wineserver", "-w"], env=self.env, timeout=120)

    def unix(self, path):
        return subprocess.run(["winepath", "-u", path], env=self.env, check=True,
                              capture_output=True, text=True).stdout.strip()

    def folder(self, variable):
        return self.run("cmd", "/c", f"echo %{variable}%").stdout.strip()

    def registry(self, root):
        """The uninstall entry's values under HKCU or HKLM, or None if there is no such key."""
        done = self.run("reg", "query", f"{root}\\{UNINSTALL_KEY}", check=False)
        if done.returncode != 0:
            return None
        values = {}
        for line in done.stdout.splitlines():
            parts = line.strip().split(None, 2)
            if len(parts) == 3 and parts[1].startswith("REG_"):
                values[parts[0]] = parts[2]
        return values

    def files(self):
        """Every file and folder of the C: drive but the temporary ones."""
        drive = os.path.join(self.prefix, "drive_c")
        found = set()
        for top, dirs, names in os.walk(drive):
            rel = os.path.relpath(top, drive)
            if rel.lower().split(os.sep)[-1] == "temp" or "/temp/" in f"/{rel.lower()}/":
                dirs[:] = []
                continue
            found.update(os.path.join(rel, n) for n in dirs + names)
        return found

    def registry_mentions(self, word):
        lines = []
        for hive in ("system.reg", "user.reg", "userdef.reg"):
            with open(os.path.join(self.prefix, hive), encoding="utf-8", errors="replace") as f:
                lines += [f"{hive}: {line.strip()}" for line in f if word.lower() in line.lower()]
        return lines


def expect(condition, what):
    if not condition:
        raise Failure(what)


def installed_entry(wine, root, program):
    entry = wine.registry(root)
    expect(entry is not None, f"no entry in the installed apps under {root}")
    folder = entry.get("InstallLocation", "")
    exe = folder + "\\gomblo.exe"
    wanted = {
        "DisplayName": "Gomblo", "DisplayVersion": "1.0", "Publisher": "Gomblo developers",
        "DisplayIcon": f'"{exe}",0', "UninstallString": f'"{folder}\\uninstall.exe"',
        "QuietUninstallString": f'"{folder}\\uninstall.exe" /S'}
    for name, value in wanted.items():
        expect(entry.get(name) == value, f"{root} {name} is {entry.get(name)!r}, not {value!r}")
    size_kib = int(entry.get("EstimatedSize", "0"), 16)
    expect(size_kib * 1024 >= os.path.getsize(program),
           f"EstimatedSize {size_kib} KiB is less than the program itself")
    return folder


def link_arguments(link):
    """The command-line arguments a shell link (.lnk) passes: after its 76-byte header, the
    item list and the link information if its flags say it has them, then its strings in a
    fixed order, each a count of characters (UTF-16 when the link says so) and the characters."""
    flags = int.from_bytes(link[20:24], "little")
    pos = 76
    if flags & 0x01:  # HasLinkTargetIDList: a 2-byte size, then the list
        pos += 2 + int.from_bytes(link[pos:pos + 2], "little")
    if flags & 0x02:  # HasLinkInfo: a 4-byte size that counts itself
        pos += int.from_bytes(link[pos:pos + 4], "little")
    width = 2 if flags & 0x80 else 1  # IsUnicode
    # Name, relative path, working folder, arguments, in this order when present.
    for bit in (0x04, 0x08, 0x10, 0x20):
        if not flags & bit:
            continue
        count = int.from_bytes(link[pos:pos + 2], "little")
        text = link[pos + 2:pos + 2 + count * width]
        pos += 2 + count * width
        if bit == 0x20:
            return text.decode("utf-16-le" if width == 2 else "latin-1").rstrip("\0")
    return ""


def check_installed(wine, folder, start_menu_root, program):
    unix = wine.unix(folder)
    for name in ("gomblo.exe", "LICENSE.txt", "README.txt", "uninstall.exe"):
        expect(os.path.isfile(os.path.join(unix, name)), f"{name} is not in {folder}")
    with open(os.path.join(unix, "gomblo.exe"), "rb") as a, open(program, "rb") as b:
        expect(a.read() == b.read(), "the installed gomblo.exe is not the program as shipped")
    for name, arguments in SHORTCUTS.items():
        path = f"{start_menu_root}\\{START_MENU}\\{name}"
        shortcut = wine.unix(path)
        expect(os.path.isfile(shortcut), f"no Start menu shortcut {path}")
        with open(shortcut, "rb") as f:
            link = f.read()
        target = link.lower()
        expect((folder + "\\gomblo.exe").encode("utf-16-le").lower() in target
               or (folder + "\\gomblo.exe").encode().lower() in target,
               f"the Start menu shortcut {name} does not lead to the installed gomblo.exe")
        passed = link_arguments(link)
        expect(passed == arguments,
               f"the Start menu shortcut {name} passes {passed!r}, not {arguments!r}")


def check_starts(wine, folder, window_client, locked=False):
    game = subprocess.Popen(["wine", folder + "\\gomblo.exe"], env=wine.env,
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        shown = wine.run(window_client, "Quilbora", "20", check=False)
        expect(shown.returncode == 0, "the installed program showed no window captioned Quilbora")
        place = shown.stdout.split()
        wanted = SCREEN if locked else CLIENT
        expect(" ".join(place[2:]) == wanted, f"its client area is {place[2:]}, not {wanted}")
        wine.run("taskkill", "/im", "gomblo.exe")
        if locked:
            time.sleep(1)
            expect(game.poll() is None, "the locked program ended when its window was closed")
            subprocess.run(["xdotool", "mousemove", "--sync", "512", "384"], env=wine.env, check=True)
            subprocess.run(["xdotool", "key", "--delay", "100", "ctrl+shift+q", "ctrl+shift+q"],
                           env=wine.env, check=True)
        status = game.wait(timeout=15)
        expect(status == 0, f"the installed program ended with status {status} when closed")
    finally:
        if game.poll() is None:
            game.kill()
            game.wait()


def round_trip(wine, installer, program, window_client, all_users):
    mode = "every user" if all_users else "this user"
    print(f"-- install for {mode}")
    before = wine.files()
    started = time.monotonic()
    wine.run(installer, "/S", *(["/ALLUSERS", "/LOCK", "/FULLSCREEN"] if all_users else []))
    wine.settle()
    print(f"   installed in {time.monotonic() - started:.1f} s")
    policy = wine.run("reg", "query", POLICY_KEY, check=False)
    if all_users:
        for name in ("Lock", "FullScreen"):
            expect(any(line.split() == [name, "REG_DWORD", "0x1"]
                       for line in policy.stdout.splitlines()),
                   f"/{name.upper()} wrote no DWORD {name} of 1 under {POLICY_KEY}:\n{policy.stdout}")
    else:
        expect(policy.returncode != 0, f"a policy for one user's install:\n{policy.stdout}")
    root, other = ("HKLM", "HKCU") if all_users else ("HKCU", "HKLM")
    folder = installed_entry(wine, root, program)
    expect(wine.registry(other) is None, f"an entry under {other} too")
    wanted_folder = (wine.folder("ProgramFiles") if all_users
                     else wine.folder("LOCALAPPDATA") + "\\Programs") + "\\Gomblo"
    expect(folder.lower() == wanted_folder.lower(), f"installed in {folder}, not {wanted_folder}")
    menu_root = wine.folder("ProgramData") if all_users else wine.folder("APPDATA")
    check_installed(wine, folder, menu_root, program)
    check_starts(wine, folder, window_client, locked=all_users)
    if all_users:
        print("   the installed program started locked over the screen, stayed up when closed,"
              " and ended on the chord")
    else:
        print("   the installed program started, showed its window and closed")

    wine.run(folder + "\\uninstall.exe", "/S")
    wine.settle()
    for name in SHORTCUTS:
        expect(not os.path.exists(wine.unix(f"{menu_root}\\{START_MENU}\\{name}")),
               f"the Start menu shortcut {name} is still there after uninstalling")
    left = sorted(wine.files() - before)
    expect(not left, "left behind after uninstalling:\n  " + "\n  ".join(left))
    expect(wine.registry("HKCU") is None and wine.registry("HKLM") is None,
           "the installed-apps entry is still there after uninstalling")
    mentions = wine.registry_mentions("gomblo")
    expect(not mentions, "the registry still names Gomblo:\n  " + "\n  ".join(mentions))
    print("   uninstalled: no file, shortcut (" + ", ".join(SHORTCUTS) + ") or registry key left")


def policy_for_one_user_refused(wine, installer):
    print("-- /LOCK without /ALLUSERS")
    before = wine.files()
    done = wine.run(installer, "/S", "/LOCK", check=False)
    wine.settle()
    expect(done.returncode == 87, f"/LOCK for one user ended with error level {done.returncode}")
    left = sorted(wine.files() - before)
    expect(not left, "a refused install left:\n  " + "\n  ".join(left))
    expect(wine.run("reg", "query", POLICY_KEY, check=False).returncode != 0,
           "a refused install wrote the policy")
    print("   refused with error level 87, nothing installed")


def check_portable(portable, program):
    print("-- portable zip")
    with zipfile.ZipFile(portable) as z:
        names = sorted(n for n in z.namelist() if not n.endswith("/"))
        expect(names == ["Gomblo/LICENSE.txt", "Gomblo/README.txt", "Gomblo/gomblo.exe"],
               f"the zip holds {names}")
        with open(program, "rb") as f:
            expect(z.read("Gomblo/gomblo.exe") == f.read(), "the zip's gomblo.exe is not as shipped")
    print("   the program as shipped, the licence and the read-me")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--installer", required=True)
    parser.add_argument("--portable", required=True)
    parser.add_argument("--program", required=True)
    parser.add_argument("--window-client", required=True)
    parser.add_argument("--display", help="X display for Xvfb, e.g. :151 (default: a free one)")
    args = parser.parse_args()
    began = time.monotonic()
    xvfb, display = start_xvfb(display=args.display)
    wine = None
    try:
        with tempfile.TemporaryDirectory(prefix="gomblo-install-") as scratch:
            wine = Wine(os.path.join(scratch, "prefix"), display)
            started = time.monotonic()
            wine.run("wineboot", "--init")
            wine.settle()
            print(f"new Wine prefix in {time.monotonic() - started:.1f} s")
            for all_users in (False, True):
                round_trip(wine, os.path.abspath(args.installer), args.program,
                           os.path.abspath(args.window_client), all_users)
            policy_for_one_user_refused(wine, os.path.abspath(args.installer))
            subprocess.run(["wineserver", "-k"], env=wine.env, capture_output=True)
        check_portable(args.portable, args.program)
    except (Failure, subprocess.SubprocessError) as error:
        print(f"installer under Wine: FAILED: {error}")
        return 1
    finally:
        if wine:
            subprocess.run(["wineserver", "-k"], env=wine.env, capture_output=True)
        stop(xvfb)
    print(f"installer under Wine: passed in {time.monotonic() - began:.1f} s")
    return 0


if __name__ == "__main__":
    sys.exit(main())
