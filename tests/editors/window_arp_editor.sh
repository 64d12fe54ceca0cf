#!/usr/bin/env bash
# Opens the arpeggiator editor from the program editor in the real window: the classic
# page, the step sequencer of no steps and its Number Steps turned and chosen in the value chooser,
# the preset list, a step-sequence preset picked from it, a lane step dragged with
# the mouse, CLOSE. What the simulated instrument recorded is checked against what the
# window shows (through the probe); screenshots go to the artefacts folder.
set -euo pipefail
. "$(dirname "$0")/../support/x11.sh"
. "$(dirname "$0")/../support/app_window.sh"
vx9_begin_window_test "$@"

record="$work/record.txt"
export VX9LT_SIM_RECORD="$record"
. "$(dirname "$0")/../support/ui_probe.sh"
# On a failure the record is kept beside the screenshots.
fail() { echo "$*"; cp "$record" "$artefacts/arp-editor-record.txt" 2>/dev/null || true; cp "$work/app.log" "$artefacts/arp-editor-app.log" 2>/dev/null || true; grep -v ALSA "$work/app.log" 2>/dev/null | tail -n 60; exit 1; }

# probe_has <id>: probes until such a control is shown (10 s).
probe_has() {
    for _ in $(seq 25); do take_probe; grep -q "^$1	" "$probe" && return 0; sleep 0.4; done
    cat "$probe"; fail "no $1 is shown"
}

start_in_program_mode 1 "$work/appdata"

echo "== the program editor, ARP"
click_hub 200 235
wait_record 'program 0 3' 1
click_hub 575 334
probe_has 'Out Gain'
# A change of playing mode makes the program deaf to the instrument for two seconds.
wait_listening
# The editor's origin: Out Gain stands at (320, 68) of it.
read -r ex ey <<<"$(probe_field 'Out Gain' 3 | awk '{ print $1 - 320, $2 - 68 }')"
mark_screen "$window"
xdotool mousemove $(( ex + 540 )) $(( ey + 24 )) click 1
probe_has 'arp Beats'
wait_for_line '^F0 07 46 03 00 02 00 00 00 06 00 00 F7$'
screenshot "$window" "$artefacts/arp-editor-classic.png"
[ "$(probe_field 'arp Mode' 5)" = "Classic" ] || fail "the page does not show the classic mode: $(probe_field 'arp Mode' 5)"
state_x="$(probe_field 'arp State' 3 | awk '{ print $1 }')"
# State stands at x 74 of the 950-pixel area centred in the editor.
read -r gw <<<"$(xdotool getwindowgeometry --shell "$window" | awk -F= '$1 == "WIDTH" { print $2 }')"
echo "State at $state_x, editor at $ex"
[ "$state_x" -gt $(( ex + 74 )) ] || [ "$gw" -le 1000 ] || fail "the boxes are not in the centred area"

echo "== Mode to Step Sequencer on the classic preset: no step, Number Steps turned and chosen"
read -r mx my <<<"$(centre_of 'arp Mode')"
xdotool mousemove "$mx" "$my" click 4
wait_for_line '^arp-byte 0 41 1$'
probe_until 'arp Number Steps' 1
grep -q '^Note lane 1	' "$probe" && fail "a step shows for a sequence of none"
screenshot "$window" "$artefacts/arp-editor-no-step.png"
read -r sx sy <<<"$(centre_of 'arp Number Steps')"
xdotool mousemove "$sx" "$sy" click 4
wait_for_line '^address 0 1 0 6 0 33 2$'
probe_has 'Note lane 2'
# A press opens the value chooser, where INC three times makes it 5.
choose_up 'arp Number Steps'
wait_for_line '^address 0 1 0 6 0 33 5$'
probe_has 'Note lane 5'
[ "$(probe_field 'arp Number Steps' 4)" = 5 ] || fail "Number Steps shows $(probe_field 'arp Number Steps' 4) after the chooser"
[ "$(grep '^arp-steps 0 ' "$record" | tail -n 1)" = "arp-steps 0 5" ] || fail "the instrument holds $(grep '^arp-steps 0 ' "$record" | tail -n 1)"
screenshot "$window" "$artefacts/arp-editor-five-steps.png"

echo "== the preset list"
read -r px py <<<"$(centre_of 'arp Preset box')"
xdotool mousemove "$px" "$py" click 1
for _ in $(seq 25); do take_probe; grep -q $'\tgrid\t' "$probe" && break; sleep 0.4; done
grep -q $'\tgrid\t' "$probe" || fail "the preset list did not open"
grid="$(awk -F '\t' '$2 == "grid" { print $3; exit }' "$probe")"
read -r gx gy gwid ghei <<<"$grid"
[ "$gwid $ghei" = "360 544" ] || fail "the preset list is $gwid x $ghei"
screenshot "$window" "$artefacts/arp-editor-presets.png"
# Scroll to the end (68 presets, 16 rows shown): preset 66 stands on screen row 13.
xdotool mousemove $(( gx + 150 )) $(( gy + 200 ))
for _ in $(seq 60); do xdotool click 5; done
wait_still "$window" || true
xdotool mousemove $(( gx + 150 )) $(( gy + 13 * 34 + 17 )) click 1
wait_for_line '^address 0 1 0 10 0 2 66$'
probe_until 'arp Number Steps' 20
# The request follows the pick.
awk '/^address 0 1 0 10 0 2 66$/ { seen = 1 } seen && /^F0 07 46 03 00 02 00 00 00 06 00 00 F7$/ { found = 1 } END { exit ! found }' "$record" \
    || fail "no part-6 request after the pick"
# A press beside the list closes it.
mark_screen "$window"
xdotool mousemove $(( gx - 100 )) $(( gy + 100 )) click 1
for _ in $(seq 25); do take_probe; grep -q $'\tgrid\t' "$probe" || break; sleep 0.4; done
! grep -q $'\tgrid\t' "$probe" || fail "the preset list did not close"
probe_has 'Note lane 20'
screenshot "$window" "$artefacts/arp-editor-steps.png"
[ "$(probe_field 'arp Preset box' 4)" = 66 ] || fail "the preset box does not show 66"

echo "== drag step 3's note up"
read -r nx ny <<<"$(centre_of 'Note lane 3')"
before="$(probe_field 'Note lane 3' 4)"
xdotool mousemove "$nx" "$ny" mousedown 1
for step in 4 8 12 16 20 24 28 32; do xdotool mousemove "$nx" $(( ny - step )); sleep 0.05; done
xdotool mouseup 1
wait_for_line '^address 0 1 0 6 2 34 '
wait_still "$window" || true
take_probe
v="$(probe_field 'Note lane 3' 4)"
[ "$v" != "$before" ] || fail "the note did not change from $before"
last="$(grep '^address ' "$record" | tail -n 1)"
[ "$last" = "address 0 1 0 6 2 34 $v" ] || fail "the last address line is \"$last\", the lane shows $v"
[ "$(probe_field 'Note lane 3' 5)" = "$v" ] || fail "the lane's text is $(probe_field 'Note lane 3' 5)"
screenshot "$window" "$artefacts/arp-editor-dragged.png"

echo "== CLOSE"
# CLOSE stands 67 and 46 pixels in from the editor's lower right corner; the list was centred in it.
w=$(( 2 * (gx - ex) + 360 )); h=$(( 2 * (gy - ey) + 544 ))
xdotool mousemove $(( ex + w - 67 + 30 )) $(( ey + h - 46 + 18 )) click 1
for _ in $(seq 25); do take_probe; grep -q '^arp State' "$probe" || break; sleep 0.4; done
! grep -q '^arp State' "$probe" || fail "CLOSE did not close the arpeggiator editor"
grep -q '^Out Gain' "$probe" || fail "the program editor is not back"
screenshot "$window" "$artefacts/arp-editor-closed.png"
kill -TERM "$app_pid"
wait_exit
echo "arpeggiator editor window test passed"
