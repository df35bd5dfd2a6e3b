#!/usr/bin/env bash
# Readies the X server and Wine for the Win32 rows, and stops what it started afterwards:
#  - a window manager: with none, Wine waits two seconds for every window it hides to be
#    taken off the screen;
#  - Wine's own background programs, started here, apart from any test: a row's program that
#    started them would leave them holding its output, and CTest would wait seconds for them
#    to end; and Wine's server kept up between the rows, so that they stay.
#   wine_display.sh start PIDFILE WINE WINEPREFIX PROGRAM
#   wine_display.sh stop PIDFILE
set -euo pipefail
action=$1 pidfile=$2
case "$action" in
  start)
    wine=$3 prefix=$4 program=$5
    rm -f "$pidfile"
    if [ -z "${DISPLAY:-}" ]; then
      echo "no X display: the Win32 rows skip"
      exit 0
    fi
    export WINEPREFIX=$prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
    # Up until ten seconds after the last row; it ends by itself, and its programs with it.
    "${wine}server" -p10 </dev/null >/dev/null 2>&1 || true
    "$wine" "$program" --gtest_list_tests </dev/null >/dev/null 2>&1 || true
    if ! command -v openbox >/dev/null; then
      echo "openbox is not installed: the Win32 rows run, each hidden window two seconds slower"
      exit 0
    fi
    openbox --sm-disable </dev/null >/dev/null 2>&1 &
    pid=$!
    sleep 1
    # Still running: it is ours to stop. Gone: the display had a window manager already.
    if kill -0 "$pid" 2>/dev/null; then
      echo "$pid" >"$pidfile"
      echo "openbox $pid manages $DISPLAY"
    else
      echo "$DISPLAY has a window manager already"
    fi
    ;;
  stop)
    [ -f "$pidfile" ] || exit 0
    pid=$(cat "$pidfile")
    rm -f "$pidfile"
    kill "$pid" 2>/dev/null || true
    ;;
  *)
    echo "wine_display.sh: start or stop, not $action" >&2
    exit 2
    ;;
esac
