#!/usr/bin/env bash
# Writes a program through the real window: from the program browser the program editor of
# channel 1, its WRITE, RENAME and the on-screen keypad, "Test Write" typed on the keypad;
# then RENAME with the computer's keys: Escape closes the panel, Return takes the name.
# A first WRITE that the simulated instrument refuses keeps the dialog open with the failure
# text; the second is read back and closes the dialog. The programs cache written at quit
# must hold entry 4096 under the new name: the folder starts fresh, so only the write and its
# read-back can have put it there, under the Main Category chosen in the dialog. Screenshots
# go to the artefacts folder.
set -euo pipefail
. "$(dirname "$0")/../support/x11.sh"
. "$(dirname "$0")/../support/app_window.sh"
vx9_begin_window_test "$@"
record="$work/record.txt"
export VX9LT_SIM_RECORD="$record"
. "$(dirname "$0")/../support/ui_probe.sh"
checker="${VX9_CACHE_CHECK:-$(dirname "$app")/tests/vx9_cache_check}"
[ -x "$checker" ] || fail "no cache checker at $checker"


# The dialog covers the page area (16, 0, hub width - 32, 768) and centres its content with
# dx = (area width - 454) / 2; below, every place is a hub place worked out from dx.
dx=0
# dialog_list: the probe line of the write dialog's destination list (274 x 612 at (dx + 160, 88)
# of the dialog).
dialog_list() {
    awk -F '\t' -v at="$(( X + 4 + 16 + dx + 160 )) $(( Y + 4 + 88 )) 274 612" '$2 == "grid" && $3 == at { print; exit }' "$probe"
}
# key <x> <y> <width>: clicks the keypad key at that place of the keypad, which stands at
# (dx - 242, 153) of the dialog: 200 left of the rename panel's middle, 20 above its bottom.
key() {
    mark_screen
    click_hub $(( dx - 226 + $1 + $3 / 2 )) $(( 153 + $2 + 11 ))
    wait_changed
}

start_in_program_mode 1 "$work/appdata" --simulator-pace=instant
# The hub fills the window within its 4-pixel border.
dx=$(( (WIDTH - 8 - 32 - 454) / 2 ))
echo "the page area is $(( WIDTH - 8 - 32 )) wide: dx $dx"

echo "== the program editor of channel 1, WRITE"
edit_program_3 'Out Gain'
click_hub 671 88
for _ in $(seq 50); do take_probe; [ -n "$(dialog_list)" ] && break; sleep 0.2; done
line="$(dialog_list)"
[ -n "$line" ] || { grep grid "$probe"; fail "the write dialog's list is not at ($(( dx + 160 )), 88) of the dialog"; }
[ "$(echo "$line" | cut -f 4)" = 4096 ] || fail "the dialog proposes $(echo "$line" | cut -f 4), not 4096"
screenshot "$window" "$artefacts/write-dialog.png"
# The display's backdrop: black around the display at (dx - 150, 120) of the dialog.
[ "$(hub_pixel "$artefacts/write-dialog.png" $(( dx - 180 )) 75)" = "0 0 0" ] || fail "no black backdrop around the display"
[ "$(region_colours "$artefacts/write-dialog.png" $(( dx - 134 )) 120 216 48)" -gt 4 ] || fail "the display shows nothing"
[ "$(region_colours "$artefacts/write-dialog.png" $(( dx + 180 )) 63 100 20)" -gt 2 ] || fail "no \"Destination:\" over the list"

echo "== RENAME, Keyboard"
mark_screen "$window"
click_hub $(( dx - 82 )) 246
wait_changed "$window"
mark_screen "$window"
click_hub $(( dx - 26 )) 165
screenshot "$window" "$artefacts/write-keypad.png"
[ "$(hub_pixel "$artefacts/write-keypad.png" $(( dx - 6 )) 248)" = "0 0 0" ] || fail "no keypad under the rename panel"
[ "$(region_colours "$artefacts/write-keypad.png" $(( dx - 226 )) 153 440 88)" -gt 4 ] || fail "the keypad shows no keys"

echo "== clear the name, type \"Test Write\" on the keypad, Enter"
click_hub $(( dx - 26 )) 140
sleep 0.2
xdotool key ctrl+a Delete
sleep 0.2
key 93 22 22    # T
key 5 66 40     # Caps: lower case from here
key 49 22 22    # e
key 34 44 22    # s
key 93 22 22    # t
key 199 66 22   # space
key 5 66 40     # Caps
key 27 22 22    # W
key 5 66 40     # Caps
key 71 22 22    # r
key 159 22 22   # i
key 93 22 22    # t
key 49 22 22    # e
key 296 44 52   # Enter
sleep 0.3

# rename_panel_shown <png>: the panel's own colour between its Cancel and Keyboard buttons,
# 51 pixels into the panel, which stands at (dx - 134, 130).
rename_panel_shown() { [ "$(hub_pixel "$1" $(( dx - 83 )) 165)" = "34 20 20" ]; }
echo "== RENAME, a name typed, Escape: the panel closes and the name stays"
mark_screen "$window"
click_hub $(( dx - 82 )) 246
screenshot "$window" "$work/rename-open.png"
rename_panel_shown "$work/rename-open.png" || fail "RENAME shows no rename panel"
xdotool key ctrl+a
xdotool type --delay 40 "Lost"
mark_screen "$window"
xdotool key Escape
screenshot "$window" "$artefacts/write-rename-escape.png"
rename_panel_shown "$artefacts/write-rename-escape.png" && fail "Escape leaves the rename panel open"
echo "== RENAME, the name typed again, Return takes it as the keypad's Enter does"
click_hub $(( dx - 82 )) 246
sleep 0.5
xdotool key ctrl+a
xdotool type --delay 40 "Test Write"
mark_screen "$window"
xdotool key Return
screenshot "$window" "$artefacts/write-rename-return.png"
rename_panel_shown "$artefacts/write-rename-return.png" && fail "Return leaves the rename panel open"

echo "== Main  Category: SYNTH, the seventh of the menu's twenty"
# The button stands at (dx - 26, 228) of the dialog, 106 x 36.
synth=""
for attempt in 1 2 3 4 5; do
    click_hub $(( dx - 26 + 53 )) $(( 228 + 18 ))
    geometry="$(menu_geometry || true)"
    [ -n "$geometry" ] && [ "$geometry" != "  " ] || continue
    read -r mx my mh <<<"$geometry"
    xdotool mousemove $(( mx + 40 )) $(( my + mh * 13 / 40 ))
    sleep 0.3
    xdotool mousedown 1
    sleep 0.1
    xdotool mouseup 1
    for _ in $(seq 50); do xdotool search --onlyvisible --name '^menu$' >/dev/null 2>&1 || break; sleep 0.1; done
    # The choice reaches the instrument from the menu's callback, after the menu went.
    for _ in $(seq 30); do grep -qx 'address 0 1 0 0 0 0 7' "$record" && { synth=1; break; }; sleep 0.1; done
    [ -n "$synth" ] && break
    xdotool key Escape
    sleep 0.3
done
[ -n "$synth" ] || fail "the category menu sent no SYNTH"
# The instrument files it as the program's category byte, not as arpeggiator data.
wait_record "program-byte 0 30 7" 1
grep -q '^arp-byte 0 ' "$record" && fail "the category reached the arpeggiator data"
sleep 0.3
screenshot "$window" "$artefacts/write-category.png"

name_message="F0 07 46 03 00 02 20 00 00 00 00 11 54 65 73 74 20 57 72 69 74 65 20 20 20 20 20 20 00 00 F7"
request="F0 07 46 03 00 5A 20 00 0A 01 00 20 F7"

echo "== WRITE, refused by the instrument"
echo "refuse-transfers on" >>"$commands"
sleep 0.5
click_hub $(( dx + 530 )) 482
wait_record "$name_message" 1
wait_record "write 138 4096 Test Write" 1
wait_record "$request" 1
# The failure text is long: it reaches the right half of the status line.
for _ in $(seq 40); do
    screenshot "$window" "$work/failure.png" >/dev/null
    [ "$(region_colours "$work/failure.png" $(( dx + 66 )) 320 120 20)" -gt 1 ] && break
    sleep 0.25
done
cp "$work/failure.png" "$artefacts/write-failure.png"
[ "$(region_colours "$artefacts/write-failure.png" $(( dx + 66 )) 320 120 20)" -gt 1 ] || fail "no failure text on the status line"
take_probe
[ -n "$(dialog_list)" ] || fail "the dialog closed after a refused write"

echo "== WRITE again, answered"
echo "refuse-transfers off" >>"$commands"
sleep 0.5
click_hub $(( dx + 530 )) 482
[ "$(grep -cxF "$request" "$record")" -ge 1 ] || fail "no read-back request"
for _ in $(seq 20); do [ "$(grep -cxF "$request" "$record")" -ge 2 ] && break; sleep 0.25; done
[ "$(grep -cxF "$request" "$record")" -ge 2 ] || fail "the second WRITE sent no read-back request"
for _ in $(seq 50); do take_probe; [ -z "$(dialog_list)" ] && break; sleep 0.2; done
[ -z "$(dialog_list)" ] || fail "the write dialog did not close after the read-back"
screenshot "$window" "$artefacts/write-done.png"

unset VX9LT_SIM_RECORD VX9LT_SIM_COMMANDS VX9LT_UI_PROBE
kill -TERM "$app_pid"
wait_exit

echo "== the programs cache"
"$checker" "$work/appdata/PlugLT VX9 LT/O_ProgramData.dat" 138 name 4096 "Test Write" \
    || fail "the programs cache does not hold 4096 as \"Test Write\""
"$checker" "$work/appdata/PlugLT VX9 LT/O_ProgramData.dat" 138 category 4096 7 \
    || fail "the programs cache does not hold 4096 as a SYNTH program"
echo "window write test passed"
