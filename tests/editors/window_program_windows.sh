#!/usr/bin/env bash
# The program editor's own road in the real window: EDIT from the program browser asks the
# simulated instrument once, a layer's level turned with the wheel, INFO and WRITE in front
# of the editor, then IMPORT LAYER: the menu, the copy dialog, a three-layer program's third
# layer copied into layer 2, CLOSE and the editor showing the copy; last the same dialog at
# full screen. Screenshots go to the artefacts folder.
set -euo pipefail
. "$(dirname "$0")/../support/x11.sh"
. "$(dirname "$0")/../support/app_window.sh"
vx9_begin_window_test "$@"

record="$work/record.txt"
export VX9LT_SIM_RECORD="$record"
. "$(dirname "$0")/../support/ui_probe.sh"

request='F0 07 46 03 00 02 00 00 00 00 00 00 F7'
# import_layer <item> <screenshot>: IMPORT LAYER and the menu's item (1-based) of <items>
# items, tried again while the menu stays open; waits for the dialog's list.
import_layer() {
    local item="$1" shot="$2" geometry items
    for attempt in 1 2 3 4 5; do
        click_at_border 786 88
        geometry="$(menu_geometry || true)"
        [ -n "$geometry" ] && [ "$geometry" != "  " ] || fail "IMPORT LAYER opened no menu"
        read -r mx my mh <<<"$geometry"
        items="$(count_caption layer)"
        light_menu_item $(( mx + 40 )) $(( my + mh * (2 * item - 1) / (2 * items) ))
        import -window root "$shot"
        xdotool mousedown 1
        sleep 0.1
        xdotool mouseup 1
        for _ in $(seq 50); do xdotool search --onlyvisible --name '^menu$' >/dev/null 2>&1 || break; sleep 0.1; done
        if xdotool search --onlyvisible --name '^menu$' >/dev/null 2>&1; then
            xdotool key Escape
            wait_no_menu
            continue
        fi
        # The dialog: a list shows and the editor's boxes do not.
        for _ in $(seq 50); do
            take_probe
            [ "$(count_caption grid)" -ge 1 ] && ! grep -q '^Out Gain' "$probe" && return 0
            sleep 0.2
        done
        echo "attempt $attempt opened no dialog"
    done
    fail "the copy dialog did not open"
}

start_in_program_mode 1 "$work/appdata" --simulator-pace=instant

echo "== a normal program, EDIT"
mark_screen "$window"
edit_program_3 'Out Gain'
layers="$(count_caption layer)"
[ "$layers" -ge 2 ] || { cat "$probe"; fail "program 3 shows $layers layers, the test needs two"; }
screenshot "$window" "$artefacts/program-windows-editor.png"
[ "$(grep -cx "$request" "$record")" = 1 ] || fail "the record holds $(grep -cx "$request" "$record") edit-buffer requests, not one"
# The small display at (40, 4) of the editor shows the program's name.
[ "$(region_colours "$artefacts/program-windows-editor.png" 60 72 180 90)" -gt 8 ] || fail "the display shows nothing"

echo "== the wheel over layer 2's level"
read -r lx ly <<<"$(nth_centre Level 2)"
level="$(nth_field Level 2 4)"
xdotool mousemove "$lx" "$ly" click 5
for _ in $(seq 25); do take_probe; [ "$(nth_field Level 2 4)" != "$level" ] && break; sleep 0.4; done
v="$(nth_field Level 2 4)"
[ "$v" != "$level" ] || fail "the wheel did not move layer 2's level"
[ "$(nth_field Level 2 5)" = "$v dB" ] || fail "layer 2's level shows \"$(nth_field Level 2 5)\" for $v"
wait_for_line "^address 0 2 1 11 0 1 $v\$"
last="$(grep '^address ' "$record" | tail -n 1)"
[ "$last" = "address 0 2 1 11 0 1 $v" ] || fail "the last address line is \"$last\""

echo "== INFO in front of the editor"
# The layer rows' strip of the page: the table window covers it while it is in front.
rows_of() { convert "$1" -crop "880x90+$(( 4 + 40 ))+$(( 4 + 360 ))" +repage "$2"; }
differ() { [ "$(compare -metric AE "$1" "$2" null: 2>&1 || true)" != 0 ]; }
rows_of "$artefacts/program-windows-editor.png" "$work/rows-editor.png"
click_hub 441 88
for _ in $(seq 40); do
    screenshot "$window" "$artefacts/program-windows-info.png" >/dev/null
    rows_of "$artefacts/program-windows-info.png" "$work/rows-info.png"
    differ "$work/rows-editor.png" "$work/rows-info.png" && break
    sleep 0.25
done
differ "$work/rows-editor.png" "$work/rows-info.png" || fail "the parameter table window is not in front of the editor"
# Its CLOSE (875, 620, 80 x 32) of the 950-pixel panel centred in the page area.
click_hub $(( 16 + 21 + 915 )) $(( 64 + 636 ))
for _ in $(seq 40); do
    screenshot "$window" "$artefacts/program-windows-after-info.png" >/dev/null
    rows_of "$artefacts/program-windows-after-info.png" "$work/rows-after.png"
    differ "$work/rows-info.png" "$work/rows-after.png" && break
    sleep 0.25
done
differ "$work/rows-info.png" "$work/rows-after.png" || fail "CLOSE did not close the parameter table window"
echo "== WRITE in front of the editor"
mark_screen "$window"
click_hub 671 88
for _ in $(seq 50); do take_probe; [ "$(count_caption grid)" -ge 1 ] && break; sleep 0.2; done
[ "$(count_caption grid)" -ge 1 ] || fail "the write dialog did not open"
screenshot "$window" "$artefacts/program-windows-write.png"
# The dialog's dark panel from (50, 50) of the dialog covers the editor's layer rows.
rows_of "$artefacts/program-windows-write.png" "$work/rows-write.png"
differ "$work/rows-editor.png" "$work/rows-write.png" || fail "the editor's layer rows show through the write dialog"
dx=$(( (992 - 454) / 2 ))
click_hub $(( 16 + 474 + dx + 40 )) $(( 414 + 18 ))
for _ in $(seq 50); do take_probe; grep -q '^Out Gain' "$probe" && [ "$(count_caption grid)" = 0 ] && break; sleep 0.2; done
grep -q '^Out Gain' "$probe" || fail "CANCEL did not bring the editor back"

echo "== IMPORT LAYER, Copy to Layer 2"
mark_screen "$window"
import_layer 2 "$artefacts/program-windows-menu.png"
screenshot "$window" "$artefacts/program-windows-copy-dialog.png"
grid="$(awk -F '\t' '$2 == "grid" { print $3; exit }' "$probe")"
read -r gx gy _ <<<"$grid"
found=""
# The list's probe line names its selected row: the layers beside it are that program's then.
selected_row() { awk -F '\t' '$2 == "grid" { print $5; exit }' "$probe"; }
for row in $(seq 0 11); do
    xdotool mousemove $(( gx + 120 )) $(( gy + 17 + 34 * row )) click 1
    for _ in $(seq 40); do take_probe; [ "$(selected_row)" = "$row" ] && break; sleep 0.25; done
    if [ "$(awk -F '\t' '$1 ~ /^copy layer/' "$probe" | wc -l)" = 3 ]; then found=$row; break; fi
done
[ -n "$found" ] || { cat "$probe"; fail "no program with three layers among the first twelve"; }
source_name="$(awk -F '\t' '$1 == "copy layer 3" { print $5 }' "$probe")"
echo "row $found holds three layers; the third is \"$source_name\""
screenshot "$window" "$artefacts/program-windows-copy-source.png"
read -r cx cy <<<"$(nth_centre Level 3)"
xdotool mousemove "$cx" "$cy" click 1
wait_for_line '^layer 0 1$'
wait_for_line '^F0 07 46 03 00 02 00 00 00 01 01 01 '
screenshot "$window" "$artefacts/program-windows-copied.png"
# A press anywhere on a row copies it: the first row's name, then the third row's key strip.
copies() { grep -c '^F0 07 46 03 00 02 00 00 00 01 01 01 ' "$record" || true; }
row_at() { awk -F '\t' -v id="copy layer $1" -v dx="$2" -v dy="$3" '$1 == id { split($3, b, " "); print b[1] + dx, b[2] + dy; exit }' "$probe"; }
take_probe
for row_and_place in "1 80 16" "3 380 17"; do
    read -r row px py <<<"$row_and_place"
    before="$(copies)"
    read -r cx cy <<<"$(row_at "$row" "$px" "$py")"
    xdotool mousemove "$cx" "$cy" click 1
    for _ in $(seq 50); do [ "$(copies)" -gt "$before" ] && break; sleep 0.1; done
    [ "$(copies)" = $(( before + 1 )) ] || fail "a press at ($px, $py) of layer row $row sent $(( $(copies) - before )) layer messages"
done
[ "$(grep -cx 'layer 0 1' "$record")" = 3 ] || fail "the simulator did not store the three copies"
screenshot "$window" "$artefacts/program-windows-copied-by-row.png"
count_before="$(grep -cx "$request" "$record")"

echo "== CLOSE: the editor shows the copied layer"
click_hub $(( 16 + 860 )) 722
for _ in $(seq 50); do
    take_probe
    [ "$(awk -F '\t' '$1 == "layer 2" { print $5 }' "$probe")" = "$source_name" ] && break
    sleep 0.2
done
[ "$(awk -F '\t' '$1 == "layer 2" { print $5 }' "$probe")" = "$source_name" ] || { cat "$probe"; fail "the editor's second row does not show \"$source_name\""; }
[ "$(grep -cx "$request" "$record")" = $(( count_before + 1 )) ] || fail "the editor did not ask once for the buffer again"
screenshot "$window" "$artefacts/program-windows-editor-again.png"

echo "== full screen, IMPORT LAYER: the lists stand apart"
read -r dw _ <<<"$(xdpyinfo | awk '/dimensions:/ { split($2, d, "x"); print d[1], d[2] }')"
eval "$(xdotool getwindowgeometry --shell "$window")"
click_at_border $(( 16 + WIDTH - 8 - 92 + 28 )) 15
for _ in $(seq 50); do eval "$(xdotool getwindowgeometry --shell "$window")"; [ "$WIDTH" = "$dw" ] && break; sleep 0.1; done
[ "$WIDTH" = "$dw" ] || fail "the window did not go full screen"
wait_still "$window" || true
import_layer 1 "$artefacts/program-windows-full-menu.png"
mark_screen "$window"
xdotool mousemove $(( $(awk -F '\t' '$2 == "grid" { split($3, b, " "); print b[1] + 120; exit }' "$probe") )) \
    $(( $(awk -F '\t' '$2 == "grid" { split($3, b, " "); print b[2] + 17 + 34 * '"$found"'; exit }' "$probe") )) click 1
for _ in $(seq 30); do take_probe; grep -q '^copy layer 1' "$probe" && break; sleep 0.2; done
grep -q '^copy layer 1' "$probe" || fail "choosing a program at full screen showed no layers"
screenshot "$window" "$artefacts/program-windows-full-copy-dialog.png"
grid_right="$(awk -F '\t' '$2 == "grid" { split($3, b, " "); print b[1] + b[3]; exit }' "$probe")"
layers_left="$(awk -F '\t' '$1 == "copy layer 1" { split($3, b, " "); print b[1]; exit }' "$probe")"
echo "the program list ends at $grid_right, the layer rows start at $layers_left"
(( layers_left - grid_right > 20 )) || fail "the program list reaches over the layer list"

kill -TERM "$app_pid"
wait_exit
echo "program windows test passed"
