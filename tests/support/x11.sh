# Shared by the scripts that test real windows; sourced, not run.

# Starts Xvfb on a free-looking display, exports DISPLAY and sets xvfb_pid; logs to $1.
vx9_start_xvfb() {
    local display=":$(( 100 + RANDOM % 800 ))"
    Xvfb "$display" -screen 0 1920x1200x24 -nolisten tcp >"$1" 2>&1 &
    xvfb_pid=$!
    export DISPLAY="$display"
    for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
}

# Prints the id of the first window whose name matches the pattern $1, waiting up to $2
# tenths of a second; prints nothing when none appears.
vx9_find_window() {
    local window=""
    for _ in $(seq "$2"); do
        window="$(xdotool search --name "$1" 2>/dev/null | head -n 1 || true)"
        [ -n "$window" ] && break
        sleep 0.1
    done
    echo "$window"
}
