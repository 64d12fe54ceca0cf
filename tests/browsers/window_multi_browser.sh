#!/usr/bin/env bash
# The multi browser in the real window against the simulated instrument: the MULTI tab,
# a multi chosen by click and by the keypad with its zones in the overview, a multi
# favourite reassigned by a hold and recalled, and a program favourite recalled from here,
# which switches to program mode. Asserts on what the simulator recorded.
set -euo pipefail
. "$(dirname "$0")/../support/x11.sh"
. "$(dirname "$0")/../support/app_window.sh"
vx9_begin_window_test "$@"

# The multi browser's (0, 0) is hub (16, 64), the program browser's hub (16, 126).
multi_click() { click_hub $(( 16 + $1 )) $(( 64 + $2 )); }
program_click() { click_hub $(( 16 + $1 )) $(( 126 + $2 )); }
record_count() { grep -cx "$1" "$record" 2>/dev/null || true; }
# expect_after <line> <action...>: runs the action and waits for one more of that line.
expect_after() {
    local line="$1"; shift
    local before; before="$(record_count "$line")"
    "$@"
    wait_record "$line" $(( before + 1 ))
}
favourite_entry() { od -An -tu1 -j"$(( 3 * $1 ))" -N3 "$folder/Favorites.dat" | tr -s ' ' | sed 's/^ //'; }
# hold_at <hub x> <hub y>: a press held past the favourites' hold time.
hold_at() {
    mark_screen
    xdotool mousemove $(screen_of "$1" "$2") mousedown 1
    sleep 1.2 # the hold itself
    xdotool mouseup 1
    wait_changed
}
# The value chooser: INC n times, then a press beside its panel closes it.
chooser_inc() {
    for _ in $(seq "$1"); do mark_screen; click_hub $(( 744 + 214 )) 618; wait_changed; done
    mark_screen
    click_hub 300 400
    wait_changed
}
# Slot s of a popup stands at (12 + 224 * (s % 4), 34 + 110 * (s / 4)); its face is pressed here.
slot_x() { echo $(( 12 + 224 * ($1 % 4) + 107 )); }
slot_y() { echo $(( 34 + 110 * ($1 / 4) + 52 )); }

record="$work/record.txt"
export VX9LT_SIM_RECORD="$record"
folder="$work/appdata/PlugLT VX9 LT"
start_in_program_mode 1 "$work/appdata"

echo "== the MULTI tab"
mark_screen "$window"
expect_after 'playing-mode 2' click_hub 205 34
screenshot "$window" "$artefacts/multi-browser.png"
[ "$(region_colours "$artefacts/multi-browser.png" 40 88 240 544)" -gt 1 ] || fail "the setup list is flat"
# Rows at a 34-pixel pitch: the line under the first row is not its middle.
[ "$(hub_pixel "$artefacts/multi-browser.png" 100 $(( 88 + 34 )))" != "$(hub_pixel "$artefacts/multi-browser.png" 100 $(( 88 + 17 )))" ] \
    || fail "no row line at the 34-pixel pitch"
[ "$(region_colours "$artefacts/multi-browser.png" 366 80 280 150)" -gt 1 ] || fail "the display face is flat"
[ "$(region_colours "$artefacts/multi-browser.png" 306 238 600 28)" -gt 1 ] || fail "no first overview row"

echo "== the row of multi 3 and its five zones"
mark_screen "$window"
expect_after 'multi 3' multi_click 120 $(( 24 + 2 * 34 + 17 ))
screenshot "$window" "$artefacts/multi-browser-3.png"
# Row r of the overview stands at y 9 + 28 r inside it; the fifth row holds a zone.
[ "$(region_colours "$artefacts/multi-browser-3.png" 330 $(( 238 + 9 + 28 * 4 )) 560 22)" -gt 1 ] || fail "the fifth zone row is empty"

echo "== 1, 2, Enter"
type_twelve() { multi_click 803 34; multi_click 863 34; multi_click 923 142; }
expect_after 'multi 12' type_twelve

echo "== FAVORITES, a hold on slot 1, multi 5 in the value chooser"
mark_screen "$window"
multi_click 90 608
wait_changed "$window"
hold_at $(( 16 + $(slot_x 1) )) $(( 64 + $(slot_y 1) ))
chooser_inc 5
for _ in $(seq 150); do [ -f "$folder/Favorites.dat" ] && break; sleep 0.1; done
read -r kind high low <<<"$(favourite_entry 1)"
[ "$kind $high $low" = "1 0 5" ] || fail "slot 1 holds $kind $high $low, not multi 5"
screenshot "$window" "$artefacts/multi-favourite.png"
[ "$(region_colours "$artefacts/multi-favourite.png" $(( 16 + 12 + 224 + 20 )) $(( 64 + 34 + 20 )) 150 60)" -gt 1 ] \
    || fail "slot 1 shows no face"
wait_record 'multi 5' 1 # the reassignment chooses it
expect_after 'multi 5' multi_click "$(slot_x 1)" "$(slot_y 1)"

echo "== a program favourite in slot 2 of the program browser"
multi_click 942 558 # the popup's CLOSE
expect_after 'playing-mode 1' click_hub 104 34
wait_still "$window" || true
mark_screen "$window"
program_click 866 518
wait_changed "$window"
hold_at $(( 16 + $(slot_x 2) )) $(( 126 + $(slot_y 2) ))
chooser_inc 3
read -r kind high low <<<"$(favourite_entry 2)"
favourite=$(( high * 256 + low ))
[ "$kind" = 0 ] && [ "$favourite" -gt 0 ] || fail "slot 2 is not a program: $kind $high $low"
echo "slot 2 holds program $favourite"
program_click 942 558

echo "== slot 2 pressed in the multi browser's popup"
expect_after 'playing-mode 2' click_hub 205 34
wait_still "$window" || true
mark_screen "$window"
multi_click 90 608
screenshot "$window" "$artefacts/multi-favourites-before.png"
modes_before="$(record_count 'playing-mode 1')"
mark_screen "$window"
expect_after "program 0 $favourite" multi_click "$(slot_x 2)" "$(slot_y 2)"
wait_record 'playing-mode 1' $(( modes_before + 1 ))
# Program mode is recorded before the program.
mode_line="$(grep -nx 'playing-mode 1' "$record" | tail -1 | cut -d: -f1)"
program_line="$(grep -nx "program 0 $favourite" "$record" | tail -1 | cut -d: -f1)"
[ "$mode_line" -lt "$program_line" ] || fail "the program came before program mode"
screenshot "$window" "$artefacts/multi-program-favourite.png"
# The PROGRAM tab's lamp lights: its box looks different from before.
tab_crop() { convert "$1" -crop "95x22+$(( 4 + 58 ))+$(( 4 + 24 ))" +repage "$2"; }
tab_crop "$artefacts/multi-favourites-before.png" "$work/tab-before.png"
tab_crop "$artefacts/multi-program-favourite.png" "$work/tab-after.png"
lit="$(compare -metric AE "$work/tab-before.png" "$work/tab-after.png" null: 2>&1 || true)"
[ "${lit%%.*}" -gt 10 ] || fail "the PROGRAM tab did not light ($lit pixels changed)"
# The program browser's popup, with slot 2's face, covers its page.
[ "$(region_colours "$artefacts/multi-program-favourite.png" $(( 16 + 12 + 448 + 20 )) $(( 126 + 34 + 20 )) 150 60)" -gt 1 ] \
    || fail "the program browser's favourites are not shown"
kill -TERM "$app_pid"
wait_exit
echo "multi browser window test passed"
