# The wheel, the dial and the rename panel: what their owners read while the pointer and
# the keyboard work them.
read -r wx wy <<<"$(control_centre wheel-pitch)"
xdotool mousemove "$wx" "$wy"
sleep 0.2
xdotool mousedown 1
for step in 5 10 15 20 25 30; do
    xdotool mousemove "$wx" "$(( wy - step ))"
    sleep 0.05
done
wait_log '^wheel 94$' || fail "a 30-pixel upward drag on the wheel did not read 94"
grep -q '^wheel 64$' "$log" && fail "the wheel sprang back before its release"
xdotool mouseup 1
wait_log '^wheel 64$' || fail "the released wheel did not spring back to 64"

read -r kx ky <<<"$(probe knob-centre)"
xdotool mousemove "$kx" "$ky"
sleep 0.2
xdotool mousedown 1
for step in 10 20 30 40; do
    xdotool mousemove "$(( kx - step ))" "$ky"
    sleep 0.05
done
xdotool mouseup 1
wait_log '^knob 8$' || fail "a drag left of the dial's centre did not read 8"

read -r ex ey <<<"$(probe rename-editor)"
xdotool mousemove "$ex" "$ey"
sleep 0.2
# The editor takes the keys once the click has given it the focus: its text, "Grand", is
# cleared then (keys that came before are clicked and sent again).
cleared=""
for _ in 1 2 3 4 5; do
    xdotool click 1
    xdotool key --delay 20 ctrl+a BackSpace
    for _ in $(seq 20); do grep -q '^rename-text $' "$log" && { cleared=1; break 2; }; sleep 0.1; done
done
[ -n "$cleared" ] || fail "the rename editor never took ctrl+a and BackSpace"
xdotool type --delay 40 "ABCDEFGHIJKLMNOPQRST"
wait_log '^rename-text ABCDEFGHIJKLMNOP$' || fail "typing 20 characters never showed the first 16 in the rename editor"
last="$(grep -E '^rename-text ' "$log" | tail -n 1 | cut -d' ' -f2-)"
[ "$last" = "ABCDEFGHIJKLMNOP" ] || fail "typing 20 characters left \"$last\" in the rename editor"
