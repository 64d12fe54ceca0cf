#!/usr/bin/env bash
# The controller pages of the setup editor in the real window against the simulated
# instrument: each tab's rows stand 76 pixels apart (with the scroller at x 795 where the
# page has one); Slider 2's Mode clicked to MIDI CC shows its boxes at once, sends the mode
# and asks for the zone, which comes back with the new mode; a wheel notch on its Scale
# sends one burst; the KNOB scroller dragged and released settles on a row; a wheel turn on
# the SWITCH scroller moves the rows. Screenshots go to the artefacts folder.
set -euo pipefail
. "$(dirname "$0")/../support/x11.sh"
. "$(dirname "$0")/../support/app_window.sh"
vx9_begin_window_test "$@"

record="$work/record.txt"
export VX9LT_SIM_RECORD="$record"
. "$(dirname "$0")/../support/ui_probe.sh"
. "$(dirname "$0")/../support/setup_editor.sh"

# hub_top <id>: the control's top in hub coordinates.
hub_top() { echo $(( $(top_of "$1") - Y - 4 )); }
# open_tab <tab index> <id of a box of the first row>: the tab's page, once that box shows.
open_tab() {
    for _ in 1 2 3; do
        tab_click "$1"
        for _ in $(seq 25); do take_probe; [ -n "$(probe_field "$2" 3)" ] && return 0; sleep 0.2; done
    done
    cat "$probe"; fail "tab $1 did not show \"$2\""
}
# check_rows <png> <box y in the row> <id>...: row i's box stands at 76 i + y on the page,
# and the framed panel's edge marks each row's top.
check_rows() {
    local png="$1" boxY="$2" i=0
    shift 2
    for id in "$@"; do
        [ "$(hub_top "$id")" = $(( page_y + 76 * i + boxY )) ] || fail "\"$id\" stands at $(hub_top "$id"), not row $i"
        [ "$(hub_pixel "$png" $(( page_x + 300 )) $(( page_y + 76 * i + 1 )))" \
            != "$(hub_pixel "$png" $(( page_x + 300 )) $(( page_y + 76 * i + 20 )))" ] || fail "no panel edge at row $i"
        i=$(( i + 1 ))
    done
}
has_scroller() {
    [ "$(region_colours "$1" $(( page_x + 795 )) $(( page_y + 10 )) 44 460)" -gt 1 ] || fail "no scroller at x 795"
}

start_in_program_mode 1 "$work/appdata"
open_editor

echo "== WHEEL, SW PEDAL, CC PEDAL, SWITCH, SLIDER, KNOB"
open_tab 4 "Pitch Up Mode"
screenshot "$window" "$artefacts/setup-wheel-page.png"
check_rows "$artefacts/setup-wheel-page.png" 32 "Pitch Up Mode" "Pitch Down Mode" "Mod Wheel Mode"
open_tab 5 "Pedal SW 1a Mode"
screenshot "$window" "$artefacts/setup-swpedal-page.png"
check_rows "$artefacts/setup-swpedal-page.png" 12 "Pedal SW 1a Mode" "Pedal SW 1b Mode" "Pedal SW 2a Mode" "Pedal SW 2b Mode"
open_tab 6 "CC Pedal Mode"
screenshot "$window" "$artefacts/setup-ccpedal-page.png"
check_rows "$artefacts/setup-ccpedal-page.png" 32 "CC Pedal Mode"
open_tab 7 "Variation Sw. Mode"
screenshot "$window" "$artefacts/setup-switch-page.png"
check_rows "$artefacts/setup-switch-page.png" 12 "Variation Sw. Mode" "Arp Sw. Mode" "Arp Latch Mode" "CC Sequencer Mode" \
    "Switch 1 Mode" "Switch 2 Mode"
has_scroller "$artefacts/setup-switch-page.png"
open_tab 9 "Knob 1 Mode"
screenshot "$window" "$artefacts/setup-knob-page.png"
check_rows "$artefacts/setup-knob-page.png" 32 "Knob 1 Mode" "Knob 2 Mode" "Knob 3 Mode" "Knob 4 Mode" "Knob 5 Mode"
has_scroller "$artefacts/setup-knob-page.png"
open_tab 8 "Slider 2 Mode"
screenshot "$window" "$artefacts/setup-slider-page.png"
check_rows "$artefacts/setup-slider-page.png" 32 "Slider 1 Mode" "Slider 2 Mode" "Slider 3 Mode" "Slider 4 Mode" "Slider 5 Mode"
has_scroller "$artefacts/setup-slider-page.png"

echo "== Slider 2's Mode clicked"
click_mode() { click_screen $(centre_of 'Slider 2 Mode'); }
# mode_round <old> <new>: one click steps the mode; its burst goes out, then the zone request,
# and the row shows the new mode's boxes at once.
mode_round() {
    local requests_before burst_at request_at
    requests_before="$(count_lines "$(zone_request 0)")"
    click_mode
    wait_for_line "^address 0 5 0 2 5 14 $2\$"
    for _ in $(seq 100); do [ "$(count_lines "$(zone_request 0)")" -gt "$requests_before" ] && break; sleep 0.1; done
    [ "$(count_lines "$(zone_request 0)")" -gt "$requests_before" ] || fail "no zone request after the Mode change"
    burst_at="$(grep -nE "^address 0 5 0 2 5 14 $2\$" "$record" | tail -1 | cut -d: -f1)"
    request_at="$(grep -nE "$(zone_request 0)" "$record" | tail -1 | cut -d: -f1)"
    [ "$burst_at" -lt "$request_at" ] || fail "the zone was asked for before the mode was sent"
    wait_for_line '^setup-controller 0 57 '
}
# boxes_follow_mode: after the answer, the row shows Scale exactly in MIDI CC.
boxes_follow_mode() {
    wait_still "$window" || true
    take_probe
    case "$(probe_field 'Slider 2 Mode' 4)" in
        0) for box in Destination Scale Offset Curve "Entry Position" "Exit Value"; do
               [ -n "$(probe_field "Slider 2 $box" 3)" ] || fail "Slider 2 does not show $box in MIDI CC"
           done ;;
        -1) [ -z "$(probe_field 'Slider 2 Scale' 3)" ] || fail "Slider 2 shows Scale while OFF" ;;
        *) fail "Slider 2's Mode shows $(probe_field 'Slider 2 Mode' 5)" ;;
    esac
}
if [ "$(probe_field 'Slider 2 Mode' 4)" = 0 ]; then
    mode_round 0 -1
    boxes_follow_mode
    screenshot "$window" "$artefacts/setup-slider-off.png"
fi
if [ "$(probe_field 'Slider 2 Mode' 4)" = -1 ]; then
    mode_round -1 0
    probe_until_shown 'Slider 2 Scale'
    boxes_follow_mode
fi
screenshot "$window" "$artefacts/setup-slider-midi-cc.png"

echo "== a wheel notch on Slider 2's Scale"
bursts_before="$(count_lines '^address 0 5 0 2 5 1 ')"
read -r sx sy <<<"$(centre_of 'Slider 2 Scale')"
xdotool mousemove "$sx" "$sy"; sleep 0.2; xdotool click 4
wait_for_line '^address 0 5 0 2 5 1 '
# Time for a second burst to come, which must not (a pause before a count, no action).
sleep 0.5
[ "$(count_lines '^address 0 5 0 2 5 1 ')" = $(( bursts_before + 1 )) ] || fail "not exactly one Scale burst"

echo "== KNOB: the scroller dragged and released"
open_tab 9 "Knob 1 Mode"
top_before="$(hub_top 'Knob 2 Mode')"
mark_screen "$window"
xdotool mousemove $(screen_of $(( page_x + 795 + 22 )) $(( page_y + 100 ))) mousedown 1
for step in 1 2 3 4 5 6; do xdotool mousemove $(screen_of $(( page_x + 817 )) $(( page_y + 100 + 20 * step ))); sleep 0.1; done
xdotool mouseup 1
wait_changed "$window"
take_probe
top_after="$(hub_top 'Knob 2 Mode')"
moved=$(( top_before - top_after ))
[ "$moved" -gt 0 ] && [ $(( moved % 76 )) = 0 ] || fail "the knob rows moved by $moved, not a whole number of rows"
screenshot "$window" "$artefacts/setup-knob-scrolled.png"

echo "== SWITCH: a wheel turn on the scroller"
open_tab 7 "Variation Sw. Mode"
top_before="$(hub_top 'Arp Sw. Mode')"
mark_screen "$window"
xdotool mousemove $(screen_of $(( page_x + 817 )) $(( page_y + 200 ))); sleep 0.2; xdotool click 4
wait_changed "$window"
take_probe
top_after="$(hub_top 'Arp Sw. Mode')"
[ "$(( top_before - top_after ))" = 20 ] || fail "a wheel notch moved the switch rows by $(( top_before - top_after )), not 20"
screenshot "$window" "$artefacts/setup-switch-wheel.png"

kill -TERM "$app_pid"
wait_exit
echo "setup controller pages window test passed"
