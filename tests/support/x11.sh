# Shared by the scripts that test real windows; sourced, not run.

# Starts Xvfb on a free display, exports DISPLAY and sets xvfb_pid; logs to $1. Xvfb names
# its display on descriptor 3 only once it serves it, so a number another test took first
# ends this server instead, and the next number is tried: two tests meeting on one display
# would each drive the other's window. Displays from 100 up leave :0 to the unit tests,
# which look there and must find nothing. The screen is 1920 x 1200 unless xvfb_screen names
# another (WIDTHxHEIGHT).
vx9_start_xvfb() {
    local display_file="$1.display"
    for _ in $(seq 20); do
        local display=$(( 100 + RANDOM % 800 ))
        rm -f "$display_file"
        Xvfb ":$display" -displayfd 3 -screen 0 "${xvfb_screen:-1920x1200}x24" -nolisten tcp 3>"$display_file" >"$1" 2>&1 &
        xvfb_pid=$!
        for _ in $(seq 100); do
            [ -s "$display_file" ] && break
            kill -0 "$xvfb_pid" 2>/dev/null || break
            sleep 0.1
        done
        if [ -s "$display_file" ]; then
            export DISPLAY=":$display"
            return 0
        fi
        kill "$xvfb_pid" 2>/dev/null || true
        wait "$xvfb_pid" 2>/dev/null || true
    done
    echo "Xvfb did not start:"
    cat "$1"
    exit 1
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
