#!/usr/bin/env bash
# Closes each editor and the library manager in the real window: the arpeggiator editor back
# to the program editor, the program editor and the organ-mode editor back to the program
# browser, the multi editor back to the multi browser, and DONE back to the main window.
# After each, the window shows something other than what it showed before the close, within
# a bound and with the pointer left where it pressed, and the footer answers: a click on the
# note player's box and the key z reach the simulated instrument as a note. Screenshots go
# to the artefacts folder.
set -euo pipefail
. "$(dirname "$0")/../support/x11.sh"
. "$(dirname "$0")/../support/app_window.sh"
vx9_begin_window_test "$@"

record="$work/record.txt"
export VX9LT_SIM_RECORD="$record"
. "$(dirname "$0")/../support/ui_probe.sh"
. "$(dirname "$0")/../support/setup_editor.sh"

# probe_lacks <id>: probes until no control so named is shown (10 s).
probe_lacks() {
    for _ in $(seq 25); do take_probe; grep -q "^$1	" "$probe" || return 0; sleep 0.4; done
    fail "$1 is still shown"
}
# expect_changed <what> [png]: after mark_screen, the window's picture differs from the marked
# one within 5 s; the picture goes to the file when one is named.
expect_changed() {
    picture_changed "$window" "${2:-$work/closed.png}" || fail "$1: the window still shows what it showed before"
}
# footer_answers <what>: a click on the note player's box, then z, plays a note on channel 1;
# a press the program took before its page stood is tried again, up to five times.
footer_answers() {
    local notes
    notes="$(count_lines '^90 24 64$')"
    for _ in 1 2 3 4 5; do
        click_hub 500 750
        xdotool key z
        for _ in $(seq 20); do [ "$(count_lines '^90 24 64$')" -gt "$notes" ] && { echo "$1: the footer answers"; return 0; }; sleep 0.1; done
    done
    screenshot "$window" "$artefacts/closing-dead-footer.png"
    fail "$1: the note player took neither the click nor the key"
}
# close_at <hub x> <hub y>: presses CLOSE there, the screen marked before.
close_at() {
    xdotool mousemove $(screen_of "$1" "$2")
    wait_still "$window"
    mark_screen
    xdotool click 1
}

start_in_program_mode 1 "$work/appdata"
footer_answers "at start"

echo "== the program editor, its arpeggiator editor, CLOSE of each"
click_hub 200 235
wait_record 'program 0 3' 1
click_hub 575 334
probe_until_shown 'Out Gain'
# The arpeggiator editor covers the program editor, whose ARP stands at (540, 24) of it.
read -r ex ey <<<"$(probe_field 'Out Gain' 3 | awk '{ print $1 - 320, $2 - 68 }')"
xdotool mousemove $(( ex + 540 )) $(( ey + 24 )) click 1
probe_until_shown 'arp Beats'
# Both CLOSE buttons stand 67 and 46 pixels in from the page area's lower right corner.
close_x=$(( 16 + WIDTH - 8 - 32 - 67 + 30 )); close_y=$(( 64 + HEIGHT - 8 - 64 - 46 + 18 ))
close_at "$close_x" "$close_y"
probe_lacks 'arp Beats'
expect_changed "the arpeggiator editor's CLOSE"
footer_answers "the arpeggiator editor's CLOSE"
close_at "$close_x" "$close_y"
probe_lacks 'Out Gain'
expect_changed "the program editor's CLOSE"
footer_answers "the program editor's CLOSE"

echo "== the organ-mode editor, CLOSE"
# The instrument's program change once the program listens again after the change of mode.
wait_listening
program_change_from_instrument 75
click_hub 575 334
probe_until_shown "16'"
# Its CLOSE stands at (910, 610, 60, 36) of the page area.
close_at $(( 16 + 940 )) $(( 64 + 628 ))
probe_lacks "16'"
expect_changed "the organ-mode editor's CLOSE"
footer_answers "the organ-mode editor's CLOSE"

echo "== MULTI, EDIT, CLOSE"
open_editor
close_at "$close_x" "$close_y"
probe_lacks 'Volume'
expect_changed "the multi editor's CLOSE" "$artefacts/closing-multi-editor.png"
footer_answers "the multi editor's CLOSE"

echo "== the library manager, DONE"
click_hub 36 36
find_manager
wait_still "$manager"
# The pointer stays on DONE: the main window is painted again without a move of it.
xdotool mousemove $(( MX + 954 )) $(( MY + 745 ))
wait_still "$manager"
mark_screen
xdotool click 1
expect_changed "the library manager's DONE" "$artefacts/closing-library-manager.png"
xdotool getwindowname "$manager" >/dev/null 2>&1 && fail "DONE left the manager open"
footer_answers "the library manager's DONE"

unset VX9LT_SIM_RECORD
kill -TERM "$app_pid"
wait_exit
echo "window closing test passed"
