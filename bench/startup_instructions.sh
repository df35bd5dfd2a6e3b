#!/usr/bin/env bash
# Instructions from exec to the end of the first paint, counted by callgrind (which does not
# depend on the machine's load), for each program and against the last one.
#
#   bench/startup_instructions.sh [PROGRAM...] [REFERENCE]
#   defaults: build/gomblo "build/bench/bare_window --text" build/bench/bare_window
#
# Each program is one word or a quoted command line. Needs an X display (runs itself under
# xvfb-run when DISPLAY is unset) and valgrind. Only the program's own process is counted:
# Qt may start a helper (dbus-launch) when no session bus runs, and callgrind counts that apart.
set -euo pipefail
if [[ $# -eq 0 ]]; then
  set -- build/gomblo "build/bench/bare_window --text" build/bench/bare_window
fi
if [[ -z "${DISPLAY:-}" ]]; then
  exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@"
fi
command -v valgrind >/dev/null || { echo "startup_instructions.sh needs valgrind" >&2; exit 2; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
counts=()
for program in "$@"; do
  read -r -a words <<<"$program"
  GOMBLO_FIRST_PAINT=1 valgrind --tool=callgrind --callgrind-out-file="$work/out.%p" \
    "${words[@]}" >/dev/null 2>"$work/log"
  # The first process in the log is the program itself.
  main=$(awk 'NR == 1 { match($0, /^==[0-9]+==/); print substr($0, 3, RLENGTH - 4); exit }' "$work/log")
  count=$(grep "^==$main== Collected" "$work/log" | awk '{print $4}')
  counts+=("$count")
done
names=("$@")
last=${counts[-1]}
printf '%-36s %14s %7s\n' program instructions ratio
for i in "${!counts[@]}"; do
  printf '%-36s %14d %7.3f\n' "${names[i]}" "${counts[i]}" "$(awk -v a="${counts[i]}" -v b="$last" 'BEGIN { print a / b }')"
done
