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

start_in_program_mode 1 "$work/appdata"

echo "== MULTI, EDIT: the Zone page"
mark_screen "$window"
open_editor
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
# Time for a second burst to come, which must not (a pause before a count, no action).
sleep 0.5
[ "$(count_lines '^address 0 5 0 0 0 23 ')" = 1 ] || fail "not exactly one Volume burst"
volume="$(value_of '^address 0 5 0 0 0 23 ')"
wait_record "setup-zone 0 26 $volume" 1
echo "Volume $volume reached the simulator's zone 0"

echo "== MIX at the cable's pace: the chain's bar, then none"
# The bar stands while the chain runs: it is pictured as soon as the page changed, not once
# the window is still.
mark_screen "$window"
tab_click 1
wait_for_line "$(zone_request 1)"
picture_of "$window" "$artefacts/setup-mix-chain.png"
for z in 1 2 3 4; do wait_for_line "$(zone_request "$z")"; done
# The bar lays a dark veil over the whole frame: the Mix page's first frame title changes.
bar_row() { convert "$1" -crop "700x300+$(( 4 + page_x ))+$(( 4 + page_y ))" +repage "$2"; }
# bar_gone <png>: the page's rows differ from the chain's picture (chain.png) in more than 1000 pixels.
bar_gone() {
    bar_row "$1" "$work/after.png"
    changed="$(compare -metric AE "$work/chain.png" "$work/after.png" null: 2>&1 || true)"
    [ "${changed%%.*}" -gt 1000 ]
}
bar_row "$artefacts/setup-mix-chain.png" "$work/chain.png"
shoot_until "$artefacts/setup-mix-page.png" "the chain's bar did not cover the page and go" bar_gone "$artefacts/setup-mix-page.png"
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
asked_before="$(count_lines "$(zone_request 0)")"
tab_click 1
wait_count "$(zone_request 0)" $(( asked_before + 1 ))
picture_of "$window" "$artefacts/setup-mix-silent-chain.png"
bar_row "$artefacts/setup-mix-silent-chain.png" "$work/chain.png"
shoot_until "$artefacts/setup-mix-silent-after.png" "the bar did not go after the silence" bar_gone "$artefacts/setup-mix-silent-after.png"
[ "$(count_lines "$(zone_request 1)")" = 0 ] || fail "the chain went on without an answer"
[ "$(count_lines "$(zone_request 0)")" -le 2 ] || fail "zone 0 was asked for again and again"
kill -TERM "$app_pid"
wait_exit
echo "setup pages window test passed"
