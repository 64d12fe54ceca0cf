#!/usr/bin/env bash
# Makes the README's pictures from the program itself: starts the application built in
# BUILD (default build/) on a virtual display with the simulated instrument and a program
# folder of its own, walks through the pages as a musician would and keeps a picture of
# each in docs/images/ (PNG, scaled down to 760 pixels wide). Run it after ./test.sh's build,
# and again whenever a page changes. The program is ended at the end by the bar's quit
# button (END quit, the default) or by a termination signal (END term); it must end with
# status 0. scripts/tsan-app-run.sh walks the same route with the ThreadSanitizer build.
#   scripts/make-screenshots.sh [BUILD] [IMAGES FOLDER] [END]
set -euo pipefail
cd "$(dirname "$0")/.."
root="$PWD"
build="$(cd "${1:-build}" && pwd)"
app="$build/VX9LT_artefacts/RelWithDebInfo/Orvanne VX9 LT"
[ -x "$app" ] || { echo "no application at $app: build first (./test.sh)"; exit 1; }
images="${2:-$root/docs/images}"
end="${3:-quit}"
mkdir -p "$images"

. "$root/tests/support/x11.sh"
. "$root/tests/support/app_window.sh"
vx9_begin_window_test "$app" "$build/artefacts/screenshots"
record="$work/record.txt"
export VX9LT_SIM_RECORD="$record" VX9LT_NO_PLATFORM_MIDI=1
. "$root/tests/support/ui_probe.sh"

# keep <name>: the window's picture as docs/images/<name>.png, scaled to 760 pixels wide
# and reduced to 96 colours, which keeps the skin's text legible at a tenth of the bytes.
keep() {
    screenshot "$window" "$artefacts/$1.png" >/dev/null
    convert "$artefacts/$1.png" -resize 760x +dither -colors 96 -strip "PNG8:$images/$1.png"
    echo "docs/images/$1.png"
}
# probe_has <id>: probes until a control so named is shown (10 s).
probe_has() {
    for _ in $(seq 25); do take_probe; grep -q "^$1	" "$probe" && return 0; sleep 0.4; done
    cat "$probe"; fail "no control \"$1\" is shown"
}
# The application bar's tabs, at hub y 34.
tab() {
    case "$1" in
        PROGRAM) click_hub 104 34 ;; MULTI) click_hub 205 34 ;; MIXER) click_hub 326 34 ;;
        CONTROLS) click_hub 427 34 ;; MIDI) click_hub 517 34 ;; KEYS) click_hub 604 34 ;;
    esac
    wait_still "$window" || true
}
# The program browser's EDIT and PARAMETERS, and its FAVORITES.
browser_edit() { click_hub 575 334; }
browser_parameters() { click_hub 786 334; }
browser_favourites() { click_hub 882 644; }

start_in_program_mode 1 "$work/appdata" --simulator-pace=instant

echo "== the program browser, its favourites"
keep main-window
browser_favourites
keep program-favourites
# Its CLOSE stands at the lower right.
click_hub 950 688
sleep 0.5

echo "== the program editor, the arpeggiator"
click_hub 200 235
wait_record 'program 0 3' 1
browser_edit
probe_has 'Out Gain'
keep program-editor
# The editor's origin: Out Gain stands at (320, 68) of it; ARP at (540, 24).
read -r ex ey <<<"$(probe_field 'Out Gain' 3 | awk '{ print $1 - 320, $2 - 68 }')"
xdotool mousemove $(( ex + 540 )) $(( ey + 24 )) click 1
probe_has 'arp Beats'
keep arpeggiator
tab PROGRAM

echo "== the write dialog"
browser_edit
probe_has 'Out Gain'
click_hub 671 88
sleep 1.5
keep write-dialog
# CANCEL stands above WRITE at the right of the destination list.
click_hub $(( (WIDTH - 8 - 32 - 454) / 2 + 530 )) 433
sleep 0.5
tab PROGRAM

echo "== the program page"
click_hub 200 201
sleep 1
browser_parameters
probe_has Level
keep program-page
tab PROGRAM

echo "== an organ-mode program in its editor"
# A change of playing mode leaves the program deaf to the instrument for a moment.
sleep 2.5
echo "pc 0 75" >>"$commands"
sleep 1
browser_edit
probe_has "16'"
keep organ-editor
tab PROGRAM

echo "== the multi browser and the setup editor"
tab MULTI
wait_record 'playing-mode 2' 1
sleep 2.5
keep multi-browser
click_hub $(( 16 + 310 )) $(( 64 + 148 ))
probe_has Volume
keep setup-editor
# The editor's page tabs stand at (10, 160) of it, 39 pixels apart: MIX is the second.
click_hub $(( 16 + 10 + 43 )) $(( 64 + 160 + 39 + 19 ))
sleep 2
keep setup-mix
tab PROGRAM
wait_record 'playing-mode 1' 2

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
click_hub 304 562
sleep 0.8
click_hub 190 169
sleep 0.8
keep receive
# The panel's CANCEL, then the dialog's CLOSE.
click_hub 623 419
sleep 0.8
click_hub 710 319
sleep 0.8
tab PROGRAM

echo "== the library manager"
click_hub 36 36
find_manager
main_window=$window
window=$manager
sleep 0.5
keep preset-bank
eval "$(xdotool getwindowgeometry --shell "$manager")"
xdotool mousemove $(( X + 180 )) $(( Y + 39 )) click 1
sleep 1
keep library
# DONE closes the manager, which stands over the main window's bar.
eval "$(xdotool getwindowgeometry --shell "$manager")"
xdotool mousemove $(( X + 954 )) $(( Y + 745 )) click 1
for _ in $(seq 150); do xdotool getwindowname "$manager" >/dev/null 2>&1 || break; sleep 0.1; done
window=$main_window

echo "== the program ended by $end"
window=$main_window
wait_still "$window" || true
if [ "$end" = term ]; then
    kill -TERM "$app_pid"
else
    # The caption's quit zone, 45 pixels into the caption buttons at the bar's right end.
    eval "$(xdotool getwindowgeometry --shell "$window")"
    click_at_border $(( 16 + WIDTH - 2 * $(border) - 92 + 45 )) 15
fi
wait_exit 60

total="$(du -cb "$images"/*.png | tail -n 1 | cut -f 1)"
echo "docs/images holds $(ls "$images"/*.png | wc -l) pictures, $total bytes"
[ "$total" -lt 2000000 ] || fail "the pictures take $total bytes, more than 2 MB"
