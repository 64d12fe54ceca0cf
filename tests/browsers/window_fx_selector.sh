#!/usr/bin/env bash
# The FX chain selector in the real window against the simulated instrument: opened from the
# program editor's Insert chain box, a chain picked by category and row, one by the keypad,
# and CLOSE back to the editor. Asserts on the simulator's record of the chain bursts.
set -euo pipefail
app="$1"
artefacts="$2"
mkdir -p "$artefacts"
work="$(mktemp -d)"
app_pid=""
trap 'kill -KILL "${app_pid:-}" 2>/dev/null || true; kill "${xvfb_pid:-}" 2>/dev/null || true; rm -rf "$work"' EXIT

. "$(dirname "$0")/../support/x11.sh"
. "$(dirname "$0")/../support/app_window.sh"
vx9_start_xvfb "$work/xvfb.log"
catalogue="$(dirname "$0")/../../tools/factory/fxchains.txt"

record="$work/record.txt"
export VX9LT_SIM_RECORD="$record"
start_app "$work/appdata"
find_window 'Orvanne VX9 LT'
wait_hub_size
wait_record 'playing-mode 1' 1
sleep 0.5

# The selector's panel x is (page width - 1010) / 2, truncated; px is its hub x.
hub_width=$(( WIDTH - 8 ))
page_width=$(( hub_width - 32 ))
px=$(( 16 + (page_width - 1010) / 2 ))
panel_click() { click_hub $(( px + $1 )) $(( 64 + $2 )); }
# key_click <key>: the keypad key "0"-"9" or "Enter".
key_click() {
    local index
    case "$1" in Enter) index=11 ;; 0) index=10 ;; *) index=$(( $1 - 1 )) ;; esac
    panel_click $(( 786 + 57 * (index % 3) + 22 )) $(( 28 + 36 * (index / 3) + 17 ))
}
# The insert chain of channel 1 as the simulator records it.
insert_line() { echo "address 0 1 0 5 0 1 $1"; }
record_count() { grep -cx "$1" "$record" 2>/dev/null || true; }

echo "== EDIT, then the Insert chain box"
click_hub $(( 16 + 559 )) $(( 126 + 208 ))
sleep 1
screenshot "$window" "$artefacts/fx-selector-editor.png"
# A double-click on the box asks for its value chooser.
xdotool mousemove $(screen_of 183 385) click --repeat 2 --delay 80 1
for _ in $(seq 50); do
    screenshot "$window" "$work/probe.png"
    [ "$(region_colours "$work/probe.png" $(( px + 386 )) 108 212 103)" -gt 1 ] && break
    sleep 0.1
done
screenshot "$window" "$artefacts/fx-selector.png"
[ "$(region_colours "$artefacts/fx-selector.png" $(( px + 36 )) 100 274 544)" -gt 1 ] || fail "no list at its place"
[ "$(region_colours "$artefacts/fx-selector.png" $(( px + 386 )) 108 212 103)" -gt 1 ] || fail "no display face"

echo "== Reverb, then its second row"
second_reverb="$(awk -F'|' '$1 ~ /^[0-9]+ *$/ && $3+0 == 1 { n++; if (n == 2) { print $1+0; exit } }' "$catalogue")"
panel_click $(( 370 + 84 + 36 )) $(( 300 + 18 ))
sleep 0.3
before="$(record_count "$(insert_line "$second_reverb")")"
panel_click $(( 36 + 100 )) $(( 36 + 34 + 17 ))
wait_record "$(insert_line "$second_reverb")" $(( before + 1 ))
screenshot "$window" "$artefacts/fx-selector-reverb.png"

echo "== a chorus typed, Enter"
chorus="$(awk -F'|' '$1 ~ /^[0-9]+ *$/ && $3+0 == 2 { print $1+0; exit }' "$catalogue")"
before="$(record_count "$(insert_line "$chorus")")"
for (( i = 0; i < ${#chorus}; i++ )); do key_click "${chorus:$i:1}"; sleep 0.1; done
key_click Enter
wait_record "$(insert_line "$chorus")" $(( before + 1 ))

echo "== CLOSE: the editor is back"
click_hub $(( px + 1010 - 80 + 30 )) $(( 64 + 760 - 64 - 20 - 70 + 18 ))
sleep 0.8
screenshot "$window" "$artefacts/fx-selector-closed.png"
[ "$(region_colours "$artefacts/fx-selector-closed.png" $(( px + 36 )) 100 274 100)" != "$(region_colours "$artefacts/fx-selector.png" $(( px + 36 )) 100 274 100)" ] || fail "the selector is still shown"
kill -TERM "$app_pid"
wait_exit
echo "FX selector window test passed"
