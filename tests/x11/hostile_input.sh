#!/usr/bin/env bash
# Random pointer and key input through a real X server (Xvfb, no window manager), then the
# game must still be whole: the process alive, its window mapped, and a new round started
# and scored (a balloon dragged into its basket, the score bar read from the screen).
#
# The input: every button 1-5 (4 and 5 are the wheel) pressed, released, clicked, double
# clicked and dragged, often over the balloons, baskets, Via and the level buttons, with
# Shift, Ctrl and Alt held, and buttons left held across other input; Tab, Shift+Tab, Space,
# Enter, Esc and the arrows; message boxes answered by key or click, or left open.
# The same seed sends the same input in the same order (the game's own timing still varies).
#
# Usage: tests/x11/hostile_input.sh [--seconds N] [--seed N] [path/to/gomblo]
#   default: 45 seconds, a fresh seed (printed), build/gomblo.
#   The long run:  tests/x11/hostile_input.sh --seconds 900
#   Sanitizers:    tests/x11/hostile_input.sh build-sanitize/gomblo
set -euo pipefail
cd "$(dirname "$0")/../.."

seconds=45
seed=$(((RANDOM << 15) | RANDOM))
game=build/gomblo
while [ $# -gt 0 ]; do
  case $1 in
    --seconds)
      seconds=$2
      shift 2
      ;;
    --seed)
      seed=$2
      shift 2
      ;;
    -*) echo "usage: $0 [--seconds N] [--seed N] [path/to/gomblo]" >&2 && exit 2 ;;
    *)
      game=$1
      shift
      ;;
  esac
done
[[ $seconds =~ ^[1-9][0-9]*$ ]] || { echo "--seconds needs a positive whole number" >&2 && exit 2; }
[[ $seed =~ ^[0-9]+$ ]] || { echo "--seed needs a whole number" >&2 && exit 2; }
game=$(realpath "$game")
. tests/x11/lib.sh

echo "hostile input: $seconds s, seed $seed, $game"
x11_start 24
game_start
main=$(main_window) || fail "no main window: $(cat "$x11_tmp/stderr")"
eval "$(xdotool getwindowgeometry --shell "$main")"
win_x=$X win_y=$Y

RANDOM=$seed

# Client points worth hitting: the balloons' homes, the baskets, Via, the level buttons.
points=()
for home in "${balloon_homes[@]}"; do
  read -r l t w h _ <<<"$home"
  points+=("$((l + w / 2)) $((t + h / 2))")
done
for b in "${basket_at[@]}"; do
  read -r l t <<<"$b"
  points+=("$((l + 48)) $((t + 44))")
done
points+=("596 460")
for y in 208 240 280 312 344 376 408; do points+=("616 $y"); done
# On screen: where the message box's and the winner dialog's OK buttons come up.
screen_points=("512 405" "511 490")

# Sets px py to a screen point: a point worth hitting, or anywhere over the window and a
# margin round it.
point() {
  local r
  r=$((RANDOM % 10))
  if [ "$r" -lt 5 ]; then
    read -r px py <<<"${points[$((RANDOM % ${#points[@]}))]}"
    px=$((win_x + px + RANDOM % 9 - 4)) py=$((win_y + py + RANDOM % 9 - 4))
  elif [ "$r" -lt 6 ]; then
    read -r px py <<<"${screen_points[$((RANDOM % ${#screen_points[@]}))]}"
  else
    px=$((win_x - 40 + RANDOM % 730)) py=$((win_y - 40 + RANDOM % 580))
  fi
}

buttons=(1 1 1 1 2 3 4 5)
mods=(shift ctrl alt)
keys=(Tab shift+Tab space Return Escape Up Down Left Right)
declare -A held_mod=() held_button=()

# Appends one random piece of input to the array `cmd`.
add_input() {
  local r b m n i
  r=$((RANDOM % 100))
  if [ "$r" -lt 22 ]; then # the pointer moves
    n=$((1 + RANDOM % 4))
    for ((i = 0; i < n; i++)); do
      point
      cmd+=(mousemove "$px" "$py")
    done
  elif [ "$r" -lt 36 ]; then # a click, sometimes with a key held
    point
    b=${buttons[$((RANDOM % ${#buttons[@]}))]}
    m=${mods[RANDOM % 3]}
    if ((RANDOM % 3 == 0)); then
      cmd+=(mousemove "$px" "$py" keydown "$m" click "$b" keyup "$m")
      unset "held_mod[$m]"
    else
      cmd+=(mousemove "$px" "$py" click "$b")
    fi
  elif [ "$r" -lt 43 ]; then # a double click
    point
    cmd+=(mousemove "$px" "$py" click --repeat 2 --delay $((30 + RANDOM % 120)) "${buttons[$((RANDOM % ${#buttons[@]}))]}")
  elif [ "$r" -lt 60 ]; then # a drag, with keys and other buttons along the way
    point
    b=${buttons[RANDOM % 6]}
    cmd+=(mousemove "$px" "$py")
    ((RANDOM % 3 == 0)) && m=${mods[RANDOM % 3]} && cmd+=(keydown "$m") && held_mod[$m]=1
    cmd+=(mousedown "$b")
    n=$((2 + RANDOM % 8))
    for ((i = 0; i < n; i++)); do
      point
      cmd+=(mousemove "$px" "$py" sleep 0.0$((1 + RANDOM % 5)))
      ((RANDOM % 8 == 0)) && cmd+=(click "${buttons[$((RANDOM % ${#buttons[@]}))]}")
    done
    cmd+=(mouseup "$b")
  elif [ "$r" -lt 76 ]; then # a key
    cmd+=(key "${keys[$((RANDOM % ${#keys[@]}))]}")
  elif [ "$r" -lt 84 ]; then # a modifier goes down or comes up, and stays so for a while
    m=${mods[RANDOM % 3]}
    if [ -n "${held_mod[$m]:-}" ]; then
      cmd+=(keyup "$m") && unset "held_mod[$m]"
    else
      cmd+=(keydown "$m") && held_mod[$m]=1
    fi
  elif [ "$r" -lt 92 ]; then # a button goes down or comes up on its own
    b=$((1 + RANDOM % 3))
    point
    if [ -n "${held_button[$b]:-}" ]; then
      cmd+=(mousemove "$px" "$py" mouseup "$b") && unset "held_button[$b]"
    else
      cmd+=(mousemove "$px" "$py" mousedown "$b") && held_button[$b]=1
    fi
  else # a pause: balloons come out, boxes stay open
    cmd+=(sleep "0.$((2 + RANDOM % 8))")
  fi
  cmd+=(sleep "0.0$((RANDOM % 6))")
}

# Hands off for a while on the fastest level, as a child who looks away: twelve balloons out
# lose the round and bring up the message box, which the input that follows answers or not.
hands_off() {
  local i
  xdotool keyup shift keyup ctrl keyup alt mouseup 1 mouseup 2 mouseup 3 2>/dev/null || true
  held_mod=() held_button=()
  xdotool mousemove --window "$main" 616 208 click 1 mousemove --window "$main" 596 460 click 1
  for ((i = 0; i < 160 && SECONDS < end; i++)); do
    [ -n "$(boxes)" ] && losses=$((losses + 1)) && return
    sleep 0.1
  done
}

events=0 batches=0 boxes_up=0 losses=0
end=$((SECONDS + seconds))
next_hands_off=$((SECONDS + 10))
while [ "$SECONDS" -lt "$end" ]; do
  if [ "$SECONDS" -ge "$next_hands_off" ]; then
    hands_off
    next_hands_off=$((SECONDS + 40))
  fi
  cmd=()
  for ((k = 0; k < 25; k++)); do add_input; done
  events=$((events + 25))
  xdotool "${cmd[@]}" 2>/dev/null || true
  game_alive || fail "the game died after $events inputs (seed $seed):
$(tail -30 "$x11_tmp/stderr")"
  batches=$((batches + 1))
  [ -n "$(boxes)" ] && boxes_up=$((boxes_up + 1))
done
# Let go of everything still held.
xdotool keyup shift keyup ctrl keyup alt mouseup 1 mouseup 2 mouseup 3 2>/dev/null || true
sleep 0.5
echo "   $events inputs sent; $losses rounds lost while hands off; a box was up after" \
  "$boxes_up of $batches batches of input"

game_alive || fail "the game died (seed $seed): $(tail -30 "$x11_tmp/stderr")"
is_viewable "$main" || fail "the main window is no longer mapped (seed $seed)"
play_and_score || fail "no round could be started and scored after the input (seed $seed)"
xdotool windowclose "$main"
game_wait_exit 20
[ "$game_status" = 0 ] || fail "the game ended with $game_status (seed $seed):
$(tail -30 "$x11_tmp/stderr")"
if grep -qE 'runtime error|AddressSanitizer|QPainter' "$x11_tmp/stderr"; then
  fail "errors reported (seed $seed):
$(head -30 "$x11_tmp/stderr")"
fi
[ -s "$x11_tmp/stderr" ] && echo "   the game said: $(sort "$x11_tmp/stderr" | uniq -c | head -5)"
echo "hostile input: passed"
