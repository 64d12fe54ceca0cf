#!/usr/bin/env bash
# Makes the README's pictures from the program itself: starts the application built in
# BUILD (default build/) on a virtual display with the simulated instrument and a program
# folder of its own, walks through the pages as a musician would and keeps a picture of
# each in docs/images/ (PNG, scaled down to 800 pixels wide). Run it after ./test.sh's build,
# and again whenever a page changes.
#   scripts/make-screenshots.sh [BUILD]
set -euo pipefail
cd "$(dirname "$0")/.."
root="$PWD"
build="$(cd "${1:-build}" && pwd)"
app="$build/VX9LT_artefacts/RelWithDebInfo/Orvanne VX9 LT"
[ -x "$app" ] || { echo "no application at $app: build first (./test.sh)"; exit 1; }
images="$root/docs/images"
mkdir -p "$images"

. "$root/tests/support/x11.sh"
. "$root/tests/support/app_window.sh"
vx9_begin_window_test "$app" "$build/artefacts/screenshots"
record="$work/record.txt"
export VX9LT_SIM_RECORD="$record" VX9LT_NO_PLATFORM_MIDI=1
. "$root/tests/support/ui_probe.sh"

# keep <name>: the window's picture as docs/images/<name>.png, scaled to 800 pixels wide
# and reduced to 256 colours, which keeps the skin's text legible at a tenth of the bytes.
keep() {
    sleep 0.6
    screenshot "$window" "$work/$1.png" >/dev/null
    convert "$work/$1.png" -resize 800x -colors 256 -strip "PNG8:$images/$1.png"
    echo "docs/images/$1.png"
}
# press <caption> [n]: clicks the n-th shown kit control with that caption (found by the probe).
press() {
    local x y
    for _ in $(seq 25); do
        take_probe
        read -r x y <<<"$(nth_centre "$1" "${2:-1}")"
        [ -n "${x:-}" ] && break
        sleep 0.4
    done
    [ -n "${x:-}" ] || { cat "$probe"; fail "no control \"$1\" is shown"; }
    xdotool mousemove "$x" "$y"
    sleep 0.1
    xdotool click 1
}
# shows <caption>: waits until a control with that caption is shown.
shows() {
    for _ in $(seq 25); do take_probe; [ "$(count_caption "$1")" -gt 0 ] && return 0; sleep 0.4; done
    cat "$probe"; fail "no control \"$1\" is shown"
}
# The application bar's tabs, at hub y 34.
tab() {
    case "$1" in
        PROGRAM) click_hub 104 34 ;; MULTI) click_hub 205 34 ;; MIXER) click_hub 326 34 ;;
        CONTROLS) click_hub 427 34 ;; MIDI) click_hub 533 34 ;; KEYS) click_hub 604 34 ;;
        ABOUT) click_hub 675 34 ;;
    esac
    sleep 0.8
}

start_in_program_mode 1 "$work/appdata" --simulator-pace=instant

echo "== the program browser, its favourites"
keep main-window
press FAVORITES
keep program-favourites
press FAVORITES

echo "== the program editor, the arpeggiator, the write dialog"
click_hub 200 235
wait_record 'program 0 3' 1
press EDIT
shows 'Out Gain'
keep program-editor
press ARP
shows 'arp Beats'
keep arpeggiator
press CLOSE
shows 'Out Gain'
press WRITE
sleep 1
keep write-dialog
press CANCEL
sleep 0.5
press CLOSE
sleep 0.8

echo "== an organ-mode program in its editor"
# A change of playing mode leaves the program deaf to the instrument for a moment.
sleep 2.5
echo "pc 0 75" >>"$commands"
wait_record 'program 0 75' 1
sleep 1
press EDIT
shows "16'"
keep organ-editor
press CLOSE
sleep 0.8

echo "== the program page"
press PARAMETERS
shows Level
keep program-page
tab PROGRAM

echo "== the multi browser and the setup editor"
tab MULTI
wait_record 'playing-mode 2' 1
keep multi-browser
press EDIT
shows Volume
keep setup-editor
press MIX
sleep 1.5
keep setup-mix
press CLOSE
sleep 0.8

echo "== the mixer, the controllers, the keyboard drawer"
tab MIXER
keep mixer
tab CONTROLS
keep controllers
tab PROGRAM
tab KEYS
keep keyboard
tab KEYS

echo "== the MIDI page and the transfer dialog"
tab MIDI
keep midi-page
press 'RECEIVE DATA'
sleep 0.8
keep receive
press CLOSE
sleep 0.5
press CLOSE 2>/dev/null || true
tab PROGRAM

echo "== the library manager"
click_hub 36 36
sleep 1.5
manager=""
for id in $(xdotool search --onlyvisible --pid "$app_pid" 2>/dev/null || true); do
    [ "$id" = "$window" ] && continue
    [ -z "$(xdotool getwindowname "$id" 2>/dev/null)" ] || continue
    manager=$id
done
[ -n "$manager" ] || fail "the library manager's window did not appear"
main_window=$window
window=$manager
keep preset-bank
press LIBRARY
sleep 0.8
keep library
window=$main_window

total="$(du -cb "$images"/*.png | tail -n 1 | cut -f 1)"
echo "docs/images holds $(ls "$images"/*.png | wc -l) pictures, $total bytes"
[ "$total" -lt 2000000 ] || fail "the pictures take $total bytes, more than 2 MB"
