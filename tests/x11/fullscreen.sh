#!/usr/bin/env bash
# Full screen on a real X server under a window manager (openbox): F11 makes the main window
# cover the 1920 x 1080 screen with the scene scaled; a balloon dragged there with the real
# pointer scores (read from screenshots); F11 again gives back the 648 x 497 client area at its
# centred place, measured with xwininfo. Then --fullscreen starts that way, and the command
# line's answers.
#   tests/x11/fullscreen.sh [build/gomblo]
# GOMBLO_SHOTS=folder keeps the screenshots to look at.
set -euo pipefail
cd "$(dirname "$0")/../.."
game=${1:-build/gomblo}
source tests/x11/lib.sh
source tests/x11/wm.sh

screen_w=1920 screen_h=1080

echo "-- the command line answers without a display"
(unset DISPLAY; "$game" --help) | grep -q -- '--fullscreen' || fail "--help does not list --fullscreen"
"$game" --version | grep -q '^Gomblo ' || fail "--version says no version"
status=0
(unset DISPLAY; "$game" --no-such-thing) 2>"$x11_tmp/refused" || status=$?
[ "$status" -eq 2 ] || fail "an unknown option ended with status $status, not 2"
[ "$(wc -l <"$x11_tmp/refused")" -eq 1 ] || fail "an unknown option said: $(cat "$x11_tmp/refused")"

echo "-- F11 under openbox on ${screen_w}x$screen_h"
x11_start 24 "${screen_w}x$screen_h"
wm_start
game_start
main=$(main_window) || fail "no main window"
for ((i = 0; i < 50; i++)); do is_viewable "$main" && break; sleep 0.1; done
sleep 0.5
read -r x y w h <<<"$(client_geometry "$main")"
[ "$w $h" = "648 497" ] || fail "the window's client area is ${w}x$h, not 648x497"
windowed="$x $y $w $h"
# Centred: the frame's outer corner at half of (screen - 656 x 524), as the layer places it.
extents=$(xprop -id "$main" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
read -r fl _ ft _ <<<"$extents"
[ "$((x - fl)) $((y - ft))" = "$(((screen_w - 656) / 2)) $(((screen_h - 524) / 2))" ] ||
  fail "the window's frame is at $((x - fl)),$((y - ft)), not centred"
keep_shot windowed

xdotool windowfocus --sync "$main" key F11
wait_geometry "0 0 $screen_w $screen_h" >/dev/null || fail "F11 left the window at $(client_geometry "$main")"
sleep 0.5
keep_shot full-screen
full_screen_zoom "$screen_w" "$screen_h"
shoot "$main"
# The margins are the window's own colour; the green side strip is scaled to its place.
margin=$(count_near "$((zoom_x - 2))x$screen_h+1+0" '#D4D0C8')
[ "$margin" -eq $(((zoom_x - 2) * screen_h)) ] || fail "the left margin is not all the window's colour ($margin)"
strip=$(count_near "$(zcrop 20 300 600 100)" '#C0DCC0')
[ "$strip" -gt $(($(zl 20) * $(zl 300) / 2)) ] || fail "no scaled side strip where it belongs ($strip)"

echo "-- a balloon dragged with the real pointer in full screen"
play_and_score || fail "no balloon could be scored in full screen"
keep_shot full-screen-scored

echo "-- the loss box comes up above the full-screen window, in the middle of the screen"
xdotool mousemove --window "$main" "$(zx 616)" "$(zy 208)" click 1  # level 7: a balloon a second
sleep 0.3
answer_boxes
xdotool mousemove --window "$main" "$(zx 596)" "$(zy 460)" click 1  # Via
box=
for ((i = 0; i < 250; i++)); do
  box=$(boxes | head -1) && [ -n "$box" ] && is_viewable "$box" && break
  box=
  sleep 0.1
done
[ -n "$box" ] || fail "no box came up when the round was lost"
sleep 0.5
keep_shot full-screen-box
read -r bx by bw bh <<<"$(client_geometry "$box")"
centre_x=$((bx + bw / 2)) centre_y=$((by + bh / 2))
((centre_x > screen_w / 2 - 20 && centre_x < screen_w / 2 + 20 && centre_y > screen_h / 2 - 40 &&
  centre_y < screen_h / 2 + 40)) || fail "the box is at $bx,$by (${bw}x$bh), not in the middle"
# What the screen shows there is the box itself, not the game above it.
import -window root -crop "${bw}x$bh+$bx+$by" +repage "$x11_tmp/screen-at-box.png"
import -window "$box" "$x11_tmp/box.png"
differ=$(compare -metric AE -fuzz 5% "$x11_tmp/screen-at-box.png" "$x11_tmp/box.png" null: 2>&1 || true)
[ "$differ" = 0 ] || fail "the box is hidden behind the full-screen window ($differ pixels differ)"
xdotool windowfocus --sync "$box" key Return
sleep 0.5
[ "$(client_geometry "$main")" = "0 0 $screen_w $screen_h" ] || fail "the box took the window out of full screen"

echo "-- Esc stays, F11 gives the window back"
xdotool windowfocus --sync "$main" key Escape
sleep 0.3
[ "$(client_geometry "$main")" = "0 0 $screen_w $screen_h" ] || fail "Esc left full screen"
xdotool windowfocus --sync "$main" key F11
now=$(wait_geometry "$windowed") || fail "F11 gave back $now, not $windowed"
zoom_num=1 zoom_den=1 zoom_x=0 zoom_y=0
keep_shot windowed-again
play_and_score || fail "no balloon could be scored in the window given back"

echo "-- --fullscreen starts full screen"
x11_restart
x11_start 24 1366x768
wm_start
game_start --fullscreen
main=$(main_window) || fail "no main window"
wait_geometry "0 0 1366 768" >/dev/null || fail "--fullscreen opened at $(client_geometry "$main")"
sleep 0.5
keep_shot started-full-screen
full_screen_zoom 1366 768
play_and_score || fail "no balloon could be scored after --fullscreen"
[ ! -s "$x11_tmp/stderr" ] || fail "the game printed: $(cat "$x11_tmp/stderr")"
echo "full screen: all checks passed"
