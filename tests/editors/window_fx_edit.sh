#!/usr/bin/env bash
# The FX edit frame in the real window. Nothing the user can press opens it: the FX chain
# selector is opened for channel 1's insert slot from the program editor, and a line of the
# simulator's command file hands the hub that selector's edit request. The frame shows a
# dark page with the small display and CLOSE at its corner; CLOSE closes it and the
# selector, and the program ends cleanly.
set -euo pipefail
. "$(dirname "$0")/../support/x11.sh"
. "$(dirname "$0")/../support/app_window.sh"
vx9_begin_window_test "$@"

. "$(dirname "$0")/../support/ui_probe.sh"
record="$work/record.txt"
export VX9LT_SIM_RECORD="$record"

start_in_program_mode 1 "$work/appdata"
eval "$(xdotool getwindowgeometry --shell "$window")"
page_w=$(( WIDTH - 8 - 32 ))
page_h=$(( HEIGHT - 8 - 64 ))

echo "== EDIT, the Insert chain box: the selector"
click_hub 200 235
wait_record 'program 0 3' 1
click_hub 575 334
for _ in $(seq 50); do take_probe; grep -q '^Insert FX' "$probe" && break; sleep 0.2; done
grep -q '^Insert FX' "$probe" || { cat "$probe"; fail "the program editor did not open"; }
read -r ix iy <<<"$(centre_of 'Insert FX')"
xdotool mousemove "$ix" "$iy" click 1
for _ in $(seq 30); do take_probe; grep -q $'\tgrid\t' "$probe" && ! grep -q '^Insert FX' "$probe" && break; sleep 0.2; done
grep -q $'\tgrid\t' "$probe" || { cat "$probe"; fail "the FX chain selector did not open"; }

echo "== the selector's edit request"
echo selector-edit >>"$commands"
for _ in $(seq 30); do take_probe; grep -q $'\tgrid\t' "$probe" || break; sleep 0.2; done
! grep -q $'\tgrid\t' "$probe" || { cat "$probe"; fail "the selector is still shown"; }
screenshot "$window" "$artefacts/fx-edit.png"
# The dark page, the display's face at the page's corner, CLOSE 70 and 50 in from the far corner.
[ "$(hub_pixel "$artefacts/fx-edit.png" 500 400)" = "25 25 25" ] || fail "the page is not 0xff191919: $(hub_pixel "$artefacts/fx-edit.png" 500 400)"
[ "$(region_colours "$artefacts/fx-edit.png" 16 64 216 48)" -gt 4 ] || fail "no display at the page's corner"
close_x=$(( 16 + page_w - 70 )) close_y=$(( 64 + page_h - 50 ))
[ "$(region_colours "$artefacts/fx-edit.png" "$close_x" "$close_y" 60 36)" -gt 4 ] || fail "no CLOSE at the corner"

echo "== CLOSE"
mark_screen "$window"
click_hub $(( close_x + 30 )) $(( close_y + 18 ))
wait_changed "$window"
take_probe
! grep -q $'\tgrid\t' "$probe" || fail "the selector came back"
! grep -q '^Insert FX' "$probe" || fail "a page stayed open"
screenshot "$window" "$artefacts/fx-edit-closed.png"
[ "$(hub_pixel "$artefacts/fx-edit-closed.png" $(( close_x + 30 )) $(( close_y + 18 )))" != "$(hub_pixel "$artefacts/fx-edit.png" $(( close_x + 30 )) $(( close_y + 18 )))" ] \
    || fail "CLOSE is still drawn"

kill -TERM "$app_pid"
wait_exit
echo "window FX edit test passed"
