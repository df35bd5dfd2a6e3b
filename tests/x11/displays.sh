#!/usr/bin/env bash
# The game on displays that misbehave, on a real X server:
#  - a 256-colour (8-bit palette) screen, where the toolkit cannot paint: the game refuses
#    with one plain line and status 1, instead of running blind behind a black window;
#  - a 16-bit screen: the game draws in colour;
#  - windows destroyed from outside (as by `xdotool windowclose` or a window manager that
#    crashed): the message box ends as if answered and the round goes on; the main window's
#    loss ends the program as closing it does.
# Usage: tests/x11/displays.sh [path/to/gomblo]   (default build/gomblo)
set -euo pipefail
cd "$(dirname "$0")/../.."
game=$(realpath "${1:-build/gomblo}")
. tests/x11/lib.sh

echo "-- 8-bit palette screen"
x11_start 8
game_start
game_wait_exit 20
[ "$game_status" = 1 ] || fail "on an 8-bit screen the game should exit with 1, got: $game_status"
lines=$(wc -l <"$x11_tmp/stderr")
grep -q 'cannot draw on this display' "$x11_tmp/stderr" && [ "$lines" = 1 ] ||
  fail "expected one plain line on stderr, got $lines:
$(head -5 "$x11_tmp/stderr")"
echo "   refused: $(cat "$x11_tmp/stderr")"
x11_restart

echo "-- 16-bit screen"
x11_start 16
game_start
main=$(main_window) || fail "no main window on a 16-bit screen: $(cat "$x11_tmp/stderr")"
sleep 1
# The baskets' strong colours: each basket shows a good many of its pixels.
for colour in '#D90505' '#FFCD05' '#059BCD' '#05379B'; do
  n=$(pixels_near "$main" 560x100+0+370 "$colour")
  [ "$n" -gt 300 ] || fail "16-bit screen: only $n pixels of $colour in the baskets' row"
done
! grep -q QPainter "$x11_tmp/stderr" || fail "painter warnings on a 16-bit screen"
echo "   drawn in colour"
x11_restart

echo "-- windows destroyed from outside"
x11_start 24
game_start
main=$(main_window) || fail "no main window: $(cat "$x11_tmp/stderr")"
# The fastest level (the top button), then Via: twelve balloons left alone lose the round
# and bring up the message box.
xdotool mousemove --window "$main" 613 207 click 1 sleep 0.3 mousemove --window "$main" 596 460 click 1
for ((i = 0; i < 300; i++)); do
  box=$(xdotool search --all --onlyvisible --pid "$game_pid" --name '^Gomblo$' 2>/dev/null || true)
  [ -n "$box" ] && break
  sleep 0.1
done
[ -n "$box" ] || fail "the lost round's message box did not come up"
xdotool windowclose "$box"
# The box ends as if answered: a new round starts by itself and the main window takes the
# mouse again, so a balloon can be played and scored.
sleep 1
game_alive || fail "the game ended when its message box was destroyed"
is_viewable "$main" || fail "the main window is gone after the box was destroyed"
play_and_score || fail "after the box was destroyed, no balloon could be scored"
echo "   message box destroyed: the round goes on"
xdotool windowclose "$main"
game_wait_exit 10
[ "$game_status" = 0 ] || fail "main window destroyed: the game should end with 0, got: $game_status"
[ ! -s "$x11_tmp/stderr" ] || fail "unexpected output: $(head -5 "$x11_tmp/stderr")"
echo "   main window destroyed: the game ended"
echo "displays: all passed"
