#!/usr/bin/env bash
# What a Windows program costs under Wine while nobody plays: bench/idle.sh's measurement
# (wake-ups and processor time of all the program's threads, waiting for the first round and
# then during a level-1 round with no input), with the program started through Wine. Under
# Wine the program is one Linux process, so /proc sees all its threads; the wine server, a
# process of its own, is not counted.
#
#   bench/windows/idle_wine.sh PROGRAM.exe [SECONDS] [WAIT_SECONDS]
#
# Uses the Wine prefix in WINEPREFIX (default: Wine's own); needs what bench/idle.sh needs.
set -euo pipefail
program=$(realpath "$1")
shift
here=$(dirname "$(realpath "$0")")
launcher=$(mktemp)
trap 'rm -f "$launcher"' EXIT
# exec all the way down: the process idle.sh starts is the program's own.
printf '#!/bin/sh\nexec wine "%s"\n' "$program" >"$launcher"
chmod +x "$launcher"
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
"$here/../idle.sh" "$launcher" "$@"
