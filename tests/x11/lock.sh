#!/usr/bin/env bash
# A locked game on a real X server under a window manager (openbox), on a 1920 x 1080 screen:
# --lock covers the screen; F11, Alt+F4, the window manager's close, minimise and leaving full
# screen (wmctrl, xdotool) and one lone press of the chord leave it up and full screen; so does a storm of random keys without the chord;
# Ctrl+Shift+Q twice ends it with status 0; its window destroyed from outside ends it too. Then
# the administrator's settings file, found through $XDG_CONFIG_DIRS: Lock=true locks the game,
# a broken file beside it is said in one line and changes nothing, and FullScreen=true alone
# starts full screen that F11 leaves.
#   tests/x11/lock.sh [--seed N] [build/gomblo]
# GOMBLO_SHOTS=folder keeps the screenshots to look at.
set -euo pipefail
cd "$(dirname "$0")/../.."
seed=$((RANDOM * 32768 + RANDOM))
if [ "${1:-}" = --seed ]; then
  seed=$2
  shift 2
fi
game=${1:-build/gomblo}
source tests/x11/lib.sh
source tests/x11/wm.sh

screen_w=1920 screen_h=1080
full="0 0 $screen_w $screen_h"

# Sends keys to the game's window, as a child at the keyboard would.
keys() { xdotool windowfocus --sync "$main" key --delay 20 "$@"; }

still_locked() {
  sleep 0.5
  game_alive || fail "$1 ended the locked game"
  is_viewable "$main" || fail "$1 hid the locked game"
  [ "$(client_geometry "$main")" = "$full" ] || fail "$1 left full screen: $(client_geometry "$main")"
}

chord_ends_it() {
  # A message box (a round lost) takes the keys until it is answered, as ever. A round the storm
  # started may be lost again between the answer and the chord, and then the chord was the
  # box's: a grown-up answers that box and presses the chord again. Without a box up, a chord
  # that did not end the game is a failure at once.
  local attempt
  for ((attempt = 0; attempt < 3; attempt++)); do
    answer_boxes
    keys ctrl+shift+q ctrl+shift+q
    game_wait_exit 5
    [ "$game_status" = running ] && [ -n "$(boxes)" ] || break
  done
  [ "$game_status" = 0 ] || fail "the chord twice ended the game with status $game_status"
}

start_locked() {
  game_start "$@"
  main=$(main_window) || fail "no main window"
  wait_geometry "$full" >/dev/null || fail "the locked game opened at $(client_geometry "$main")"
  sleep 0.5
}

echo "-- --help says how a grown-up ends a locked game"
(unset DISPLAY; "$game" --help) | tr '\n' ' ' | grep -q 'pressing *Ctrl+Shift+Q twice within two seconds' ||
  fail "--help does not say how to end a locked game"

echo "-- --lock under openbox on ${screen_w}x$screen_h"
x11_start 24 "${screen_w}x$screen_h"
wm_start
# One desktop, as a classroom's machines have: the window manager's menu could otherwise send
# the window to another desktop, which no window of a program can refuse.
wmctrl -n 1
start_locked --lock
keep_shot locked
keys F11
still_locked F11
keys alt+F4
still_locked Alt+F4
wmctrl -i -c "$main"
still_locked "the window manager's close"
xdotool windowminimize "$main"
still_locked "the window manager's minimise"
wmctrl -i -r "$main" -b remove,fullscreen
still_locked "the window manager taking it out of full screen"
keys Escape
still_locked Esc
keys ctrl+shift+q
sleep 2.3
keys ctrl+shift+q
still_locked "the chord twice, 2.3 seconds apart"

echo "-- a storm of random keys without the chord (seed $seed)"
RANDOM=$seed
storm=(a b c l q w x z 1 2 0 space Return Escape Tab BackSpace Delete F1 F4 F10 F11 F12 Left
  Up Right Down Home End Super_L Menu alt+F4 ctrl+w ctrl+q ctrl+c ctrl+F4 alt+Tab shift+q
  alt+shift+q ctrl+alt+q ctrl+shift+w ctrl+shift+Escape alt+space shift+F10 ctrl+alt+BackSpace)
for ((round = 0; round < 8; round++)); do
  batch=()
  for ((k = 0; k < 40; k++)); do batch+=("${storm[RANDOM % ${#storm[@]}]}"); done
  keys "${batch[@]}" || true
  game_alive || fail "the storm ended the locked game (seed $seed, round $round: ${batch[*]})"
done
# The window manager's menu (Alt+Space) holds the keys while it is open: a grown-up closes it
# with Esc. Boxes the storm opened (the loss box, the winner's dialog) answer as ever; the game
# is still up and covers the screen.
xdotool key Escape
answer_boxes
still_locked "the storm (seed $seed)"
keep_shot after-storm
chord_ends_it
[ ! -s "$x11_tmp/stderr" ] || fail "the locked game printed: $(cat "$x11_tmp/stderr")"

echo "-- the administrator's settings file"
conf=$x11_tmp/conf
mkdir -p "$conf/broken/gomblo" "$conf/school/gomblo"
printf '[Gomblo]\nLock=yes please\n' >"$conf/broken/gomblo/gomblo.conf"
printf '# for every user\n[Gomblo]\nLock=true\n' >"$conf/school/gomblo/gomblo.conf"
XDG_CONFIG_DIRS="$conf/broken:$conf/school" start_locked
[ "$(wc -l <"$x11_tmp/stderr")" -eq 1 ] && grep -q "$conf/broken/gomblo/gomblo.conf: line 2: Lock must be true or false" "$x11_tmp/stderr" ||
  fail "the broken settings file was said as: $(cat "$x11_tmp/stderr")"
keys F11 alt+F4
still_locked "F11 and Alt+F4 under Lock=true"
chord_ends_it

echo "-- a locked game's window destroyed from outside ends the game"
start_locked --lock
xdotool windowclose "$main"
game_wait_exit 5
[ "$game_status" = 0 ] || fail "the locked game without its window: status $game_status"

printf '[Gomblo]\nFullScreen=true\n' >"$conf/school/gomblo/gomblo.conf"
XDG_CONFIG_DIRS="$conf/school" game_start
main=$(main_window) || fail "no main window"
wait_geometry "$full" >/dev/null || fail "FullScreen=true opened at $(client_geometry "$main")"
sleep 0.5
keys F11
for ((i = 0; i < 50; i++)); do [ "$(client_geometry "$main")" != "$full" ] && break; sleep 0.1; done
[ "$(client_geometry "$main")" != "$full" ] || fail "F11 did not leave the full screen FullScreen=true set"
keys ctrl+shift+q ctrl+shift+q
sleep 0.5
game_alive || fail "the chord ended a game that was not locked"
echo "lock: all checks passed"
