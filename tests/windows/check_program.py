#!/usr/bin/python3
"""Checks what Windows reads from a program before running it: check_program.py PROGRAM.exe

- It imports only Windows' own DLLs: a DLL of the compiler's (the C++ runtime, winpthreads)
  would be missing on a family's computer, and the program would not start.
- Its manifest: Windows refuses to start a program whose manifest is not well-formed or
  whose identity is malformed, and silently ignores a setting in the wrong namespace; Wine
  does neither, so the tests under Wine cannot see these faults. Each wanted setting is
  looked up by its full name, namespace included.

Needs objdump for the target (binutils-mingw-w64-x86-64) and wrestool (icoutils).
"""

import re
import subprocess
import sys
import xml.etree.ElementTree as ET

OBJDUMP = "x86_64-w64-mingw32-objdump"
# Every Windows 10 has these; api-ms-win-* are its API sets.
SYSTEM_DLLS = {
    "advapi32", "bcrypt", "comctl32", "comdlg32", "dwmapi", "gdi32", "imm32", "kernel32",
    "msimg32", "msvcrt", "ole32", "oleacc", "oleaut32", "shcore", "shell32", "shlwapi",
    "user32", "uxtheme", "version", "winmm", "ws2_32",
}

ASM1 = "{urn:schemas-microsoft-com:asm.v1}"
ASM3 = "{urn:schemas-microsoft-com:asm.v3}"
COMPAT = "{urn:schemas-microsoft-com:compatibility.v1}"
WS2005 = "{http://schemas.microsoft.com/SMI/2005/WindowsSettings}"
WS2016 = "{http://schemas.microsoft.com/SMI/2016/WindowsSettings}"
SETTINGS = f"{ASM3}application/{ASM3}windowsSettings/"
WINDOWS_10_AND_11 = "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"

# (path below the root, attribute or None for the text, what it must be)
WANTED = [
    (f"{ASM1}assemblyIdentity", "type", "win32"),
    (f"{ASM1}assemblyIdentity", "processorArchitecture", "amd64"),
    (f"{ASM1}dependency/{ASM1}dependentAssembly/{ASM1}assemblyIdentity", "name",
     "Microsoft.Windows.Common-Controls"),
    (f"{ASM1}dependency/{ASM1}dependentAssembly/{ASM1}assemblyIdentity", "version", "6.0.0.0"),
    (f"{ASM1}dependency/{ASM1}dependentAssembly/{ASM1}assemblyIdentity", "publicKeyToken",
     "6595b64144ccf1df"),
    (f"{COMPAT}compatibility/{COMPAT}application/{COMPAT}supportedOS", "Id", WINDOWS_10_AND_11),
    (f"{SETTINGS}{WS2005}dpiAware", None, "true"),
    (f"{SETTINGS}{WS2016}dpiAwareness", None, "PerMonitorV2, System"),
    (f"{SETTINGS}{WS2016}longPathAware", None, "true"),
    (f"{ASM3}trustInfo/{ASM3}security/{ASM3}requestedPrivileges/{ASM3}requestedExecutionLevel",
     "level", "asInvoker"),
]


def import_problems(program):
    dump = subprocess.run([OBJDUMP, "-p", program], check=True, capture_output=True, text=True)
    dlls = re.findall(r"DLL Name: (\S+)", dump.stdout)
    if not dlls:
        return ["imports no DLL at all: not a Windows program?"]
    return [f"imports {dll}, which is not part of Windows" for dll in dlls
            if not dll.lower().startswith("api-ms-win-")
            and dll.lower().removesuffix(".dll") not in SYSTEM_DLLS]


def manifest_problems(program):
    extracted = subprocess.run(["wrestool", "--extract", "--raw", "--type=24", "--name=1", program],
                               check=True, capture_output=True)
    if not extracted.stdout:
        return ["has no manifest"]
    try:
        root = ET.fromstring(extracted.stdout)
    except ET.ParseError as error:
        return [f"manifest is not well-formed XML: {error}"]
    found = []
    if root.tag != f"{ASM1}assembly" or root.get("manifestVersion") != "1.0":
        found.append("the root is not an assembly of manifestVersion 1.0")
    identity = root.find(f"{ASM1}assemblyIdentity")
    version = identity.get("version", "") if identity is not None else ""
    if not re.fullmatch(r"(\d{1,5}\.){3}\d{1,5}", version):
        found.append(f'the identity\'s version "{version}" is not four numbers')
    for where, attribute, value in WANTED:
        element = root.find(where)
        got = None if element is None else (
            element.text.strip() if attribute is None and element.text else element.get(attribute))
        if got != value:
            found.append(f"{where} {attribute or 'text'}: {got!r}, wanted {value!r}")
    return found


def main():
    found = import_problems(sys.argv[1]) + manifest_problems(sys.argv[1])
    for problem in found:
        print(f"{sys.argv[1]}: {problem}")
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
