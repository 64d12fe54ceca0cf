#!/usr/bin/env bash
# Opens the program page from the program browser's PARAMETERS in the real window, drags
# its Level fader and checks what the simulated instrument recorded against what the
# window shows (through the probe); the instrument moves a controller knob and changes to
# an organ-mode program, whose page follows; a switch there is clicked; a click on the
# display shows the browser again. Screenshots go to the artefacts folder.
set -euo pipefail
. "$(dirname "$0")/../support/x11.sh"
. "$(dirname "$0")/../support/app_window.sh"
vx9_begin_window_test "$@"
record="$work/record.txt"
export VX9LT_SIM_RECORD="$record"
. "$(dirname "$0")/../support/ui_probe.sh"


start_in_program_mode 1 "$work/appdata"
eval "$(xdotool getwindowgeometry --shell "$window")"
# The page stands in the hub's page area below the mixer's channel row.
read -r page_x page_y <<<"$(screen_of 16 126)"

echo "== a normal program with controllers, PARAMETERS"
click_hub 200 201
wait_record 'program 0 2' 1
click_hub 786 334
probe_until_shown 'Level'
screenshot "$window" "$artefacts/program-page.png"
[ "$(probe_field 'Level' 3)" = "$(( page_x + 320 )) $(( page_y + 10 )) 50 180" ] || fail "Level stands at $(probe_field 'Level' 3)"
[ "$(probe_field 'Pan' 3)" = "$(( page_x + 390 )) $(( page_y + 115 )) 60 80" ] || fail "Pan stands at $(probe_field 'Pan' 3)"
knob="$(awk -F '\t' '$1 ~ /^CC[0-9]+$/ { print $1; exit }' "$probe")"
[ -n "$knob" ] || { cat "$probe"; fail "the program shows no controller knob"; }
[ "$(probe_field "$knob" 3 | awk '{ print $1, $2 }')" = "$(( page_x + 20 )) $(( page_y + 230 ))" ] \
    || fail "the first controller control stands at $(probe_field "$knob" 3)"
echo "first controller control $knob ($(probe_field "$knob" 2))"

echo "== drag Level up"
drag_up 'Level'
wait_for_line '^address 0 1 0 1 0 20 '
wait_still "$window" || true
take_probe
v="$(probe_field 'Level' 4)"
last="$(grep '^address ' "$record" | tail -n 1)"
[ "$last" = "address 0 1 0 1 0 20 $v" ] || fail "the last address line is \"$last\", the fader shows $v"
[ "$(probe_field 'Level' 5)" = "$v dB" ] || fail "Level shows \"$(probe_field 'Level' 5)\" for $v"

echo "== the instrument moves $knob"
controller="${knob#CC}"
echo "cc 0 $controller 100" >>"$commands"
probe_until "$knob" 100
screenshot "$window" "$artefacts/program-page-moved.png"

echo "== the instrument changes to an organ-mode program"
echo "pc 0 75" >>"$commands"
probe_until_shown "16'"
screenshot "$window" "$artefacts/program-page-organ.png"
footages=("16'" "5 1/3'" "8'" "4'" "2 2/3'" "2'" "1 3/5'" "1 1/3'" "1'")
for k in 0 1 2 3 4 5 6 7 8; do
    id="${footages[$k]}"
    [ "$(probe_field "$id" 3)" = "$(( page_x + 360 + 66 * k )) $(( page_y + 212 )) 35 178" ] || fail "drawbar $id stands at $(probe_field "$id" 3)"
done
[ "$(probe_field 'CC80' 3)" = "$(( page_x + 350 )) $(( page_y + 130 )) 52 34" ] || fail "the Brake switch stands at $(probe_field 'CC80' 3)"
read -r bx by <<<"$(centre_of 'CC80')"
xdotool mousemove "$bx" "$by" click 1
wait_for_line '^controller 0 80 '
probe_until 'CC80' "$(grep '^controller 0 80 ' "$record" | tail -n 1 | awk '{ print $4 }')"
screenshot "$window" "$artefacts/program-page-organ-switch.png"

echo "== click the display"
xdotool mousemove $(( page_x + 10 + 140 )) $(( page_y + 10 + 75 )) click 1
for _ in $(seq 30); do take_probe; [ -z "$(probe_field 'Level' 3)" ] && break; sleep 0.2; done
[ -z "$(probe_field 'Level' 3)" ] || fail "the page still shows"
awk -F '\t' '$2 == "grid"' "$probe" | grep -q . || { cat "$probe"; fail "the program browser does not show beneath"; }
screenshot "$window" "$artefacts/program-page-closed.png"
kill -TERM "$app_pid"
wait_exit
echo "program page window test passed"
