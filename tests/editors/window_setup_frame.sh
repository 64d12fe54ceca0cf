#!/usr/bin/env bash
# The setup editor's frame in the real window against the simulated instrument: MULTI, EDIT
# on multi 1 shows the display over its backdrop, the zone buttons, the tabs and the Zone
# page; zone button 3 asks for zone 2 and shows it; its Volume dragged goes to zone 2; on
# COMMON a zone button asks for the head and the master object, not the zone; ARP
# covers the frame and its CLOSE brings ZONE back; the older-layout multi 65 is sent back
# converted, once; WRITE opens the write dialog and writes the multi; CLOSE returns to the
# multi browser in multi mode; DUPLICATE and DELETE ZONE, pressed through the simulator's
# command line and confirmed with the box's OK, leave both sides with the same zones. Asserts on the simulator's record and the probe; screenshots
# go to the artefacts folder.
set -euo pipefail
. "$(dirname "$0")/../support/x11.sh"
. "$(dirname "$0")/../support/app_window.sh"
vx9_begin_window_test "$@"

record="$work/record.txt"
export VX9LT_SIM_RECORD="$record"
. "$(dirname "$0")/../support/ui_probe.sh"
. "$(dirname "$0")/../support/setup_editor.sh"

# The editor takes the page area from hub (16, 64).
ex=16; ey=64
frame_click() { click_hub $(( ex + $1 )) $(( ey + $2 )); }
zone_button() { frame_click $(( 114 + 52 * ($1 - 1) + 24 )) 145; }
wait_zone_page() {
    for _ in $(seq 50); do take_probe; grep -q '^Volume' "$probe" && return 0; sleep 0.2; done
    cat "$probe"; fail "the Zone page did not open"
}
# The multi browser's EDIT; the editor asks for zone 0 as it opens.
edit_multi() { click_until_more "$(zone_request 0)" $(( 16 + 310 )) $(( 64 + 148 )); wait_zone_page; }
# The browser's keypad: key (column, row) of its 3 x 4 keys at (777, 17), 60 x 36 apart;
# the pause parts one press from the next, which would otherwise make a double-click.
keypad() { click_hub $(( 16 + 777 + 26 + 60 * $1 )) $(( 64 + 17 + 17 + 36 * $2 )); sleep 0.2; }

start_in_program_mode 1 "$work/appdata"

echo "== 1. MULTI, EDIT on multi 1"
click_until_more '^playing-mode 2$' 205 34
# A change of playing mode leaves the program deaf to the instrument for a moment.
wait_listening
mark_screen "$window"
edit_multi
screenshot "$window" "$artefacts/setup-frame.png"
shot="$artefacts/setup-frame.png"
# The display at (294, 14), the 280 x 130 backdrop centred on it: black at its corners.
for corner in "260 1" "539 1" "260 130" "539 130"; do
    read -r cx cy <<<"$corner"
    [ "$(hub_pixel "$shot" $(( ex + cx )) $(( ey + cy )))" = "0 0 0" ] || fail "the backdrop is not black at $corner"
done
[ "$(hub_pixel "$shot" $(( ex + 258 )) $(( ey + 60 )))" != "0 0 0" ] || fail "the backdrop reaches past its left edge"
[ "$(region_colours "$shot" $(( ex + 294 )) $(( ey + 14 )) 212 103)" -gt 4 ] || fail "the display shows nothing"
for i in 0 1 2 3 4; do
    [ "$(region_colours "$shot" $(( ex + 114 + 52 * i )) $(( ey + 130 )) 48 30)" -gt 2 ] || fail "no zone button $(( i + 1 ))"
done
[ "$(region_colours "$shot" $(( ex + 114 + 52 * 5 )) $(( ey + 130 )) 48 30)" -le 2 ] || fail "a sixth zone button"
for t in $(seq 0 10); do
    [ "$(region_colours "$shot" $(( ex + 10 )) $(( ey + 160 + 39 * t )) 87 38)" -gt 2 ] || fail "no tab $t"
done
[ "$(region_colours "$shot" $(( ex + 54 )) $(( ey + 130 )) 60 30)" -gt 2 ] || fail "no \"ZONE:\" caption"
[ "$(probe_field 'Channel' 4)" = 1 ] || fail "the Zone page does not show zone 0"

echo "== 2. zone button 3"
requests_before="$(count_lines "$(zone_request 2)")"
zone_button 3
wait_count "$(zone_request 2)" $(( requests_before + 1 ))
# Time for a second request to come, which must not (a pause before an absence, no action).
sleep 0.5
[ "$(count_lines "$(zone_request 2)")" = $(( requests_before + 1 )) ] || fail "zone 2 was asked for more than once"
[ "$(count_lines "$(zone_request 1)")$(count_lines "$(zone_request 3)")" = 00 ] || fail "another zone was asked for"
probe_until 'Channel' 3
probe_until 'Program Assign' 120
screenshot "$window" "$artefacts/setup-frame-zone3.png"

echo "== 3. zone 2's Volume dragged"
read -r vx vy <<<"$(centre_of Volume)"
xdotool mousemove "$vx" "$vy" mousedown 1; sleep 0.1; xdotool mousemove "$vx" $(( vy - 30 )); sleep 0.1; xdotool mouseup 1
wait_for_line '^address 0 5 2 0 0 23 '
volume="$(grep -E '^address 0 5 2 0 0 23 ' "$record" | tail -1 | awk '{ print $NF }')"
wait_record "setup-zone 2 26 $volume" 1
echo "Volume $volume reached the simulator's zone 2"

echo "== 4. COMMON, then zone button 2: the head and the master object asked for"
head_request='^F0 07 46 03 .. 0B 00 00 00 00 00 00 F7$'
master_request='^F0 07 46 03 .. 04 00 00 00 00 00 00 F7$'
tab_click 2
for _ in $(seq 50); do take_probe; grep -q '^Clock Source' "$probe" && break; sleep 0.2; done
grep -q '^Clock Source' "$probe" || { cat "$probe"; fail "the Common page did not open"; }
heads_before="$(count_lines "$head_request")"; masters_before="$(count_lines "$master_request")"
zones_before="$(count_lines "$(zone_request 1)")"
zone_button 2
wait_count "$head_request" $(( heads_before + 1 ))
wait_count "$master_request" $(( masters_before + 1 ))
[ "$(count_lines "$(zone_request 1)")" = "$zones_before" ] || fail "the Common page asked for zone 1"
screenshot "$window" "$artefacts/setup-frame-common.png"

echo "== 5. ARP"
mark_screen "$window"
tab_click 10
for _ in $(seq 50); do take_probe; grep -q '^arp State' "$probe" && break; sleep 0.2; done
grep -q '^arp State' "$probe" || { cat "$probe"; fail "the arpeggiator editor did not open"; }
! grep -q '^Volume' "$probe" || fail "the Zone page is still shown under the arpeggiator editor"
screenshot "$window" "$artefacts/setup-frame-arp.png"
# It covers the frame: no zone button and no tab shows through.
[ "$(hub_pixel "$artefacts/setup-frame-arp.png" $(( ex + 114 + 24 )) $(( ey + 145 )))" \
    != "$(hub_pixel "$shot" $(( ex + 114 + 24 )) $(( ey + 145 )))" ] || fail "zone button 1 shows through"
read -r fw fh <<<"$(( WIDTH - 8 - 32 )) $(( HEIGHT - 8 - 64 ))"
frame_click $(( fw - 67 + 30 )) $(( fh - 46 + 18 ))
wait_zone_page
! grep -q '^arp State' "$probe" || fail "the arpeggiator editor did not close"
screenshot "$window" "$artefacts/setup-frame-after-arp.png"

echo "== 6. the older-layout multi 65, EDIT"
playing_before="$(count_lines '^playing-mode 2$')"
frame_click $(( fw - 67 + 30 )) $(( fh - 46 + 18 ))
wait_count '^playing-mode 2$' $(( playing_before + 1 ))
wait_listening
stored_before="$(count_lines '^setup-zone-stored ')"
[ "$stored_before" = 0 ] || fail "a zone was stored before the older-layout multi was edited"
keypad 2 1   # 6
keypad 1 1   # 5
keypad 2 3   # Enter
wait_record 'multi 65' 1
wait_still "$window" || true
edit_multi
wait_count '^setup-zone-stored 0 [0-9]+ converted$' 1
# Zone 0 asked for again: nothing is sent back a second time.
zone_button 2
wait_count "$(zone_request 1)" 1
requests_before="$(count_lines "$(zone_request 0)")"
zone_button 1
wait_count "$(zone_request 0)" $(( requests_before + 1 ))
# Time for a second store to come, which must not (a pause before an absence, no action).
sleep 1
[ "$(count_lines '^setup-zone-stored ')" = 1 ] || fail "the converted zone was sent $(count_lines '^setup-zone-stored ') times"
# What the simulator holds now reads as the edit buffer shows it.
probe_until 'Channel' 1
probe_until 'Volume' 100
screenshot "$window" "$artefacts/setup-frame-older-layout.png"

echo "== 7. WRITE: the write dialog, and the multi written and read back"
frame_click $(( 140 + 50 )) $(( 14 + 19 ))
# The dialog's destination list: 274 x 612 at (dx + 160, 88) of the page area.
dx=$(( (WIDTH - 8 - 32 - 454) / 2 ))
dialog_list() {
    awk -F '\t' -v at="$(( X + 4 + 16 + dx + 160 )) $(( Y + 4 + 88 )) 274 612" '$2 == "grid" && $3 == at { print; exit }' "$probe"
}
for _ in $(seq 50); do take_probe; [ -n "$(dialog_list)" ] && break; sleep 0.2; done
[ -n "$(dialog_list)" ] || { grep grid "$probe"; fail "the write dialog did not open"; }
number="$(dialog_list | cut -f 4)"
screenshot "$window" "$artefacts/setup-frame-write-dialog.png"
readback='^F0 07 46 03 00 5A '
readbacks_before="$(count_lines "$readback")"
click_hub $(( dx + 530 )) 482
printf -v name_head '^F0 07 46 03 00 0B %02X %02X 00 00 00 11 ' $(( number / 128 )) $(( number % 128 ))
wait_for_line "$name_head"
wait_for_line "^write 155 $number Vintage Stage Pi\$"
wait_count "$readback" $(( readbacks_before + 1 ))
line_of() { grep -nE "$1" "$record" | tail -1 | cut -d: -f1; }
[ "$(line_of "$readback")" -gt "$(line_of "^write 155 $number ")" ] || fail "no read-back after the write"
for _ in $(seq 50); do take_probe; [ -z "$(dialog_list)" ] && break; sleep 0.2; done
[ -z "$(dialog_list)" ] || fail "the write dialog did not close after the read-back"
for _ in $(seq 50); do take_probe; grep -q '^Volume' "$probe" || break; sleep 0.2; done
screenshot "$window" "$artefacts/setup-frame-written.png"

echo "== 8. EDIT, CLOSE: the multi browser in multi mode"
edit_multi
playing_before="$(count_lines '^address 0 12 0 0 0 11 2$')"
mark_screen "$window"
frame_click $(( fw - 67 + 30 )) $(( fh - 46 + 18 ))
wait_count '^address 0 12 0 0 0 11 2$' $(( playing_before + 1 ))
for _ in $(seq 50); do take_probe; grep -q '^Volume' "$probe" || break; sleep 0.2; done
! grep -q '^Volume' "$probe" || fail "the editor did not close"
screenshot "$window" "$artefacts/setup-frame-closed.png"
[ "$(region_colours "$artefacts/setup-frame-closed.png" 40 88 240 544)" -gt 1 ] || fail "the multi browser's list is not back"

echo "== 9. EDIT, DUPLICATE zone 1, then DELETE ZONE on zone 2: both sides agree after each"
# No user reaches these two buttons: the simulator's command line presses them in the editor.
# compare_sides: the application records whether its edit buffer holds the instrument's zones.
compare_sides() {
    local before; before="$(count_lines '^multi-compare ')"
    echo compare-multi >>"$commands"
    wait_count '^multi-compare ' $(( before + 1 ))
    grep -E '^multi-compare ' "$record" | tail -1
}
# expect_same <zones> <when>: both sides hold that many zones alike, within 10 s (the last
# zone asked for may still be on its way).
expect_same() {
    local line
    for _ in $(seq 20); do
        line="$(compare_sides)"
        [ "$line" = "multi-compare $1 $1 same" ] && { echo "$2: $line"; return 0; }
        sleep 0.5
    done
    fail "$2: $line, not $1 zones on both sides alike"
}
question_line() { awk -F '\t' '$2 == "message" { print; exit }' "$probe"; }
wait_question() {
    for _ in $(seq 50); do take_probe; [ "$(question_line | cut -f 5)" = "$1" ] && return 0; sleep 0.2; done
    cat "$probe"; fail "the message box does not read \"$1\""
}
# press_ok: the box's OK, at its place in the box that the probe names.
press_ok() {
    local bx by bw bh
    read -r bx by bw bh <<<"$(question_line | cut -f 3)"
    xdotool mousemove $(( bx + (bw - 180) / 2 + 140 )) $(( by + (bh - 30) / 2 + 46 + 15 )) click 1
}
wait_no_question() {
    for _ in $(seq 50); do take_probe; [ -z "$(question_line)" ] && return 0; sleep 0.2; done
    fail "the message box is still open"
}
part_request() { printf '^F0 07 46 03 .. 0B 00 00 00 02 %02X 00 F7$' "$1"; }
# CLOSE set the playing mode: the program is deaf to the instrument for a moment.
wait_listening
edit_multi
zones="$(compare_sides | awk '{ print $2 }')"
[ "$zones" -ge 4 ] && [ "$zones" -lt 16 ] || fail "the edited multi has $zones zones"
expect_same "$zones" "before the duplicate"
echo setup-button 970 >>"$commands"
wait_question 'Duplicate Zone 1  ?'
screenshot "$window" "$artefacts/setup-frame-duplicate-question.png"
press_ok
wait_question 'Duplicating...'
screenshot "$window" "$artefacts/setup-frame-duplicating.png"
# The message in white on the dark box: only its letters are bright in the message line.
read -r bx by bw bh <<<"$(question_line | cut -f 3)"
bright="$(convert "$artefacts/setup-frame-duplicating.png" -crop "${bw}x30+$(( bx - X ))+$(( by - Y + (bh - 30) / 2 ))" +repage \
    -colorspace Gray -threshold 80% -format '%[fx:int(mean * w * h + 0.5)]' info:)"
[ "$bright" -gt 40 ] || fail "the box's message line shows no text ($bright bright pixels)"
wait_record "setup-zone-duplicated 0 $(( zones + 1 ))" 1
# The 2000 ms wait, then 500 ms of "Receiving..." (too short to be sure of catching in the
# probe; the frame's tests hold it), then the box goes; the new zone was asked for at 2000 ms.
wait_no_question
wait_count "$(part_request "$zones")" 1
expect_same $(( zones + 1 )) "after the duplicate"

zone_button 2
wait_count "$(part_request 1)" 1
last_requests="$(count_lines "$(part_request $(( zones - 1 )))")"
echo setup-button 1116 >>"$commands"
wait_question 'Delete Zone 2 ?'
press_ok
wait_question 'Deleting...'
screenshot "$window" "$artefacts/setup-frame-deleting.png"
wait_record "setup-zone-deleted 1 $zones" 1
wait_no_question
# The chain asks for every moved zone as the one before arrives, the last at the end.
wait_count "$(part_request $(( zones - 1 )))" $(( last_requests + 1 ))
expect_same "$zones" "after the delete"
screenshot "$window" "$artefacts/setup-frame-after-delete.png"

kill -TERM "$app_pid"
wait_exit
echo "setup frame window test passed"
