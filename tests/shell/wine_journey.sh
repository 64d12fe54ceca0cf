#!/usr/bin/env bash
# The Windows program's window under Wine, on a virtual display, driven as the Linux window
# tests drive theirs: it starts with the simulated instrument and a program folder of its
# own, the footer names the simulator, a program chosen by click reaches the simulator, the
# program editor opens and a value dragged there reaches it too, the bar's quit button ends
# the program, and the files it writes at quit are there.
#
#   wine_journey.sh <program .exe> <artefacts folder> <wine-run.sh> <Wine folder>
set -euo pipefail
exe="$1"
wine_run="$3"
wine_folder="$4"
. "$(dirname "$0")/../support/x11.sh"
. "$(dirname "$0")/../support/app_window.sh"
vx9_begin_window_test "$exe" "$2"

# The program started through Wine (exec'd, so that app_pid is the program itself).
app="$work/app"
printf '#!/bin/sh\nexec "%s" "%s" "%s" "$@"\n' "$wine_run" "$wine_folder" "$exe" >"$app"
chmod +x "$app"
# What the Windows program is told of this machine's folders: drive Z:, back slashes.
windows_path() { printf 'Z:%s' "${1//\//\\}"; }

record="$work/record.txt"
export VX9LT_SIM_RECORD
VX9LT_SIM_RECORD="$(windows_path "$record")"
. "$(dirname "$0")/../support/ui_probe.sh"
VX9LT_SIM_COMMANDS="$(windows_path "$commands")"
VX9LT_UI_PROBE="$(windows_path "$probe")"
# The machine's own MIDI ports (under Wine, its ALSA ports) stay off the lists.
export VX9LT_NO_PLATFORM_MIDI=1

echo "== start with the simulated instrument"
# Under Wine the first start of a program takes longer than on Linux: its window is waited for.
start_app "$(windows_path "$work/appdata")"
for _ in $(seq 60); do
    [ -n "$(vx9_find_window '^Orvanne VX9 LT$' 10)" ] && break
    kill -0 "$app_pid" 2>/dev/null || break
done
find_window 'Orvanne VX9 LT'
wait_hub_size
wait_record 'playing-mode 1' 1
screenshot "$window" "$artefacts/wine-hub.png"
[ "$(region_colours "$artefacts/wine-hub.png" 56 150 310 544)" -gt 1 ] || fail "the program browser's grid is flat"

echo "== the footer names the simulator"
footer=""
for _ in $(seq 25); do
    take_probe
    footer="$(awk -F '\t' '$2 == "footer" { print $5; exit }' "$probe")"
    [ "$footer" = "VX9 LT SIMULATOR: ON-LINE" ] && break
    sleep 0.2
done
[ "$footer" = "VX9 LT SIMULATOR: ON-LINE" ] || { cat "$probe"; fail "the footer says \"$footer\""; }

echo "== a program chosen by click, then its editor"
edit_program_3 'Out Gain'
grep -qx 'F0 07 46 03 00 20 00 00 03 F7' "$record" || fail "the program change did not reach the simulator"
screenshot "$window" "$artefacts/wine-program-editor.png"

echo "== a value changed in the editor"
drag_up 'Out Gain'
wait_for_line '^address 0 1 0 1 0 20 '
probe_until_shown 'Out Gain'
v="$(probe_field 'Out Gain' 4)"
[ "$(probe_field 'Out Gain' 5)" = "$v dB" ] || fail "Out Gain shows \"$(probe_field 'Out Gain' 5)\" for $v"
for _ in $(seq 50); do
    [ "$(grep '^address 0 1 0 1 0 20 ' "$record" | tail -n 1)" = "address 0 1 0 1 0 20 $v" ] && break
    sleep 0.1
    take_probe
    v="$(probe_field 'Out Gain' 4)"
done
[ "$(grep '^address 0 1 0 1 0 20 ' "$record" | tail -n 1)" = "address 0 1 0 1 0 20 $v" ] \
    || fail "the last Out Gain the simulator received is not the $v the box shows"

echo "== quit by the bar's button"
eval "$(xdotool getwindowgeometry --shell "$window")"
# The caption's quit zone, 45 pixels into the caption buttons at the bar's right end.
click_at_border $(( 16 + WIDTH - 2 * $(border) - 92 + 45 )) 15
wait_exit

echo "== the files are there"
folder="$work/appdata/PlugLT VX9 LT"
settings="$folder/orvaipvx9lt.dat"
[ -f "$settings" ] || fail "the quit wrote no settings file"
entries="$(grep -o '\^|' "$settings" | wc -l)"
[ "$entries" = 87 ] || fail "the settings file holds $entries entries, expected 87"
[ -s "$folder/vx9ltports.dat" ] || fail "the quit wrote no port file"
[ -s "$folder/O_ProgramData.dat" ] || fail "the quit wrote no program bank"
ls -l "$folder"
