#!/usr/bin/env bash
# The setup editor in the real window against the simulated instrument: MULTI, EDIT opens
# it on the Zone page; the Volume fader dragged sends one burst that the simulator stores
# in its zone 0; MIX fills the Mix page zone by zone under the chain's bar; the second
# strip's Pan dragged is sent and kept on both sides; with a silent instrument the bar
# goes by itself. Asserts on the simulator's record and the probe; screenshots go to the
# artefacts folder.
set -euo pipefail
. "$(dirname "$0")/../support/x11.sh"
. "$(dirname "$0")/../support/app_window.sh"
vx9_begin_window_test "$@"

record="$work/record.txt"
export VX9LT_SIM_RECORD="$record"
. "$(dirname "$0")/../support/ui_probe.sh"

. "$(dirname "$0")/../support/setup_editor.sh"
# drag_once <screen x> <screen y> <dy>: one press, one move, one release.
drag_once() { xdotool mousemove "$1" "$2" mousedown 1; sleep 0.1; xdotool mousemove "$1" $(( $2 + $3 )); sleep 0.1; xdotool mouseup 1; }
# value_of <address line prefix>: the value of the last such address line.
value_of() { grep -E "$1" "$record" | tail -1 | awk '{ print $NF }'; }

start_in_program_mode 1 "$work/appdata"

echo "== MULTI, EDIT: the Zone page"
open_editor
sleep 1
screenshot "$window" "$artefacts/setup-zone-page.png"
read -r vx vy vw vh <<<"$(probe_field Volume 3)"
[ "$(( vx - X - 4 ))" = $(( page_x + 30 + 78 )) ] && [ "$(( vy - Y - 4 ))" = $(( page_y + 10 + 112 )) ] \
    || fail "the Volume fader stands at $vx,$vy"
[ "$(region_colours "$artefacts/setup-zone-page.png" $(( page_x + 108 )) $(( page_y + 122 )) 60 189)" -gt 4 ] \
    || fail "no Volume fader"
# The key strip, 47 right of Key Zone Low.
[ "$(region_colours "$artefacts/setup-zone-page.png" $(( page_x + 287 )) $(( page_y + 133 )) 505 35)" -gt 4 ] \
    || fail "no key strip"
# The panel's edge: the page's left border differs from the editor's fill left of it.
[ "$(hub_pixel "$artefacts/setup-zone-page.png" $(( page_x + 2 )) $(( page_y + 200 )))" \
    != "$(hub_pixel "$artefacts/setup-zone-page.png" $(( page_x - 6 )) $(( page_y + 200 )))" ] || fail "no panel edge"

echo "== the Volume fader dragged"
read -r cx cy <<<"$(centre_of Volume)"
drag_once "$cx" "$cy" -30
wait_for_line '^address 0 5 0 0 0 23 '
sleep 0.5
[ "$(count_lines '^address 0 5 0 0 0 23 ')" = 1 ] || fail "not exactly one Volume burst"
volume="$(value_of '^address 0 5 0 0 0 23 ')"
wait_record "setup-zone 0 26 $volume" 1
echo "Volume $volume reached the simulator's zone 0"

echo "== MIX at the cable's pace: the chain's bar, then none"
tab_click 1
sleep 0.3
screenshot "$window" "$artefacts/setup-mix-chain.png"
for z in 1 2 3 4; do wait_for_line "$(zone_request "$z")"; done
for _ in $(seq 30); do take_probe; grep -q '^Status 5' "$probe" && break; sleep 0.2; done
sleep 1.5
screenshot "$window" "$artefacts/setup-mix-page.png"
# The bar lays a dark veil over the whole frame: the Mix page's first frame title changes.
bar_row() { convert "$1" -crop "700x300+$(( 4 + page_x ))+$(( 4 + page_y ))" +repage "$2"; }
bar_row "$artefacts/setup-mix-chain.png" "$work/chain.png"
bar_row "$artefacts/setup-mix-page.png" "$work/after.png"
changed="$(compare -metric AE "$work/chain.png" "$work/after.png" null: 2>&1 || true)"
[ "${changed%%.*}" -gt 1000 ] || fail "the chain's bar did not cover the page and go ($changed pixels changed)"
[ "$(count_lines "$(zone_request 5)")" = 0 ] || fail "a zone beyond the multi's five was asked for"
take_probe
grep -q '^Status 1' "$probe" || fail "no Status box on the Mix page"
# Five zones: the page bar stands under the strips.
[ "$(region_colours "$artefacts/setup-mix-page.png" $(( page_x + 60 )) $(( page_y + 448 )) 700 30)" -gt 1 ] \
    || fail "no page bar"
[ "$(probe_field 'Volume 1' 4)" = "$volume" ] || fail "the edit buffer's zone 0 does not hold Volume $volume"

echo "== the second strip's Pan dragged"
read -r px py <<<"$(centre_of 'Pan 2')"
drag_once "$px" "$py" -20
wait_for_line '^address 0 5 1 0 0 25 '
pan="$(value_of '^address 0 5 1 0 0 25 ')"
wait_record "setup-zone 1 28 $pan" 1
take_probe
[ "$(probe_field 'Pan 2' 4)" = "$pan" ] || fail "Pan 2 shows $(probe_field 'Pan 2' 4), not $pan"
screenshot "$window" "$artefacts/setup-mix-pan.png"

echo "== ZONE again: the buffer's zone 0 holds Volume $volume"
tab_click 0
probe_until Volume "$volume"
kill -TERM "$app_pid"
wait_exit

echo "== a silent instrument: MIX, and the bar goes after 3 s"
: >"$record"
start_in_program_mode 1 "$work/appdata" --simulator-setup-parts=silent
open_editor
tab_click 1
sleep 0.5
screenshot "$window" "$artefacts/setup-mix-silent-chain.png"
sleep 3.5
screenshot "$window" "$artefacts/setup-mix-silent-after.png"
bar_row "$artefacts/setup-mix-silent-chain.png" "$work/chain.png"
bar_row "$artefacts/setup-mix-silent-after.png" "$work/after.png"
changed="$(compare -metric AE "$work/chain.png" "$work/after.png" null: 2>&1 || true)"
[ "${changed%%.*}" -gt 1000 ] || fail "the bar did not go after the silence ($changed pixels changed)"
[ "$(count_lines "$(zone_request 1)")" = 0 ] || fail "the chain went on without an answer"
[ "$(count_lines "$(zone_request 0)")" -le 2 ] || fail "zone 0 was asked for again and again"
kill -TERM "$app_pid"
wait_exit
echo "setup pages window test passed"
