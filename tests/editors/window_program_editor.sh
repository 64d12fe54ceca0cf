#!/usr/bin/env bash
# Opens the program editor from the program browser in the real window, edits a Common
# box, an FX box and a layer box with the mouse and checks what the simulated instrument
# recorded against what the window shows (through the probe); then the organ-mode editor's
# drawbars, dragged and moved by the instrument. Screenshots go to the artefacts folder.
set -euo pipefail
. "$(dirname "$0")/../support/x11.sh"
. "$(dirname "$0")/../support/app_window.sh"
vx9_begin_window_test "$@"

record="$work/record.txt"
export VX9LT_SIM_RECORD="$record"
. "$(dirname "$0")/../support/ui_probe.sh"

start_in_program_mode 1 "$work/appdata"

echo "== a normal program, EDIT"
edit_program_3 'Out Gain'
screenshot "$window" "$artefacts/program-editor.png"

gain_top="$(top_of 'Out Gain')"
send_top="$(top_of 'AUX 1 Send')"
[ $(( send_top - gain_top )) = 116 ] || fail "the FX panel is not 116 pixels below the Common panel ($gain_top, $send_top)"
levels="$(awk -F '\t' '$1 == "Level" { split($3, b, " "); print b[2] }' "$probe")"
rows="$(echo "$levels" | grep -c . || true)"
[ "$rows" -ge 1 ] || fail "no layer rows"
first="$(echo "$levels" | head -n 1)"
[ $(( first - gain_top )) = 238 ] || fail "the first layer row is not at y 290 of the editor"
echo "$levels" | awk -v f="$first" '{ if ($1 != f + 50 * (NR - 1)) bad = 1 } END { exit bad }' || fail "layer rows are not 50 pixels apart: $levels"
echo "$rows layer rows"

echo "== drag Out Gain up"
drag_up 'Out Gain'
wait_for_line '^address 0 1 0 1 0 20 '
wait_still "$window" || true
take_probe
v="$(probe_field 'Out Gain' 4)"
[ "$(probe_field 'Out Gain' 5)" = "$v dB" ] || fail "Out Gain shows \"$(probe_field 'Out Gain' 5)\" for $v"
last="$(grep '^address ' "$record" | tail -n 1)"
[ "$last" = "address 0 1 0 1 0 20 $v" ] || fail "the last address line is \"$last\", the box shows $v"
# The seven controllers of that burst stand right before its address line.
burst="$(grep -B 7 -x "$last" "$record" | tail -n 8 | head -n 7 | awk '{ print $1, $2 }' | tr '\n' ' ')"
[ "$burst" = "B0 6E B0 6F B0 70 B0 71 B0 72 B0 76 B0 77 " ] || fail "the burst before the address line is \"$burst\""
grep -qx "program-byte 0 80 $(( v & 255 ))" "$record" || fail "the instrument did not keep byte 80"

echo "== click AUX 1 Type"
before="$(probe_field 'AUX 1 Type' 4)"
read -r tx ty <<<"$(centre_of 'AUX 1 Type')"
xdotool mousemove "$tx" "$ty" click 1
probe_until 'AUX 1 Type' $(( 1 - before ))
wait_for_line '^address 0 1 0 5 0 0 '
sent="$(grep '^address 0 1 0 5 0 0 ' "$record" | tail -n 1 | awk '{ print $8 }')"
[ $(( (sent >> 1) & 1 )) = $(( 1 - before )) ] || fail "the flags byte $sent does not hold the type shown"
grep -qx "program-byte 0 108 $sent" "$record" || fail "the instrument did not keep byte 108"

echo "== the wheel over a layer's level"
level="$(probe_field 'Level' 4)"
read -r lx ly <<<"$(centre_of 'Level')"
xdotool mousemove "$lx" "$ly" click 5
probe_until 'Level' $(( level - 1 ))
wait_for_line "^address 0 2 0 11 0 1 $(( level - 1 ))\$"
grep -qx "layer-byte 0 0 208 $(( (level - 1) & 255 ))" "$record" || fail "the instrument did not keep the layer's level"
screenshot "$window" "$artefacts/program-editor-edited.png"

# A press on the chain box already asks for the chooser (the in-process tests take the
# double-click); the second click of a double-click would land on the selector's list.
echo "== click Insert FX, pick a chain"
read -r ix iy <<<"$(centre_of 'Insert FX')"
read -r ex ey <<<"$(probe_field 'Out Gain' 3 | awk '{ print $1 - 320, $2 - 68 }')"
mark_screen "$window"
xdotool mousemove "$ix" "$iy" click 1
for _ in $(seq 30); do take_probe; grep -q '^Insert FX' "$probe" || break; sleep 0.2; done
screenshot "$window" "$artefacts/program-editor-fx-selector.png"
! grep -q '^Insert FX' "$probe" || { cat "$probe"; fail "the FX chain selector did not open over the editor"; }
grid="$(awk -F '\t' '$2 == "grid" { print $3; exit }' "$probe")"
[ -n "$grid" ] || { cat "$probe"; fail "the FX chain selector shows no list"; }
read -r rx ry <<<"$(echo "$grid" | awk '{ print $1 + 120, $2 + 17 + 34 }')"
mark_screen "$window"
xdotool mousemove "$rx" "$ry" click 1
wait_changed "$window"
xdotool mousemove "$rx" "$ry" click --repeat 2 --delay 80 1
for _ in $(seq 30); do take_probe; grep -q '^Insert FX' "$probe" && break; sleep 0.2; done
grep -q '^Insert FX' "$probe" || fail "the pick did not return to the editor"
chain="$(probe_field 'Insert FX' 4)"
wait_for_line "^address 0 1 0 5 0 1 $chain\$|^controller 0 "
echo "Insert FX now $chain: $(probe_field 'Insert FX' 5)"
[ -n "$(probe_field 'Insert FX' 5)" ] || fail "the Insert FX box shows no chain name"

echo "== an organ-mode program, EDIT"
eval "$(xdotool getwindowgeometry --shell "$window")"
# Closing the editor asks for channel 1's edit buffer; the simulator answers with what it
# holds, so the program change must come after the request, not be undone by its answer.
buffer_request='^F0 07 46 03 00 02 00 00 00 00 00 00 F7$'
requests="$(grep -cE "$buffer_request" "$record" || true)"
# The editor's CLOSE (60 x 36, 67 and 46 pixels in from the page's lower right corner).
xdotool mousemove $(( ex + WIDTH - 8 - 32 - 67 + 30 )) $(( ey + HEIGHT - 8 - 64 - 46 + 18 )) click 1
for _ in $(seq 30); do take_probe; grep -q '^Out Gain' "$probe" || break; sleep 0.2; done
! grep -q '^Out Gain' "$probe" || fail "CLOSE did not close the editor"
for _ in $(seq 100); do [ "$(grep -cE "$buffer_request" "$record" || true)" -gt "$requests" ] && break; sleep 0.1; done
program_change_from_instrument 75
click_hub 575 334
for _ in $(seq 30); do take_probe; grep -q "^16'" "$probe" && break; sleep 0.2; done
grep -q "^16'" "$probe" || { cat "$probe"; fail "the organ editor did not open"; }
screenshot "$window" "$artefacts/organ-editor.png"
[ "$(probe_field "8'" 4)" = 127 ] || fail "the 8' drawbar does not show the program's registration"
read -r dx dy <<<"$(centre_of "4'")"
xdotool mousemove "$dx" "$dy" mousedown 1
for step in 10 20 30 40; do xdotool mousemove "$dx" $(( dy + step )); sleep 0.05; done
xdotool mouseup 1
wait_for_line '^controller 0 23 '
take_probe
[ "$(grep '^controller 0 23 ' "$record" | tail -n 1 | awk '{ print $4 }')" = "$(probe_field "4'" 4)" ] || fail "the 4' drawbar's value was not sent"
lowered="$(probe_field "4'" 4)"
# Moved up from the same place, it asks for more: the value rises as the handle moves up.
sent="$(grep -c '^controller 0 23 ' "$record")"
xdotool mousemove "$dx" "$dy" mousedown 1
for step in 10 20 30 40; do xdotool mousemove "$dx" $(( dy - step )); sleep 0.05; done
xdotool mouseup 1
for _ in $(seq 50); do [ "$(grep -c '^controller 0 23 ' "$record")" -gt "$sent" ] && break; sleep 0.1; done
# The drag's last value has gone out once the drawbar shows what was sent last.
last_sent() { grep '^controller 0 23 ' "$record" | tail -n 1 | awk '{ print $4 }'; }
for _ in $(seq 40); do take_probe; [ "$(last_sent)" = "$(probe_field "4'" 4)" ] && break; sleep 0.25; done
raised="$(probe_field "4'" 4)"
echo "the 4' drawbar: $lowered moved down, $raised moved up"
[ "$raised" -gt "$lowered" ] || fail "moved up, the 4' drawbar went from $lowered to $raised"
[ "$(grep '^controller 0 23 ' "$record" | tail -n 1 | awk '{ print $4 }')" = "$raised" ] || fail "the raised 4' drawbar's value was not sent"
screenshot "$window" "$artefacts/organ-editor-raised.png"
echo "cc 0 24 100" >>"$commands"
probe_until "2 2/3'" 100
screenshot "$window" "$artefacts/organ-editor-moved.png"
kill -TERM "$app_pid"
wait_exit
echo "program editor window test passed"
