# Helpers for the checks that run under a window manager (openbox); sourced after lib.sh.

# The client window's place on the screen and its size: "x y width height".
client_geometry() {
  xwininfo -id "$1" | awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF}
    /^  Width/ {w=$NF} /^  Height/ {h=$NF} END {print x, y, w, h}'
}

# Waits up to 5 s for the main window's client geometry to become $1.
wait_geometry() {
  local i now
  for ((i = 0; i < 50; i++)); do
    now=$(client_geometry "$main")
    [ "$now" = "$1" ] && return 0
    sleep 0.1
  done
  echo "$now"
  return 1
}

# Keeps a screenshot of the whole screen as $GOMBLO_SHOTS/$1.png, when GOMBLO_SHOTS is set.
keep_shot() {
  [ -n "${GOMBLO_SHOTS:-}" ] || return 0
  mkdir -p "$GOMBLO_SHOTS"
  import -window root "$GOMBLO_SHOTS/$1.png"
}

wm_start() {
  openbox --sm-disable >"$x11_tmp/openbox.log" 2>&1 &
  x11_pids+=($!)
  local i
  for ((i = 0; i < 100; i++)); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
    sleep 0.1
  done
  fail "openbox did not start: $(cat "$x11_tmp/openbox.log")"
}
