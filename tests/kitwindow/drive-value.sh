# The live value box: a 20-pixel upward drag raises it by 10 and the simulated instrument
# then holds its value; a double-click opens the value chooser, and a click on a row sets
# that row's value at the instrument. The chooser is closed again for the drives after this.
read -r vx vy <<<"$(probe value-box)"
xdotool mousemove "$vx" "$vy"
sleep 0.2
xdotool mousedown 1
for step in 4 8 12 16 20; do
    xdotool mousemove "$vx" "$(( vy - step ))"
    sleep 0.05
done
xdotool mouseup 1
wait_log '^box-value 74$' || fail "a 20-pixel upward drag did not raise the box from 64 to 74"
wait_log '^sim-value 74$' || fail "the simulated instrument does not hold the box's value 74"
grep -Eq '^box-value 7[5-9]$' "$log" && fail "the drag went past 74"

xdotool mousemove "$vx" "$vy"
# Apart from the drag's release, so that the double-click is not taken as a third click.
sleep 0.3
xdotool click --repeat 2 --delay 60 1
wait_log '^chooser-open$' || fail "a double-click on the box did not open the value chooser"
eval "$(xdotool getwindowgeometry --shell "$window")"
chooser_shot="$artefacts/kit-window-chooser.png"
still_shot "$chooser_shot"

read -r row_value row_x row_y <<<"$(grep -E '^chooser-row ' "$log" | head -n 1 | cut -d' ' -f2-)"
[ -n "${row_y:-}" ] || fail "the chooser named no row"
xdotool mousemove "$(( win_x + row_x ))" "$(( win_y + row_y ))"
sleep 0.2
xdotool click 1
wait_log "^sim-value ${row_value}\$" || fail "a click on the row of $row_value did not set it at the instrument"
wait_log "^box-value ${row_value}\$" || fail "the picked value $row_value did not reach the box"

# A click left of the panel closes the chooser.
xdotool mousemove "$(( win_x + 300 ))" "$(( win_y + 700 ))"
sleep 0.2
xdotool click 1
wait_log '^chooser-hidden$' || fail "a click left of the chooser's panel did not close it"
echo "value box drag, chooser and pick passed (screenshot $chooser_shot)"
