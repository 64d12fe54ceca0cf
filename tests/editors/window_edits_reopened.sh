#!/usr/bin/env bash
# Every editor shows, when it opens again, what the simulated instrument holds: the start
# sends no edit at all; then, in the real window, one value is edited in the program editor,
# the program page, the arpeggiator editor, the organ-mode editor and the setup editor's Zone
# and Mix pages, the editor is closed and opened again, and its box must come to show the
# value the simulator keeps. Asserts on the simulator's record and the probe; screenshots go
# to the artefacts folder.
set -euo pipefail
. "$(dirname "$0")/../support/x11.sh"
. "$(dirname "$0")/../support/app_window.sh"
vx9_begin_window_test "$@"

record="$work/record.txt"
export VX9LT_SIM_RECORD="$record"
. "$(dirname "$0")/../support/ui_probe.sh"
. "$(dirname "$0")/../support/setup_editor.sh"

# probe_gone <id>: probes until no control so named is shown (10 s).
probe_gone() {
    for _ in $(seq 40); do take_probe; [ -z "$(probe_field "$1" 3)" ] && return 0; sleep 0.25; done
    cat "$probe"; fail "\"$1\" is still shown"
}
# last_value <regex>: the value of the last address line like it.
last_value() { grep -E "$1" "$record" | tail -n 1 | awk '{ print $NF }'; }
# sim_holds <line prefix> <value>: the simulator stored the value's low byte there.
sim_holds() { wait_record "$1 $(( $2 & 255 ))" 1; }

start_in_program_mode 1 "$work/appdata"

echo "== the start sends no edit"
wait_for_line '^F0 07 46 03 00 04 00 00 00 03 00 00 F7$'
# The program mode the splash's close selects is the one address the start sends.
edits="$(grep -E '^address |^program-byte |^BF ' "$record" | grep -vx 'address 0 12 0 0 0 11 1' || true)"
[ -z "$edits" ] || { cat "$record"; fail "the start sent what nobody asked for: $edits"; }

eval "$(xdotool getwindowgeometry --shell "$window")"
# The editors' page area: hub (16, 64) with the window's size less its frame.
editor_w=$(( WIDTH - 8 - 32 )); editor_h=$(( HEIGHT - 8 - 64 ))
read -r page_x page_y <<<"$(screen_of 16 126)"

echo "== the program editor: Out Gain"
edit_program_3 'Out Gain'
# The editor's origin: Out Gain stands at (320, 68) of it.
read -r ex ey <<<"$(probe_field 'Out Gain' 3 | awk '{ print $1 - 320, $2 - 68 }')"
close_editor() { xdotool mousemove $(( ex + editor_w - 67 + 30 )) $(( ey + editor_h - 46 + 18 )) click 1; }
drag_up 'Out Gain'
wait_sent_shown '^address 0 1 0 1 0 20 ' 'Out Gain'
gain="$sent_value"
sim_holds 'program-byte 0 80' "$gain"
probe_until 'Out Gain' "$gain"
close_editor
probe_gone 'Out Gain'
click_hub 575 334
probe_until 'Out Gain' "$gain"
screenshot "$window" "$artefacts/reopened-program-editor.png"

echo "== the program page: Level is the editor's Out Gain; Level dragged"
close_editor
probe_gone 'Out Gain'
click_hub 786 334
probe_until 'Level' "$gain"
drag_up 'Level'
for _ in $(seq 50); do [ "$(last_value '^address 0 1 0 1 0 20 ')" != "$gain" ] && break; sleep 0.1; done
[ "$(last_value '^address 0 1 0 1 0 20 ')" != "$gain" ] || fail "dragging Level sent nothing"
wait_sent_shown '^address 0 1 0 1 0 20 ' 'Level'
level="$sent_value"
sim_holds 'program-byte 0 80' "$level"
# A click on the display closes the page; PARAMETERS opens it again.
xdotool mousemove $(( page_x + 10 + 140 )) $(( page_y + 10 + 75 )) click 1
probe_gone 'Level'
click_hub 786 334
probe_until 'Level' "$level"
screenshot "$window" "$artefacts/reopened-program-page.png"
xdotool mousemove $(( page_x + 10 + 140 )) $(( page_y + 10 + 75 )) click 1
probe_gone 'Level'

echo "== the program editor again shows the page's Level"
click_hub 575 334
probe_until 'Out Gain' "$level"

echo "== the arpeggiator editor"
arp_box='arp Duration'
xdotool mousemove $(( ex + 540 )) $(( ey + 24 )) click 1
probe_until_shown "$arp_box"
choose_up "$arp_box"
wait_sent_shown '^arp-byte 0 ' "$arp_box"
arp="$sent_value"
probe_until "$arp_box" "$arp"
[ -n "$arp" ] || fail "no value in $arp_box"
arp_close() { xdotool mousemove $(( ex + editor_w - 67 + 30 )) $(( ey + editor_h - 46 + 18 )) click 1; }
arp_close
probe_gone "$arp_box"
probe_until_shown 'Out Gain'
xdotool mousemove $(( ex + 540 )) $(( ey + 24 )) click 1
probe_until "$arp_box" "$arp"
screenshot "$window" "$artefacts/reopened-arp-editor.png"
arp_close
probe_gone "$arp_box"

echo "== the organ-mode editor: AUX 1 Mod"
close_editor
probe_gone 'Out Gain'
# The instrument changes to an organ-mode program; the program page shows when it has come.
click_hub 786 334
probe_until_shown 'Level'
echo "pc 0 75" >>"$commands"
probe_until_shown "16'"
xdotool mousemove $(( page_x + 10 + 140 )) $(( page_y + 10 + 75 )) click 1
probe_gone "16'"
click_hub 575 334
probe_until_shown "16'"
# Its origin: the FX panel's AUX 1 Send stands at (324, 68) of it; CLOSE at (910, 610).
read -r ox oy <<<"$(probe_field 'AUX 1 Send' 3 | awk '{ print $1 - 324, $2 - 68 }')"
choose_up 'AUX 1 Mod:'
wait_sent_shown '^address 0 1 0 5 0 6 ' 'AUX 1 Mod:'
mod="$sent_value"
sim_holds 'program-byte 0 115' "$mod"
xdotool mousemove $(( ox + 940 )) $(( oy + 628 )) click 1
probe_gone "16'"
click_hub 575 334
probe_until 'AUX 1 Mod:' "$mod"
screenshot "$window" "$artefacts/reopened-organ-editor.png"
xdotool mousemove $(( ox + 940 )) $(( oy + 628 )) click 1
probe_gone "16'"

echo "== the setup editor's Zone page: Volume"
open_editor
frame_close() { click_hub $(( 16 + editor_w - 67 + 30 )) $(( 64 + editor_h - 46 + 18 )); }
read -r cx cy <<<"$(centre_of Volume)"
drag_once "$cx" "$cy" -30
wait_for_line '^address 0 5 0 0 0 23 '
volume="$(last_value '^address 0 5 0 0 0 23 ')"
wait_record "setup-zone 0 26 $volume" 1
frame_close
probe_gone Volume
click_until_more "$(zone_request 0)" $(( 16 + 310 )) $(( 64 + 148 ))
probe_until Volume "$volume"
screenshot "$window" "$artefacts/reopened-setup-zone.png"

echo "== the setup editor's Mix page: Pan 2"
tab_click 1
probe_until_shown 'Pan 2'
# The page takes the pointer once the chain of zone requests has ended and its bar has gone.
read -r px py <<<"$(centre_of 'Pan 2')"
for _ in 1 2 3 4 5; do
    drag_once "$px" "$py" -20
    for _ in $(seq 20); do grep -q '^address 0 5 1 0 0 25 ' "$record" && break 2; sleep 0.1; done
done
wait_for_line '^address 0 5 1 0 0 25 '
pan="$(last_value '^address 0 5 1 0 0 25 ')"
wait_record "setup-zone 1 28 $pan" 1
frame_close
probe_gone 'Pan 2'
click_until_more "$(zone_request 0)" $(( 16 + 310 )) $(( 64 + 148 ))
probe_until_shown Volume
tab_click 1
probe_until 'Pan 2' "$pan"
screenshot "$window" "$artefacts/reopened-setup-mix.png"

kill -TERM "$app_pid"
wait_exit
echo "reopened editors window test passed"
