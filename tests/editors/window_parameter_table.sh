#!/usr/bin/env bash
# The virtual parameter table in the real window, against the simulated instrument: INFO
# from the program browser, then from the program editor; each time the table with its
# glass, lines, headers and the program's rows, a press on row 2's controller cell, a
# controller typed into the value chooser, sent, kept by the instrument and shown in the
# cell; CLOSE goes back to the browser or the editor.
set -euo pipefail
. "$(dirname "$0")/../support/x11.sh"
. "$(dirname "$0")/../support/app_window.sh"
vx9_begin_window_test "$@"

. "$(dirname "$0")/../support/ui_probe.sh"
record="$work/record.txt"
export VX9LT_SIM_RECORD="$record"

# The table takes the page area, whose (0, 0) is hub (16, 64); the grid stands at (84, 56).
# The pause keeps one click apart from the next (no double-click).
table_click() { click_hub $(( 16 + $1 )) $(( 64 + $2 )); sleep 0.2; }
cell() { probe_field "Parameter table r$1 c$2" 5; }
# The value chooser's keys, from its panel's left edge at hub x 744 (the hub is 1024 wide).
chooser_key() {
    mark_screen
    case "$1" in
        ENTER) click_hub $(( 744 + 184 + 30 )) $(( 694 + 20 )) ;;
        0) click_hub $(( 744 + 30 + 48 + 20 )) $(( 694 + 20 )) ;;
        *) click_hub $(( 744 + 30 + 48 * (($1 - 1) % 3) + 20 )) $(( 550 + 48 * (($1 - 1) / 3) + 20 )) ;;
    esac
    wait_changed
}
wait_table() {
    for _ in $(seq 50); do take_probe; [ -n "$(probe_field 'Parameter table r0 c0' 3)" ] && return 0; sleep 0.2; done
    cat "$probe"; fail "the parameter table did not open"
}
wait_table_gone() {
    for _ in $(seq 50); do take_probe; [ -z "$(probe_field 'Parameter table r0 c0' 3)" ] && return 0; sleep 0.2; done
    fail "the parameter table did not close"
}

# edit_row_2 <controller> <screenshot name>: the table is open; row 2's controller becomes
# the number, typed into the chooser.
edit_row_2() {
    local c="$1" name="$2"
    [ -n "$(cell 2 0)" ] || { cat "$probe"; fail "the program has no row 2"; }
    screenshot "$window" "$artefacts/$name.png"
    # The glass and the white lines make the grid more than one colour; the headers stand above it.
    [ "$(region_colours "$artefacts/$name.png" 100 120 774 540)" -gt 20 ] || fail "the grid is flat"
    [ "$(region_colours "$artefacts/$name.png" 100 100 774 14)" -gt 2 ] || fail "no column headers"
    read -r x y <<<"$(centre_of 'Parameter table r2 c4')"
    mark_screen
    xdotool mousemove "$x" "$y" click 1
    screenshot "$window" "$artefacts/$name-chooser.png"
    for digit in $(echo "$c" | grep -o .); do chooser_key "$digit"; done
    chooser_key ENTER
    wait_record "address 0 1 0 9 2 2 $c" 1
    [ "$(grep '^address ' "$record" | tail -n 1)" = "address 0 1 0 9 2 2 $c" ] || fail "the last address line is not the controller's"
    # A press left of the chooser's panel closes it.
    click_hub 300 700
    for _ in $(seq 30); do take_probe; [ "$(cell 2 4)" = "# $c" ] && break; sleep 0.2; done
    [ "$(cell 2 4)" = "# $c" ] || { cat "$probe"; fail "row 2 shows $(cell 2 4), not # $c"; }
    screenshot "$window" "$artefacts/$name-edited.png"
    echo "row 2 assigned to controller $c"
}

start_in_program_mode 1 "$work/appdata"

echo "== a program with virtual parameters, INFO from the browser"
# The second program of the list has five rows.
click_hub 200 $(( 126 + 24 + 34 + 17 ))
wait_record 'program 0 2' 1
wait_still "$window" || true
click_hub $(( 16 + 618 + 43 )) $(( 126 + 190 + 18 ))
wait_table
edit_row_2 20 parameter-table
grep -qE "^program-byte 0 [0-9]+ 20$" "$record" || fail "the instrument did not keep the controller"

echo "== CLOSE back to the browser"
table_click $(( 875 + 40 )) $(( 620 + 16 ))
wait_table_gone
grep -q $'\tgrid\t' "$probe" || { cat "$probe"; fail "the browser's list is not shown after CLOSE"; }
screenshot "$window" "$artefacts/parameter-table-closed.png"

echo "== EDIT, then INFO from the program editor"
click_hub 575 334
for _ in $(seq 50); do take_probe; grep -q '^Insert FX' "$probe" && break; sleep 0.2; done
grep -q '^Insert FX' "$probe" || { cat "$probe"; fail "the program editor did not open"; }
click_hub $(( 16 + 375 + 50 )) $(( 64 + 6 + 18 ))
wait_table
[ "$(cell 2 4)" = "# 20" ] || fail "the edit of the first opening is gone: $(cell 2 4)"
edit_row_2 31 parameter-table-editor

echo "== CLOSE back to the editor"
table_click $(( 875 + 40 )) $(( 620 + 16 ))
wait_table_gone
grep -q '^Insert FX' "$probe" || { cat "$probe"; fail "CLOSE did not bring the editor back"; }
screenshot "$window" "$artefacts/parameter-table-editor-closed.png"

kill -TERM "$app_pid"
wait_exit
echo "window parameter table test passed"
