#!/usr/bin/env bash
# The Windows figures of docs/PERFORMANCE.md in one run, the game beside the bare Win32 window:
# sizes as shipped, start-up to the end of the main window's first paint under Wine
# (interleaved), and wake-ups while nobody plays.
#
#   bench/windows/figures.sh [BUILD_DIR] [RUNS] [SECONDS] [WAIT_SECONDS]
#
# BUILD_DIR is a build made by scripts/windows (default build-windows), with its installer and
# zip. Needs an X server in DISPLAY for Wine, xdotool, xwininfo, and the Wine prefix in
# WINEPREFIX (default: the build's own, which scripts/windows sets to draw the window frames
# itself, as in the tests; bench/idle.sh finds the client area to click "Via" either way).
set -euo pipefail
build=$(realpath "${1:-build-windows}")
runs=${2:-31}
seconds=${3:-10}
wait_seconds=${4:-40}
here=$(dirname "$(realpath "$0")")
: "${DISPLAY:?an X server for Wine (e.g. Xvfb) in DISPLAY}"
export WINEPREFIX=${WINEPREFIX:-$(sed -n 's/^GOMBLO_WINEPREFIX:PATH=//p' "$build/CMakeCache.txt")}
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
game=$build/packaging/windows/shipped/gomblo.exe
bare=$build/bench/windows/bare.exe
x86_64-w64-mingw32-strip -o "$bare" "$build/bench/windows/bare_window_win32.exe"

echo "== Sizes (bytes)"
printf '%-40s %9d\n' "gomblo.exe, as shipped" "$(stat -c %s "$game")" \
  "bare Win32 window, stripped" "$(stat -c %s "$bare")" \
  "gomblo-$version-setup.exe" "$(stat -c %s "$build/gomblo-$version-setup.exe")" \
  "gomblo-$version-portable.zip" "$(stat -c %s "$build/gomblo-$version-portable.zip")"

echo "== Start-up to the end of the first paint"
(cd "$build" && wine bench/windows/startup_bench_win32.exe --runs "$runs" \
  packaging/windows/shipped/gomblo.exe bench/windows/bare.exe)

echo "== Waiting (wake-ups and processor time of the program's threads)"
echo "-- gomblo.exe"
"$here/idle_wine.sh" "$game" "$seconds" "$wait_seconds"
echo "-- bare Win32 window (the click on Via falls on nothing)"
"$here/idle_wine.sh" "$bare" "$seconds" "$wait_seconds"
