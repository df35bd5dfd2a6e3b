# Shared by the scripts that run the built game on a real X server (Xvfb): sourced, not run.
# Each script gets its own server on a free display number, and everything it started is
# ended when it exits.

# For a sanitizer build: D-Bus, the toolkit and fontconfig keep allocations to the end (one
# of D-Bus's is never freed); leaks are checked elsewhere, with the toolkit's excluded.
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1}

x11_pids=()
x11_tmp=$(mktemp -d)

x11_cleanup() {
  local pid
  for pid in "${x11_pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${x11_pids[@]}"; do wait "$pid" 2>/dev/null || true; done
  rm -rf "$x11_tmp"
}
trap x11_cleanup EXIT

# Ends this server and the game on it, ready for the next case on a fresh server.
x11_restart() {
  x11_cleanup
  x11_pids=()
  x11_tmp=$(mktemp -d)
}

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# Starts Xvfb with one screen of the given depth (and size, 1024x768 unless given) and points
# DISPLAY at it.
x11_start() {
  local depth=$1 size=${2:-1024x768} fifo="$x11_tmp/displayfd" number
  mkfifo "$fifo"
  Xvfb -displayfd 3 -screen 0 "${size}x$depth" -nolisten tcp 3>"$fifo" 2>"$x11_tmp/xvfb.log" &
  x11_pids+=($!)
  read -r -t 20 number <"$fifo" || fail "Xvfb did not start: $(cat "$x11_tmp/xvfb.log")"
  rm -f "$fifo"
  export DISPLAY=":$number"
}

# Runs the game in the background with its standard error in $x11_tmp/stderr; sets game_pid.
game_start() {
  "$game" "$@" 2>"$x11_tmp/stderr" &
  game_pid=$!
  x11_pids+=("$game_pid")
}

game_alive() { kill -0 "$game_pid" 2>/dev/null && ! grep -q '^State:.*zombie' "/proc/$game_pid/status"; }

# Waits up to $1 seconds for the game to end; sets game_status to its exit status, or
# "running". (Not in a subshell: only this shell can collect the status.)
game_wait_exit() {
  local i
  game_status=running
  for ((i = 0; i < $1 * 10; i++)); do
    if ! game_alive; then
      game_status=0
      wait "$game_pid" || game_status=$?
      return
    fi
    sleep 0.1
  done
}

# The game's visible top-level windows with the given title (waits up to 10 s for one).
game_windows() {
  local i ids
  for ((i = 0; i < 100; i++)); do
    ids=$(xdotool search --all --onlyvisible --pid "$game_pid" --name "^$1\$" 2>/dev/null || true)
    [ -n "$ids" ] && {
      echo "$ids"
      return 0
    }
    game_alive || return 1
    sleep 0.1
  done
  return 1
}

# The main window's id, once mapped.
main_window() { game_windows Quilbora | head -1; }

is_viewable() { xwininfo -id "$1" 2>/dev/null | grep -q 'Map State: IsViewable'; }

# How many pixels of client rectangle W x H + X + Y of window $1 are near colour $2.
pixels_near() {
  local id=$1 geometry=$2 colour=$3
  import -window "$id" "$x11_tmp/shot.png" 2>/dev/null || return 1
  convert "$x11_tmp/shot.png" -crop "$geometry" +repage -fuzz 12% -fill black +opaque "$colour" \
    -fill white -opaque "$colour" -format '%[fx:round(mean*w*h)]' info:
}

# --- Playing one balloon, read from the screen --------------------------------------------

# Where the layout's pixels are in the main window: as laid out, unless full_screen_zoom has
# set the zoom of a full-screen window (the factor zoom_num / zoom_den, the layout's corner
# at zoom_x, zoom_y).
zoom_num=1 zoom_den=1 zoom_x=0 zoom_y=0
zx() { echo $((zoom_x + $1 * zoom_num / zoom_den)); }
zy() { echo $((zoom_y + $1 * zoom_num / zoom_den)); }
zl() { echo $(($1 * zoom_num / zoom_den)); }
# The layout rectangle "width height left top" as a crop of the window.
zcrop() { echo "$(zl "$1")x$(zl "$2")+$(zx "$3")+$(zy "$4")"; }

# The zoom of the 648 x 497 layout filling a screen of $1 x $2, centred.
full_screen_zoom() {
  local w=$1 h=$2
  if ((w * 497 <= h * 648)); then zoom_num=$w zoom_den=648; else zoom_num=$h zoom_den=497; fi
  zoom_x=$(((w - 648 * zoom_num / zoom_den) / 2)) zoom_y=$(((h - 497 * zoom_num / zoom_den) / 2))
}

# Where each balloon comes out (client pixels: left top width height) and its own colour.
balloon_homes=(
  "56 16 49 65 red" "240 88 49 65 red" "400 168 49 65 red"
  "288 8 41 57 yellow" "384 72 41 57 yellow" "128 136 41 57 yellow"
  "168 32 41 65 lightblue" "488 96 41 65 lightblue" "216 160 41 65 lightblue"
  "432 8 41 57 blue" "32 104 41 57 blue" "320 128 41 57 blue"
)
declare -A balloon_colour=([red]='#DC3346' [yellow]='#F5DF0C' [lightblue]='#78C4C6' [blue]='#5365A4')
# Each basket's left and top; all are 97 x 89.
declare -A basket_at=([lightblue]="24 376" [red]="160 376" [yellow]="296 376" [blue]="432 376")
score_colour='#308CC6'  # the score bar's fill

# Counts pixels near a colour in a client rectangle of the last screenshot.
count_near() {
  convert "$x11_tmp/shot.png" -crop "$1" +repage -fuzz 12% -fill black +opaque "$2" \
    -fill white -opaque "$2" -format '%[fx:round(mean*w*h)]' info:
}

shoot() { import -window "$1" "$x11_tmp/shot.png" 2>/dev/null; }

# The score bar's filled height in pixels (it fills from the bottom of client x 560..583,
# y 16..433), from the last screenshot.
score_height() { count_near "1x$(zl 415)+$(zx 571)+$(zy 17)" "$score_colour"; }

# The first balloon waiting at its home in the last screenshot: "left top width height colour".
waiting_balloon() {
  local home l t w h c
  for home in "${balloon_homes[@]}"; do
    read -r l t w h c <<<"$home"
    if [ "$(count_near "$(zcrop "$w" "$h" "$l" "$t")" "${balloon_colour[$c]}")" -gt \
      $((200 * zoom_num / zoom_den * zoom_num / zoom_den)) ]; then
      echo "$home"
      return 0
    fi
  done
  return 1
}

# Visible windows of the game other than the main one (message boxes, the winner dialog).
boxes() {
  local id
  for id in $(xdotool search --all --onlyvisible --pid "$game_pid" --name . 2>/dev/null); do
    [ "$id" = "$main" ] || echo "$id"
  done
}

# Answers every box that is up with Enter, as a player would.
answer_boxes() {
  local id
  for id in $(boxes); do
    xdotool windowfocus "$id" key Return 2>/dev/null || true
  done
}

# Starts a round if none is running (answering any box first) and drags a balloon into its
# basket; succeeds once the score bar rose. Uses $main.
play_and_score() {
  local attempt i balloon l t w h c bl bt before after dx dy x y
  for ((attempt = 0; attempt < 8; attempt++)); do
    answer_boxes
    sleep 0.3
    xdotool mousemove --window "$main" "$(zx 596)" "$(zy 460)" click 1
    balloon=
    for ((i = 0; i < 40; i++)); do
      sleep 0.25
      shoot "$main" || return 1
      balloon=$(waiting_balloon) && break
    done
    [ -n "$balloon" ] || continue
    read -r l t w h c <<<"$balloon"
    read -r bl bt <<<"${basket_at[$c]}"
    before=$(score_height)
    # Judged 50 pixels right of and below the balloon's corner: aim that at the basket's middle.
    dx=$((bl + 48 - 50 - l)) dy=$((bt + 44 - 50 - t))
    x=$((l + w / 2)) y=$((t + h / 2))
    xdotool mousemove --window "$main" "$(zx "$x")" "$(zy "$y")" mousedown 1
    for i in 1 2 3 4 5 6 7 8; do
      xdotool mousemove --window "$main" "$(zx $((x + dx * i / 8)))" "$(zy $((y + dy * i / 8)))"
    done
    xdotool mouseup 1
    sleep 0.1
    shoot "$main" || return 1
    after=$(score_height)
    if [ "$after" -gt "$before" ]; then
      echo "   scored: the bar rose from $before to $after pixels"
      return 0
    fi
    echo "   no score this time (bar $before -> $after, balloon $c at $l,$t); again"
  done
  return 1
}
