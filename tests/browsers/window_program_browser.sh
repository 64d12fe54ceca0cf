#!/usr/bin/env bash
# The program browser in the real window, in program mode against the simulated instrument:
# a program chosen by category and click, by the keypad and by the knob; a favourite
# reassigned by a hold through the value chooser, saved, recalled and still there after a
# restart. Asserts on what the simulator recorded and on "Favorites.dat".
set -euo pipefail
. "$(dirname "$0")/../support/x11.sh"
. "$(dirname "$0")/../support/app_window.sh"
vx9_begin_window_test "$@"
catalogue="$(dirname "$0")/../../tools/factory/programs.txt"

# The browser's (0, 0) is hub (16, 126); browser_click <x> <y> in the browser's space.
browser_click() { click_hub $(( 16 + $1 )) $(( 126 + $2 )); }
# record_count <line>: how often the record holds the line.
record_count() { grep -cx "$1" "$record" 2>/dev/null || true; }
# choose_expecting <program> <action...>: runs the action and waits for that program's select.
choose_expecting() {
    local program="$1"; shift
    local before; before="$(record_count "program 0 $program")"
    "$@"
    wait_record "program 0 $program" $(( before + 1 ))
}
favourite_entry() { od -An -tu1 -j"$(( 3 * $1 ))" -N3 "$folder/Favorites.dat" | tr -s ' ' | sed 's/^ //'; }

record="$work/record.txt"
export VX9LT_SIM_RECORD="$record"
folder="$work/appdata/PlugLT VX9 LT"
start_in_program_mode 1 "$work/appdata"
screenshot "$window" "$artefacts/program-browser.png"

echo "== the page at its places"
# Rows at a 34-pixel pitch: the lines between rows differ from the rows' middles.
[ "$(region_colours "$artefacts/program-browser.png" 56 150 310 544)" -gt 1 ] || fail "the grid is flat"
[ "$(region_colours "$artefacts/program-browser.png" 392 148 280 150)" -gt 1 ] || fail "the display face is flat"
[ "$(region_colours "$artefacts/program-browser.png" 416 414 70 34)" -gt 1 ] || fail "no FACTORY button"
[ "$(region_colours "$artefacts/program-browser.png" 822 154 46 34)" -gt 1 ] || fail "no keypad"

echo "== ORGAN, then its third row"
organ_third="$(awk -F'|' '$1 ~ /^[0-9]+ *$/ && $3+0 == 4 { n++; if (n == 3) { print $1+0; exit } }' "$catalogue")"
[ -n "$organ_third" ] || fail "no third organ program in the catalogue"
mark_screen "$window"
browser_click 559 353
wait_changed "$window"
choose_expecting "$organ_third" browser_click 150 $(( 24 + 2 * 34 + 17 ))
screenshot "$window" "$artefacts/program-browser-organ.png"

echo "== 1, 2, Enter"
type_twelve() { browser_click 829 45; browser_click 887 45; browser_click 945 153; }
choose_expecting 12 type_twelve

echo "== a wheel notch on the knob"
wheel_up() { xdotool mousemove $(screen_of $(( 16 + 740 )) $(( 126 + 83 ))) click 4; }
choose_expecting 13 wheel_up

echo "== FAVORITES, a hold on slot 0, a pick in the chooser"
mark_screen "$window"
browser_click 866 518
screenshot "$window" "$artefacts/favourites-popup.png"
[ ! -e "$folder/Favorites.dat" ] || fail "a favourites file before the first store"
xdotool mousemove $(screen_of $(( 16 + 119 )) $(( 126 + 86 ))) mousedown 1
sleep 1.2 # the hold itself
mark_screen "$window"
xdotool mouseup 1
screenshot "$window" "$artefacts/favourites-chooser.png"
# The chooser's INC three times, each once the one before has chosen its program, then a
# press left of its panel closes it and stores the last one.
for _ in 1 2 3; do
    chosen="$(grep -c '^program 0 ' "$record" || true)"
    click_hub $(( 744 + 214 )) 618
    for _ in $(seq 100); do [ "$(grep -c '^program 0 ' "$record" || true)" -gt "$chosen" ] && break; sleep 0.1; done
done
last_chosen="$(grep '^program 0 ' "$record" | tail -n 1 | awk '{ print $3 }')"
click_hub 300 400
stored() { [ -f "$folder/Favorites.dat" ] && read -r _ h l <<<"$(favourite_entry 0)" && [ $(( h * 256 + l )) = "$last_chosen" ]; }
for _ in $(seq 150); do stored && break; sleep 0.1; done
[ "$(stat -c %s "$folder/Favorites.dat" 2>/dev/null || echo 0)" = 96 ] || fail "Favorites.dat does not hold 96 bytes"
read -r kind high low <<<"$(favourite_entry 0)"
favourite=$(( high * 256 + low ))
[ "$kind" = 0 ] && [ "$favourite" -gt 0 ] || fail "entry 0 is not a program: $kind $high $low"
echo "slot 0 holds program $favourite"
[ "$(tail -c 93 "$folder/Favorites.dat" | tr -d '\0' | wc -c)" = 0 ] || fail "other entries were written"
screenshot "$window" "$artefacts/favourites-stored.png"
[ "$(region_colours "$artefacts/favourites-stored.png" 40 172 190 80)" -gt 1 ] || fail "slot 0 shows no face"

echo "== CLOSE, FAVORITES again, slot 0 recalls the program"
mark_screen "$window"
browser_click 942 558
wait_changed "$window"
choose_expecting 12 type_twelve
mark_screen "$window"
browser_click 866 518
wait_changed "$window"
choose_expecting "$favourite" browser_click 119 86

echo "== after a restart slot 0 still shows it"
kill -TERM "$app_pid"
wait_exit
start_in_program_mode 2 "$work/appdata"
mark_screen "$window"
browser_click 866 518
screenshot "$window" "$artefacts/favourites-after-restart.png"
[ "$(region_colours "$artefacts/favourites-after-restart.png" 40 172 190 80)" -gt 1 ] || fail "slot 0 lost its face"
[ "$(region_colours "$artefacts/favourites-after-restart.png" 264 172 190 80)" = 1 ] || fail "slot 1 shows a face"
choose_expecting "$favourite" browser_click 119 86
kill -TERM "$app_pid"
wait_exit
echo "program browser window test passed"
