#!/usr/bin/env bash
# The dialogs that hold the window, at full screen: MULTI, EDIT, WRITE; a click where the
# multi editor's CLOSE stands, below the dialog, reaches nothing (the dialog stays, no mode
# goes out); Escape cancels the dialog. Then the MIDI page, its transfer dialog and panel,
# centred with the page. Screenshots of each go to the artefacts folder.
set -euo pipefail
. "$(dirname "$0")/../support/x11.sh"
. "$(dirname "$0")/../support/app_window.sh"
vx9_begin_window_test "$@"
record="$work/record.txt"
export VX9LT_SIM_RECORD="$record"
. "$(dirname "$0")/../support/ui_probe.sh"
. "$(dirname "$0")/../support/setup_editor.sh"

start_in_program_mode 1 "$work/appdata" --simulator-pace=instant

echo "== full screen"
read -r dw dh <<<"$(xdpyinfo | awk '/dimensions:/ { split($2, d, "x"); print d[1], d[2] }')"
click_at_border $(( 16 + WIDTH - 8 - 92 + 28 )) 15
wait_hub_size "$dw" "$dh"
# The hub inside the 1-pixel border of a full-screen window: the helpers' hub places move.
hub_w=$(( WIDTH - 2 )) hub_h=$(( HEIGHT - 2 ))
screen_of() { echo "$(( X + 1 + $1 )) $(( Y + 1 + $2 ))"; }
region_colours() { convert "$1" -crop "${4}x${5}+$(( 1 + $2 ))+$(( 1 + $3 ))" +repage -format '%k' info:; }
wait_still "$window"

echo "== MULTI, EDIT, WRITE"
open_editor
# WRITE at (140, 14, 100, 38) of the editor in the page area.
click_hub $(( 16 + 140 + 50 )) $(( 64 + 14 + 19 ))
# The dialog's destination list: 274 x 612 at (dx + 160, 88) of the dialog at (16, 0).
dx=$(( (hub_w - 32 - 454) / 2 ))
list_at="$(( X + 1 + 16 + dx + 160 )) $(( Y + 1 + 88 )) 274 612"
dialog_list() { awk -F '\t' -v at="$list_at" '$2 == "grid" && $3 == at { print; exit }' "$probe"; }
for _ in $(seq 50); do take_probe; [ -n "$(dialog_list)" ] && break; sleep 0.2; done
[ -n "$(dialog_list)" ] || { grep grid "$probe"; fail "the write dialog's list is not at ($(( dx + 160 )), 88) of the dialog"; }
screenshot "$window" "$artefacts/write-dialog-full-screen.png"
# Below the dialog's 768 rows the veil dims the editor as the dialog does: the same colour
# under the dialog's bottom edge and above it, beside the dark panel.
[ "$(hub_pixel "$artefacts/write-dialog-full-screen.png" 30 760)" = "$(hub_pixel "$artefacts/write-dialog-full-screen.png" 30 $(( hub_h - 60 )))" ] \
    || fail "the window below the dialog is not veiled as the dialog veils"

echo "== a click where the editor's CLOSE stands reaches nothing"
closing='^address 0 12 0 0 0 11 2$'
modes="$(count_lines "$closing")"
click_hub $(( hub_w - 53 )) $(( hub_h - 28 ))
take_probe
[ -n "$(dialog_list)" ] || fail "the write dialog went at a click below it"
[ "$(count_lines "$closing")" = "$modes" ] || fail "the click below the dialog closed the editor behind it"

echo "== Escape cancels the dialog; the editor is back"
mark_screen "$window"
xdotool key Escape
wait_changed "$window"
take_probe
[ -z "$(dialog_list)" ] || fail "Escape left the write dialog open"
grep -q '^Volume' "$probe" || fail "the multi editor is not back after the dialog"

echo "== the MIDI page and its transfer dialog, centred with the page"
click_hub $(( hub_w - 53 )) $(( hub_h - 28 ))
wait_count "$closing" $(( modes + 1 ))
wait_still "$window"
identities="$(grep -cx 'F0 7E 7F 06 01 F7' "$record" || true)"
click_hub 517 34
wait_record 'F0 7E 7F 06 01 F7' $(( identities + 1 ))
# The port panel stands in the middle of the page: (214, 120) of a 1028-wide one, moved.
shift=$(( (hub_w - 1028) / 2 ))
screenshot "$window" "$artefacts/midi-page-full-screen.png"
[ "$(region_colours "$artefacts/midi-page-full-screen.png" $(( 234 + shift + 10 )) $(( 64 + 220 + 5 )) 300 30)" -gt 2 ] \
    || fail "no input box at ($(( 234 + shift )), 284)"
mark_screen "$window"
click_hub $(( 304 + shift )) 562
wait_changed "$window"
screenshot "$window" "$artefacts/transfer-dialog-full-screen.png"
# "Programs" at (120, 90) of the dialog, moved as the page's panel; nothing at its old place.
[ "$(region_colours "$artefacts/transfer-dialog-full-screen.png" $(( 120 + shift + 20 )) $(( 64 + 90 + 8 )) 100 14)" -gt 2 ] \
    || fail "no Programs button at ($(( 120 + shift )), 154)"
[ "$(region_colours "$artefacts/transfer-dialog-full-screen.png" 140 $(( 64 + 90 + 8 )) 100 14)" = 1 ] \
    || fail "a button stands at the dialog's left edge"
echo "== Programs: the transfer panel's controls stand with the dialog's buttons"
click_hub $(( 120 + shift + 70 )) $(( 64 + 90 + 15 ))
# The panel's empty track at (400, 300) of the dialog, moved as the buttons.
wait_pixel "$work/panel.png" $(( 700 + shift )) 376 "118 118 129" "the transfer panel's track"
cp "$work/panel.png" "$artefacts/transfer-panel-full-screen.png"
echo "== Escape: the panel goes, then the dialog"
for _ in 1 2; do
    mark_screen "$window"
    xdotool key Escape
    wait_changed "$window"
done

echo "== quit"
eval "$(xdotool getwindowgeometry --shell "$window")"
click_at_border $(( 16 + WIDTH - 2 - 92 + 45 )) 15
unset VX9LT_SIM_RECORD
wait_exit
echo "window full-screen dialogs test passed"
