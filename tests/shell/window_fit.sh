#!/usr/bin/env bash
# On a screen smaller than the hub (1280 x 720, as 1920 x 1080 at 150 % is in logical
# pixels) the window starts inside it, at its top-left, and tells the window system a
# minimum no larger than the screen; the minimum stays told after the window moves (the
# framework's own move replaces the window's size hints).
set -euo pipefail
. "$(dirname "$0")/../support/x11.sh"
. "$(dirname "$0")/../support/app_window.sh"
xvfb_screen=1280x720
vx9_begin_window_test "$@"

record="$work/record.txt"
export VX9LT_SIM_RECORD="$record"
start_app "$work/appdata"
find_window 'Orvanne VX9 LT'
wait_hub_size 1024 720
[ "$X,$Y" = "0,0" ] || fail "the window starts at $X,$Y, expected 0,0"

# check_minimum <when>: the window's size hints name the minimum 1024 x 720, within 5 s
# (the program tells it again just after the framework replaced it).
check_minimum() {
    local hints=""
    for _ in $(seq 50); do
        hints="$(xprop -id "$window" WM_NORMAL_HINTS)"
        grep -q 'program specified minimum size: 1024 by 720$' <<<"$hints" && return 0
        sleep 0.1
    done
    fail "$1 the window's size hints name no minimum of 1024 x 720: $hints"
}
# Once the splash has closed: the paints of the start are over.
wait_record 'playing-mode 1' 1
check_minimum "at start"
screenshot "$window" "$artefacts/window-fit-1280x720.png"

drag_bar 740 10 10 6
[ "$X" != 0 ] || fail "the window did not move"
check_minimum "after a move"

kill -TERM "$app_pid"
wait_exit
