# The program grid and the display: a click on the third row chooses its program, a
# double-click there reaches the grid's listener, the wheel scrolls the list, and a
# click on the display's number area reports 501 and then 506.
read -r gx gy <<<"$(probe grid-row3)"
expected="$(grep -E '^expect grid-row3 ' "$log" | head -n 1 | cut -d' ' -f3)"
[ -n "$expected" ] || fail "the grid named no program for its third row"
xdotool mousemove "$gx" "$gy"
sleep 0.2
xdotool click 1
wait_log "^grid event 7 $expected\$" || fail "a click on the third row did not post kind 7 with program $expected"

# Apart from the click before, so that the double-click is not taken as a third click.
sleep 0.6
xdotool click --repeat 2 --delay 80 1
wait_log "^grid listener 15 $expected\$" || fail "a double-click did not call the grid's listener with 15 and $expected"

xdotool click 5
wait_log '^grid top 1$' || fail "a wheel turn did not scroll the list"

read -r lx ly <<<"$(probe lcd-number)"
xdotool mousemove "$lx" "$ly"
sleep 0.2
xdotool click 1
wait_log '^lcd code 506$' || fail "the display reported no release"
down="$(log_line '^lcd code 501$')"
up="$(log_line '^lcd code 506$')"
[ "$down" -gt 0 ] || fail "a click on the display's number area did not report 501"
[ "$down" -lt "$up" ] || fail "the display reported 506 before 501"
