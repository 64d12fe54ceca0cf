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
xdotool click 1
sleep 0.3
xdotool key --delay 20 ctrl+a BackSpace
xdotool type --delay 40 "ABCDEFGHIJKLMNOPQRST"
sleep 0.5
last="$(grep -E '^rename-text ' "$log" | tail -n 1 | cut -d' ' -f2-)"
[ "$last" = "ABCDEFGHIJKLMNOP" ] || fail "typing 20 characters left \"$last\" in the rename editor"
