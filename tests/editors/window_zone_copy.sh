#!/usr/bin/env bash
# Copy to zone in the real window against the simulated instrument: MULTI, EDIT, then IMPORT
# ZONE: the dialog's setup list; a multi chosen shows its zones and the zone buttons; a click
# on the second zone's row sends it as zone 1 of the edit buffer (zone part 0); zone button 2
# and another row send to zone part 1; CLOSE brings the editor back on ZONE, which asks for
# zone 0 again and shows the copy. Asserts on the simulator's record and the probe;
# screenshots go to the artefacts folder.
set -euo pipefail
. "$(dirname "$0")/../support/x11.sh"
. "$(dirname "$0")/../support/app_window.sh"
vx9_begin_window_test "$@"

record="$work/record.txt"
export VX9LT_SIM_RECORD="$record"
. "$(dirname "$0")/../support/ui_probe.sh"
. "$(dirname "$0")/../support/setup_editor.sh"

# The editor and the dialog take the page area from hub x 16; the dialog stands at hub y 0.
ex=16; ey=64
zone_store() { echo "^F0 07 46 03 .. 0B 00 00 00 02 0$1 01 "; }

start_in_program_mode 1 "$work/appdata" --simulator-pace=instant

echo "== 1. MULTI, EDIT, IMPORT ZONE"
open_editor
wait_still "$window" || true
edited_program="$(probe_field 'Program Assign' 5)"
for _ in 1 2 3 4 5; do
    click_hub $(( ex + 580 + 50 )) $(( ey + 14 + 19 ))
    for _ in $(seq 25); do
        take_probe
        [ "$(count_caption grid)" -ge 1 ] && ! grep -q '^Volume' "$probe" && break 2
        sleep 0.2
    done
done
[ "$(count_caption grid)" -ge 1 ] && ! grep -q '^Volume' "$probe" || { cat "$probe"; fail "IMPORT ZONE opened no dialog"; }
[ "$(count_caption 'Key Zone Low')" = 0 ] || fail "the overview shows before a multi is chosen"
screenshot "$window" "$artefacts/zone-copy-dialog.png"
shot="$artefacts/zone-copy-dialog.png"
read -r gx gy gw gh <<<"$(awk -F '\t' '$2 == "grid" { print $3; exit }' "$probe")"
echo "the setup list at $gx $gy, $gw x $gh"
# The title at (60, 10) of the dialog, the thin frame around the list.
[ "$(region_colours "$shot" $(( ex + 60 )) 10 300 14)" -gt 2 ] || fail "no title"
[ "$(region_colours "$shot" $(( ex + 31 + 300 )) 100 20 400)" -le 2 ] || fail "something stands between the list and the overview's place"

echo "== 2. a multi of the list"
found=""
for row in 1 2 3 4 5 6; do
    xdotool mousemove $(( gx + 120 )) $(( gy + 17 + 34 * row )) click 1
    for _ in $(seq 15); do take_probe; [ "$(count_caption 'Key Zone Low')" -ge 2 ] && break; sleep 0.2; done
    if [ "$(count_caption 'Key Zone Low')" -ge 2 ]; then found=$row; break; fi
done
[ -n "$found" ] || { cat "$probe"; fail "no multi of two zones or more among the list's rows 2-7"; }
zones="$(count_caption 'Key Zone Low')"
echo "row $(( found + 1 )) of the list: a multi of $zones zones shown"
screenshot "$window" "$artefacts/zone-copy-source.png"
shot="$artefacts/zone-copy-source.png"
read -r ox oy _ <<<"$(nth_field 'Program Assign' 1 3)"
# The overview at (342, 74) of the dialog, the list at (x, 40) with x its place in the
# centred panel, never right of 51: the overview's first program box at (25, 9) in it.
list_x=$(( (WIDTH - 8 - 32 - 950) / 2 + 30 ))
(( list_x > 51 )) && list_x=51
[ $(( ox - gx )) = $(( 342 + 25 - list_x )) ] && [ $(( oy - gy )) = $(( 74 + 9 - 40 )) ] || fail "the overview's first program box stands at $ox $oy"
for i in $(seq 0 4); do
    colours="$(region_colours "$shot" $(( ex + 342 + 38 * i )) 40 36 30)"
    if (( i < zones )); then (( colours > 2 )) || fail "no zone button $(( i + 1 ))"; else (( colours <= 2 )) || fail "zone button $(( i + 1 )) of $zones zones"; fi
done

echo "== 3. the overview's second row"
low="$(nth_field 'Key Zone Low' 2 4)"; high="$(nth_field 'Key Zone High' 2 4)"; program="$(nth_field 'Program Assign' 2 5)"
read -r cx cy <<<"$(nth_centre 'Key Zone Low' 2)"
xdotool mousemove "$cx" "$cy" click 1
wait_for_line "$(zone_store 0)"
wait_for_line '^setup-zone-stored 0 '
# Time for another message to come, which must not (a pause before a count, no action).
sleep 0.3
[ "$(count_lines '^F0 07 46 03 .. 0B 00 00 00 02 .. 01 ')" = 1 ] || fail "more than the one zone message"
[ "$(count_lines '^setup-zone-stored ')" = 1 ] || fail "the simulator stored more than one zone"
# The message's data are the zone's bytes packed 7 in 8: the stored length says so.
packed="$(grep -E "$(zone_store 0)" "$record" | awk '{ print NF - 13 }')"
length="$(grep -E '^setup-zone-stored 0 ' "$record" | awk '{ print $3 }')"
[ "$packed" = $(( length + (length + 6) / 7 )) ] || fail "$packed packed bytes for a zone of $length"
take_probe
echo "zone 2 of the source: program \"$program\", keys $low to $high"
[ "$program" != "$edited_program" ] || fail "the copied zone plays the edited zone's program: step 5 would show nothing"
screenshot "$window" "$artefacts/zone-copy-copied.png"
[ "$(region_colours "$artefacts/zone-copy-copied.png" $(( ex + 362 )) 606 439 24)" -gt 2 ] || fail "the status line is empty"

echo "== 4. zone button 2, another row"
mark_screen "$window"
click_hub $(( ex + 342 + 38 + 18 )) $(( 40 + 15 ))
wait_changed "$window"
read -r cx cy <<<"$(nth_centre 'Key Zone Low' 1)"
xdotool mousemove "$cx" "$cy" click 1
wait_for_line "$(zone_store 1)"
# Time for another message to come, which must not (a pause before a count, no action).
sleep 0.3
[ "$(count_lines '^F0 07 46 03 .. 0B 00 00 00 02 .. 01 ')" = 2 ] || fail "not one more zone message"
screenshot "$window" "$artefacts/zone-copy-target-2.png"

echo "== 4b. a press on row 2's program name copies nothing; one on its number copies it"
read -r cx cy <<<"$(nth_centre 'Program Assign' 2)"
xdotool mousemove "$cx" "$cy" click 1
# The row's number stands left of its program box: 20 pixels left of the box's middle row.
# Had the press on the name copied, its message would come first and make the count 4.
read -r bx by _ <<<"$(nth_field 'Program Assign' 2 3)"
xdotool mousemove $(( bx - 14 )) $(( by + 11 )) click 1
wait_count "$(zone_store 1)" 2
# Time for another message to come, which must not (a pause before a count, no action).
sleep 0.3
[ "$(count_lines '^F0 07 46 03 .. 0B 00 00 00 02 .. 01 ')" = 3 ] || fail "the press on the program name copied the zone"
screenshot "$window" "$artefacts/zone-copy-by-number.png"

echo "== 5. CLOSE: the editor on ZONE shows the copy in zone 1"
asks="$(count_lines "$(zone_request 0)")"
click_hub $(( ex + 860 + 30 )) $(( 600 + 18 ))
wait_count "$(zone_request 0)" $(( asks + 1 ))
for _ in $(seq 50); do take_probe; grep -q '^Volume' "$probe" && break; sleep 0.2; done
grep -q '^Volume' "$probe" || { cat "$probe"; fail "the Zone page did not come back"; }
[ "$(count_caption grid)" = 0 ] || fail "the dialog's list still shows"
wait_still "$window" || true
take_probe
screenshot "$window" "$artefacts/zone-copy-editor-again.png"
[ "$(probe_field 'Key Zone Low' 4)" = "$low" ] && [ "$(probe_field 'Key Zone High' 4)" = "$high" ] \
    && [ "$(probe_field 'Program Assign' 5)" = "$program" ] || { grep -E 'Key Zone|Program' "$probe"; fail "zone 1 does not show the copy"; }
