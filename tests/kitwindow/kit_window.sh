#!/usr/bin/env bash
# Shows the kit window test program on a virtual display, keeps a screenshot of it and
# runs every drive-*.sh beside this script against it. Controls of window N (N > 0) show in a
# run of their own and are driven by drive-wN-*.sh. A drive uses the helpers below:
#   control_centre NAME   -> "x y" on screen of the control's centre
#   probe NAME            -> "x y" on screen of a point the program printed as "probe NAME x y"
#   pixel X Y             -> "r g b" of the screenshot at (X, Y) on screen
#   wait_log PATTERN      -> waits up to 3 s for a log line matching PATTERN (grep -E)
#   log_line PATTERN      -> the number of the first log line matching PATTERN, or 0
#   fail MESSAGE          -> ends the test
set -euo pipefail
program="$1"
artefacts="$2"
here="$(cd "$(dirname "$0")" && pwd)"
mkdir -p "$artefacts"
work="$(mktemp -d)"
trap 'kill "${app_pid:-}" 2>/dev/null || true; kill "${xvfb_pid:-}" 2>/dev/null || true; rm -rf "$work"' EXIT

. "$here/../support/x11.sh"
vx9_start_xvfb "$work/xvfb.log"

export VX9LT_APPDATA="$work/appdata"
mkdir -p "$VX9LT_APPDATA"
log="$work/kit.log"

fail() { echo "kit window test: $*"; echo "--- log"; cat "$log"; echo "--- errors"; tail -n 20 "$work/kit.err"; exit 1; }
# Waits up to 10 s: on a loaded machine a reply can take seconds, and waiting costs only
# when it fails.
wait_log() {
    for _ in $(seq 100); do grep -Eq "$1" "$log" && return 0; sleep 0.1; done
    return 1
}
# In the drives a pause of 0.2 s between a pointer move and the press lets the program see
# the move first: a loaded machine may otherwise take the press at the old place.
log_line() { grep -En "$1" "$log" | head -n 1 | cut -d: -f1 | grep . || echo 0; }

control_centre() {
    local line
    line="$(grep -E "^control $1 " "$log" | head -n 1)" || fail "no control $1"
    set -- $line
    echo "$(( win_x + $3 + $5 / 2 )) $(( win_y + $4 + $6 / 2 ))"
}
probe() {
    local line
    line="$(grep -E "^probe $1 " "$log" | head -n 1)" || fail "no probe $1"
    set -- $line
    echo "$(( win_x + $3 )) $(( win_y + $4 ))"
}
pixel() {
    convert "$shot" -format "%[fx:int(255*p{$(( $1 - win_x )),$(( $2 - win_y ))}.r)] %[fx:int(255*p{$(( $1 - win_x )),$(( $2 - win_y ))}.g)] %[fx:int(255*p{$(( $1 - win_x )),$(( $2 - win_y ))}.b)]" info:
}

# wait_painted <file>: pictures the window into the file until it holds more than 16 colours
# (the first paint may come late on a loaded machine), up to 10 s; sets win_x, win_y,
# WIDTH, HEIGHT and colours.
wait_painted() {
    for _ in $(seq 20); do
        eval "$(xdotool getwindowgeometry --shell "$window")"
        win_x=$X
        win_y=$Y
        import -window root -crop "${WIDTH}x${HEIGHT}+${win_x}+${win_y}" +repage "$1"
        colours="$(identify -format '%k' "$1")"
        [ "$colours" -gt 16 ] && return 0
        sleep 0.5
    done
}
# still_shot <file>: pictures the window into the file until two pictures in a row agree
# (what a click changed is painted), up to 5 s.
still_shot() {
    local last="" now
    for _ in $(seq 25); do
        import -window root -crop "${WIDTH}x${HEIGHT}+${win_x}+${win_y}" +repage "$1"
        now="$(identify -format '%#' "$1")"
        [ "$now" = "$last" ] && return 0
        last="$now"
        sleep 0.2
    done
}
# run_window N SCREENSHOT DRIVE...: shows window N, keeps its screenshot and runs the drives.
run_window() {
    local number="$1"
    shot="$2"
    shift 2
    : >"$log"
    "$program" 90 "$number" >"$log" 2>"$work/kit.err" &
    app_pid=$!
    wait_log '^ready$' || fail "window $number did not come up"
    window="$(vx9_find_window '^VX9 Kit Window$' 50)"
    [ -n "$window" ] || fail "no window named VX9 Kit Window"
    wait_painted "$shot"
    [ "$colours" -gt 16 ] || fail "window $number shows only $colours colours"
    # Until the program has seen the pointer move, a press may not reach it.
    for step in 0 1 2 3 4 5 6 7 8 9; do
        xdotool mousemove "$(( win_x + 40 + step * 8 ))" "$(( win_y + 300 ))"
        grep -q '^pointer-seen$' "$log" && break
        sleep 0.5
    done
    wait_log '^pointer-seen$' || fail "window $number never saw the pointer move"

    local drive
    for drive in "$@"; do
        echo "driving $(basename "$drive")"
        . "$drive"
    done

    # Without a window manager some atoms the framework asks for do not exist (BadAtom, code
    # 5); the program survives those. Losing the display or dying is a failure.
    grep -q '^x-connection-lost' "$log" && fail "the program lost its display"
    kill -0 "$app_pid" 2>/dev/null || fail "the program ended during the test"
    echo "X errors survived: $(grep -c '^x-error' "$log" || true)"
    kill -TERM "$app_pid"
    for _ in $(seq 50); do kill -0 "$app_pid" 2>/dev/null || break; sleep 0.1; done
    echo "window $number passed (screenshot $shot)"
}

shopt -s nullglob
first=()
for drive in "$here"/drive-*.sh; do
    case "$(basename "$drive")" in drive-w[0-9]*) ;; *) first+=("$drive") ;; esac
done
run_window 0 "$artefacts/kit-window.png" "${first[@]}"
for number in $(seq 1 9); do
    drives=("$here"/drive-w"$number"-*.sh)
    [ "${#drives[@]}" -gt 0 ] || continue
    run_window "$number" "$artefacts/kit-window-$number.png" "${drives[@]}"
done
echo "kit window test passed"
