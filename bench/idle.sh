#!/usr/bin/env bash
# What the game costs while nobody plays: processor time and wake-ups (voluntary context
# switches of all its threads, from /proc) over a stretch of waiting for the first round,
# then over the same stretch of a level-1 round with no input.
#
#   bench/idle.sh [PROGRAM] [SECONDS] [WAIT_SECONDS]
#
# Defaults: build/gomblo, 10 s for the round, the waiting stretch as long as the round's.
# A waiting stretch of 40 s also catches what the toolkit does 30 s after start-up.
# (A level-1 round left alone loses after 12 ticks, 36 s: keep SECONDS under 35.)
#
# Needs an X display (runs itself under xvfb-run when DISPLAY is unset), xdotool and xwininfo.
set -euo pipefail
program=${1:-build/gomblo}
seconds=${2:-10}
wait_seconds=${3:-$seconds}
if [[ -z "${DISPLAY:-}" ]]; then
  exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@"
fi
command -v xdotool >/dev/null || { echo "idle.sh needs xdotool" >&2; exit 2; }

"$program" 2>/dev/null &
pid=$!
trap 'kill "$pid" 2>/dev/null || true' EXIT
# The program's largest window: under Wine the application's own 1 x 1 window shows too.
xdotool search --sync --onlyvisible --pid "$pid" >/dev/null
window=$(for w in $(xdotool search --onlyvisible --pid "$pid"); do
  eval "$(xdotool getwindowgeometry --shell "$w")"
  echo "$((WIDTH * HEIGHT)) $w"
done | sort -n | tail -n 1 | cut -d' ' -f2)

# Voluntary context switches and on-processor nanoseconds, summed over every thread.
sample() {
  local switches=0 ns=0 task v
  for task in /proc/"$pid"/task/*; do
    v=$(awk '/^voluntary_ctxt_switches/ {print $2}' "$task/status" 2>/dev/null) || continue
    switches=$((switches + ${v:-0}))
    read -r v _ <"$task/schedstat" 2>/dev/null || continue
    ns=$((ns + v))
  done
  echo "$switches $ns"
}

# One stretch: wake-ups, processor time and the threads that woke.
measure() {
  local label=$1 span=$2 threads
  read -r s0 n0 < <(sample)
  declare -A per0=()
  for task in /proc/"$pid"/task/*; do
    per0[$(basename "$task")]=$(awk '/^voluntary_ctxt_switches/ {print $2}' "$task/status")
  done
  sleep "$span"
  read -r s1 n1 < <(sample)
  threads=""
  for task in /proc/"$pid"/task/*; do
    local id name v
    id=$(basename "$task")
    name=$(cat "$task/comm")
    v=$(awk '/^voluntary_ctxt_switches/ {print $2}' "$task/status")
    threads+=" $name=$((v - ${per0[$id]:-0}))"
  done
  printf '%-34s %4d wake-ups  %7.2f ms processor  (%s )\n' "$label" $((s1 - s0)) \
    "$(awk -v a="$n0" -v b="$n1" 'BEGIN { print (b - a) / 1e6 }')" "$threads"
}

# Where the 648 x 497 client area is on the screen: the X window is the client area itself
# under a window manager (or for Qt without one), the whole window with the frame where Wine
# draws the frames itself; that frame is as wide at the sides as at the bottom.
client_origin() {
  xwininfo -id "$window" | awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF}
    /^  Width/ {w=$NF} /^  Height/ {h=$NF}
    END {b = int((w - 648) / 2); print x + b, y + h - 497 - b}'
}

sleep 1  # let the start-up settle (the icon, the first paints)
measure "waiting for the first round, ${wait_seconds} s" "$wait_seconds"
# Via, as the player presses it: the middle of the button, (596, 460) in the client area.
read -r client_x client_y < <(client_origin)
xdotool mousemove --sync $((client_x + 596)) $((client_y + 460)) click 1
sleep 0.5
measure "level-1 round, no input, ${seconds} s" "$seconds"
echo "level-1 timer interval: 3000 ms, so $((seconds * 1000 / 3000)) or $((seconds * 1000 / 3000 + 1)) ticks in ${seconds} s"
