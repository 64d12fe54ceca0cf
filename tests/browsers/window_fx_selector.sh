#!/usr/bin/env bash
# The FX chain selector in the real window: from the program browser, EDIT, then the
# editor's Insert chain box opens it over the editor; a category and a row send that chain
# for channel 1's insert slot, a typed number of another category and "Enter" send it too,
# and CLOSE brings the editor back. Asserts on the simulated instrument's record.
set -euo pipefail
. "$(dirname "$0")/../support/x11.sh"
. "$(dirname "$0")/../support/app_window.sh"
vx9_begin_window_test "$@"

. "$(dirname "$0")/../support/ui_probe.sh"
record="$work/record.txt"
export VX9LT_SIM_RECORD="$record"

grid_field() { awk -F '\t' -v f="$1" '$2 == "grid" { print $f; exit }' "$probe"; }
record_count() { grep -cx "$1" "$record" 2>/dev/null || true; }
# The selector's panel stands at hub (px, 64): the page area is (16, 64), 32 pixels narrower
# and 64 lower than the hub, which is the window less its 4-pixel border; the 1010-pixel
# panel is centred across it (truncated). Its parts are placed from the panel.
page_geometry() {
    eval "$(xdotool getwindowgeometry --shell "$window")"
    page_w=$(( WIDTH - 8 - 32 ))
    page_h=$(( HEIGHT - 8 - 64 ))
    px=$(( 16 + (page_w - 1010) / 2 ))
}
# The pause keeps one click apart from the next (no double-click).
panel_click() { click_hub $(( px + $1 )) $(( 64 + $2 )); sleep 0.2; }
# Keypad key "1"-"9", "0" and "Enter": three columns 57 apart from x 786, rows 36 apart from y 28.
key_click() {
    local column row
    case "$1" in
        0) column=1 row=3 ;;
        Enter) column=2 row=3 ;;
        *) column=$(( ($1 - 1) % 3 )) row=$(( ($1 - 1) / 3 )) ;;
    esac
    panel_click $(( 786 + 57 * column + 22 )) $(( 28 + 36 * row + 17 ))
}
# The category buttons: 84 apart from x 370, six a row; Reverb is category 1, Chorus 2.
category_click() { panel_click $(( 370 + 84 * $1 + 36 )) $(( 300 + 18 )); }
# Row r of the list (0 first), 34 pixels a row from panel (36, 36).
row_click() { panel_click 156 $(( 36 + 34 * $1 + 17 )); }
insert_line() { echo "address 0 1 0 5 0 1 $1"; }
# wait_grid_row <row>: the probe shows the list with that row selected; sets chain.
wait_grid_row() {
    for _ in $(seq 30); do
        take_probe
        [ "$(grid_field 5)" = "$1" ] && { chain="$(grid_field 4)"; return 0; }
        sleep 0.2
    done
    cat "$probe"; fail "the selector's list has not row $1 selected"
}

start_in_program_mode 1 "$work/appdata"
page_geometry

echo "== a program, EDIT, the Insert chain box"
edit_program_3 'Insert FX'
read -r ix iy <<<"$(centre_of 'Insert FX')"
# One click: the press already asks for the selector, a second would land on its list.
mark_screen "$window"
xdotool mousemove "$ix" "$iy" click 1
for _ in $(seq 30); do take_probe; grep -q '^Insert FX' "$probe" || break; sleep 0.2; done
! grep -q '^Insert FX' "$probe" || fail "the FX chain selector did not open over the editor"
screenshot "$window" "$artefacts/fx-selector.png"
read -r gx gy _ <<<"$(grid_field 3)"
eval "$(xdotool getwindowgeometry --shell "$window")"
[ "$(( gx - X - 4 )) $(( gy - Y - 4 ))" = "$(( px + 36 )) 100" ] || fail "the list is at hub $(( gx - X - 4 )),$(( gy - Y - 4 )), not $(( px + 36 )),100"
[ "$(region_colours "$artefacts/fx-selector.png" $(( px + 386 )) 108 212 103)" -gt 1 ] || fail "the display face is flat"

echo "== Reverb, its second row"
category_click 1
row_click 1
wait_grid_row 1
reverb="$chain"
wait_record "$(insert_line "$reverb")" 1
screenshot "$window" "$artefacts/fx-selector-reverb.png"
echo "Reverb chain $reverb sent"

echo "== a chorus chain typed from the Reverb list"
category_click 2
row_click 0
wait_grid_row 0
chorus="$chain"
wait_record "$(insert_line "$chorus")" 1
[ "$chorus" != "$reverb" ] || fail "Chorus and Reverb gave the same chain $chorus"
category_click 1
row_click 0
wait_grid_row 0
before="$(record_count "$(insert_line "$chorus")")"
for digit in $(echo "$chorus" | grep -o .); do key_click "$digit"; done
key_click Enter
wait_record "$(insert_line "$chorus")" $(( before + 1 ))
echo "typed chain $chorus sent"

echo "== CLOSE"
# CLOSE, 60 x 36: 80 pixels in from the panel's right edge, 70 up from the selector's
# bottom (the page area's height less 20).
panel_click $(( 1010 - 80 + 30 )) $(( page_h - 20 - 70 + 18 ))
for _ in $(seq 30); do take_probe; grep -q '^Insert FX' "$probe" && break; sleep 0.2; done
grep -q '^Insert FX' "$probe" || fail "CLOSE did not bring the editor back"
[ "$(probe_field 'Insert FX' 4)" = "$chorus" ] || fail "the Insert FX box shows $(probe_field 'Insert FX' 4), not $chorus"
screenshot "$window" "$artefacts/fx-selector-closed.png"
echo "window FX selector test passed"
