#!/usr/bin/env bash
# Where the game's resident memory goes, against the bare reference window: both are started,
# left to settle after their first paint, and their mappings' resident sizes are compared,
# grouped by what is mapped (each library, the heap, anonymous memory), largest difference first.
#
#   bench/memory.sh [PROGRAM] [REFERENCE...]   defaults: build/gomblo build/bench/bare_window
#
# Needs an X display (runs itself under xvfb-run when DISPLAY is unset) and xdotool.
set -euo pipefail
program=${1:-build/gomblo}
shift || true
reference=("${@:-build/bench/bare_window}")
if [[ -z "${DISPLAY:-}" ]]; then
  exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$program" "${reference[@]}"
fi

# Resident KiB per mapped object of a running process.
resident() {
  awk '
    /^[0-9a-f]+-[0-9a-f]+ / {
      name = (NF >= 6) ? $6 : "[anonymous]"
      sub(/.*\//, "", name)
      if (name ~ /\.cache-[0-9]+$/) name = "fontconfig-caches"
    }
    /^Rss:/ { kib[name] += $2 }
    END { for (n in kib) print n, kib[n] }' "/proc/$1/smaps"
}

start() {
  "$@" >/dev/null 2>&1 &
  local pid=$!
  xdotool search --sync --onlyvisible --pid "$pid" >/dev/null
  echo "$pid"
}

a=$(start "$program")
b=$(start "${reference[@]}")
trap 'kill "$a" "$b" 2>/dev/null || true' EXIT
sleep 1.5
for p in "$a" "$b"; do
  printf '%-40s peak %6.1f MiB  now %6.1f MiB\n' "$(tr '\0' ' ' <"/proc/$p/cmdline")" \
    "$(awk '/^VmHWM/ {print $2 / 1024}' "/proc/$p/status")" \
    "$(awk '/^VmRSS/ {print $2 / 1024}' "/proc/$p/status")"
done
echo "resident KiB by mapping: program, reference, difference (largest first)"
join -a1 -a2 -e0 -o 0,1.2,2.2 <(resident "$a" | sort) <(resident "$b" | sort) |
  awk '{ print $2 - $3, $1, $2, $3 }' | sort -k1,1nr |
  awk '$1 != 0 { total += $1; printf "%-36s %7d %7d %+7d\n", $2, $3, $4, $1 }
       END { printf "%-36s %15s %+7d\n", "total", "", total }'
