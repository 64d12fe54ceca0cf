#!/usr/bin/env bash
# The setup editor's COMMON and MULTI FX pages in the real window against the simulated
# instrument, on its factory multi 1 (five zones, internal clock at 120): COMMON asks for the
# head, the master object and zone 0; Clock Source clicked goes external (burst value 0)
# and hides Tempo and Fraction; clicked again it sends the master tempo 132, which Tempo
# shows and the simulator keeps in zone 0's tempo word; MULTI FX shows five columns, and an
# AUX 1 knob dragged is sent at its column's address and kept. Asserts on the simulator's
# record and the probe; screenshots go to the artefacts folder.
set -euo pipefail
. "$(dirname "$0")/../support/x11.sh"
. "$(dirname "$0")/../support/app_window.sh"
vx9_begin_window_test "$@"

record="$work/record.txt"
export VX9LT_SIM_RECORD="$record"
. "$(dirname "$0")/../support/ui_probe.sh"
. "$(dirname "$0")/../support/setup_editor.sh"

head_request='^F0 07 46 03 .. 0B 00 00 00 00 00 00 F7$'
master_request='^F0 07 46 03 .. 04 00 00 00 00 00 00 F7$'
fx_request='^F0 07 46 03 .. 0B 00 00 00 01 00 00 F7$'
tempo_line='^address 0 5 0 5 0 24 '
# after_line <line> <regex>: the number of the first record line after that one to match.
after_line() { awk -v from="$1" -v re="$2" 'NR > from && $0 ~ re { print NR; exit }' "$record"; }

# Parts come at once: a part that arrives after a click would show the buffer again.
start_in_program_mode 1 "$work/appdata" --simulator-pace=instant

echo "== MULTI, EDIT, COMMON"
open_editor
wait_still "$window" || true
opened=$(wc -l <"$record")
tab_click 2
wait_for_line "$master_request"
probe_until_shown "Clock Source"
head_at=$(after_line "$opened" "$head_request")
master_at=$(after_line "$opened" "$master_request")
zone_at=$(after_line "$opened" "$(zone_request 0)")
[ -n "$head_at" ] && [ -n "$master_at" ] && [ -n "$zone_at" ] && [ "$head_at" -lt "$master_at" ] && [ "$master_at" -lt "$zone_at" ] \
    || fail "COMMON did not ask for the head, the master object and zone 0 in that order ($head_at $master_at $zone_at)"
probe_until Tempo 120
[ "$(probe_field 'Clock Source' 4)" = 0 ] || fail "the multi's clock is not internal"
screenshot "$window" "$artefacts/setup-common-page.png"
read -r tx ty _ _ <<<"$(probe_field Tempo 3)"
[ "$(( tx - X - 4 ))" = $(( page_x + 20 + 70 )) ] && [ "$(( ty - Y - 4 ))" = $(( page_y + 20 + 114 )) ] \
    || fail "Tempo stands at $tx,$ty"
[ "$(region_colours "$artefacts/setup-common-page.png" $(( page_x + 90 )) $(( page_y + 134 )) 60 80)" -gt 4 ] \
    || fail "no Tempo knob"
read -r mx _ mw _ <<<"$(probe_field Mutes 3)"
[ -z "$mx" ] || [ $(( mx + mw - X - 4 )) -le "$page_x" ] || fail "Mutes stands on the page at $mx"

echo "== Clock Source clicked: external"
read -r cx cy <<<"$(centre_of 'Clock Source')"
click_screen "$cx" "$cy"
wait_for_line "$tempo_line"
# Time for a second burst to come, which must not (a pause before a count, no action).
sleep 0.5
[ "$(count_lines "$tempo_line")" = 1 ] || fail "not exactly one burst at the tempo address"
[ "$(value_of "$tempo_line")" = 0 ] || fail "the switch to external sent $(value_of "$tempo_line")"
for _ in $(seq 20); do take_probe; [ -z "$(probe_field Tempo 3)" ] && break; sleep 0.3; done
[ -z "$(probe_field Tempo 3)" ] && [ -z "$(probe_field Fraction 3)" ] || fail "Tempo and Fraction still shown"
[ "$(probe_field 'Clock Source' 4)" = 1 ] || fail "Clock Source shows $(probe_field 'Clock Source' 4)"
screenshot "$window" "$artefacts/setup-common-external.png"

echo "== Clock Source clicked again: the master tempo"
click_screen "$cx" "$cy"
wait_record "address 0 5 0 5 0 24 132" 1
# The multi's tempo word, 132.00 (high byte 51, low 144) in zone 0's arpeggiator data.
wait_for_line '^zone-arp-byte 0 17 144$'
probe_until Tempo 132
[ -n "$(probe_field Fraction 3)" ] || fail "Fraction is not shown again"
screenshot "$window" "$artefacts/setup-common-internal.png"

echo "== MULTI FX: five columns"
tab_click 3
wait_for_line "$fx_request"
probe_until_shown "AUX 1 5"
wait_still "$window" || true
take_probe
for k in 1 2 3 4 5; do
    [ -n "$(probe_field "Allocation $k" 3)" ] && [ -n "$(probe_field "AUX 2 $k" 3)" ] || fail "column $k is not shown"
done
[ -z "$(probe_field 'AUX 1 6' 3)" ] && [ -z "$(probe_field 'Allocation 6' 3)" ] || fail "a sixth column is shown"
[ -n "$(probe_field 'AUX 1 Chain' 3)" ] || fail "no AUX 1 Chain"
screenshot "$window" "$artefacts/setup-fx-page.png"

echo "== the third AUX 1 knob dragged"
# Away from the end of the range it stands nearer to.
[ "$(probe_field 'AUX 1 3' 4)" -lt 50 ] && dy=-30 || dy=30
read -r kx ky <<<"$(centre_of 'AUX 1 3')"
drag_once "$kx" "$ky" "$dy"
wait_for_line '^address 0 6 0 1 2 2 '
aux="$(value_of '^address 0 6 0 1 2 2 ')"
wait_record "setup-common 17 2 $aux" 1
probe_until "AUX 1 3" "$aux"
screenshot "$window" "$artefacts/setup-fx-aux.png"
kill -TERM "$app_pid"
wait_exit
echo "setup common and FX window test passed"
