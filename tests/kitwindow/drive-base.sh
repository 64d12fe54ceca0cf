# The push buttons: a press reaches the listener while the button is still held, and the
# toggled button shows its blue border on screen.
read -r bx by <<<"$(control_centre button-info)"
xdotool mousemove "$bx" "$by"
sleep 0.2
xdotool mousedown 1
wait_log '^pressed button-info 78$' || fail "mouse-down on INFO did not reach its listener"
grep -q '^released button-info$' "$log" && fail "INFO was released before its mouse-up"
xdotool mouseup 1
wait_log '^released button-info$' || fail "INFO saw no mouse-up"
[ "$(log_line '^pressed button-info')" -lt "$(log_line '^released button-info')" ] || fail "INFO fired after its release"

read -r px py <<<"$(probe button-arp-border)"
read -r r g b <<<"$(pixel "$px" "$py")"
echo "toggled border at $px,$py is $r $g $b"
[ "$b" -gt 180 ] && [ "$r" -lt 60 ] && [ "$g" -lt 140 ] || fail "the toggled ARP button shows no blue border ($r $g $b)"
