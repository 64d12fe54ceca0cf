#!/usr/bin/env bash
# The application bar, the footer (which names the simulator), the MIDI setup page and the
# caption buttons in the real window with the simulated instrument; then a start without any
# MIDI device, where the splash runs the device scan and shows what to check.
set -euo pipefail
. "$(dirname "$0")/../support/x11.sh"
. "$(dirname "$0")/../support/app_window.sh"
vx9_begin_window_test "$@"
. "$(dirname "$0")/../support/ui_probe.sh"
# The machine's own MIDI ports never show in this test.
export VX9LT_NO_PLATFORM_MIDI=1

# white_pixels <png> <x> <y> <width> <height>: how many nearly white pixels that hub rectangle holds.
white_pixels() {
    convert "$1" -crop "${4}x${5}+$(( 4 + $2 ))+$(( 4 + $3 ))" +repage -colorspace gray -threshold 80% \
        -format '%[fx:int(mean*w*h+0.5)]' info:
}
# crop_hub <png> <x> <y> <width> <height> <out>
crop_hub() { convert "$1" -crop "${4}x${5}+$(( 4 + $2 ))+$(( 4 + $3 ))" +repage "$6"; }
same_pixels() { [ "$(compare -metric AE "$1" "$2" null: 2>&1 || true)" = 0 ]; }
# port_names <folder>: the input and output names of the port file, one a line.
port_names() { tr '\017\020\021' '\n\n\n' <"$1/vx9ltports.dat" | head -n 2; }
settings_entries() { grep -o '\^|' "$1/orvaipvx9lt.dat" | wc -l; }
footer_has_text() { [ "$(white_pixels "$1" 26 743 500 14)" -gt 20 ]; }
input_box_has_name() { [ "$(white_pixels "$1" 244 289 300 30)" -gt 20 ]; }
browser_shown() { [ "$(region_colours "$1" 56 150 310 544)" -gt 1 ]; }
lamps_swapped() {
    crop_hub "$1" 135 29 9 9 "$work/program-off.png"
    crop_hub "$1" 236 29 9 9 "$work/multi-on.png"
    same_pixels "$work/program-off.png" "$work/multi-off.png" && same_pixels "$work/multi-on.png" "$work/program-on.png"
}
# The splash's own blue stands there too: the panel's heading tells them apart.
help_panel_shown() {
    read -r r g b <<<"$(hub_pixel "$1" 514 129)"
    (( b > r && r < 60 && b < 90 && b > 20 )) && [ "$(white_pixels "$1" 224 94 200 20)" -gt 20 ]
}
# The caption zones sit at hub x (16 + hub width - 92) + 0, 20 and 37 onwards.
caption_x() { eval "$(xdotool getwindowgeometry --shell "$window")"; echo $(( 16 + WIDTH - 2 * $(border) - 92 + $1 )); }

# drag_edge <x> <y> <dx> <dy>: drags the window's border at window (x, y) by (dx, dy), in steps.
drag_edge() {
    eval "$(xdotool getwindowgeometry --shell "$window")"
    local x0=$(( X + $1 )) y0=$(( Y + $2 )) w0=$WIDTH h0=$HEIGHT
    xdotool mousemove $x0 $y0
    xdotool mousedown 1
    for step in 1 2 3 4 5; do
        xdotool mousemove $(( x0 + $3 * step / 5 )) $(( y0 + $4 * step / 5 ))
        sleep 0.05
    done
    xdotool mouseup 1
    # The window takes its new size, or keeps its old one where it may not shrink further.
    for _ in $(seq 20); do
        eval "$(xdotool getwindowgeometry --shell "$window")"
        [ "$WIDTH" != "$w0" ] || [ "$HEIGHT" != "$h0" ] && break
        sleep 0.1
    done
}
# footer_on_bottom <where> <border>: the footer stands on the hub's bottom edge (20 high),
# inside the window's border (4 pixels, 1 at full screen).
footer_on_bottom() {
    take_probe
    eval "$(xdotool getwindowgeometry --shell "$window")"
    local top; top="$(nth_field footer 1 3 | awk '{ print $2 }')"
    [ "$(( top + 20 ))" = "$(( Y + HEIGHT - $2 ))" ] || fail "at $1 the footer stands at screen y $top, not on the hub's bottom edge $(( Y + HEIGHT - $2 ))"
}

echo "== the bar and the footer on line"
record="$work/record.txt"
export VX9LT_SIM_RECORD="$record"
start_app "$work/sim"
find_window 'Orvanne VX9 LT'
wait_hub_size
wait_record 'playing-mode 1' 1
folder="$work/sim/PlugLT VX9 LT"
# The simulator answers as the instrument would; the footer must not call it the instrument.
for _ in $(seq 20); do
    take_probe
    [ "$(nth_field footer 1 5)" = "VX9 LT SIMULATOR: ON-LINE" ] && break
    sleep 0.25
done
[ "$(nth_field footer 1 5)" = "VX9 LT SIMULATOR: ON-LINE" ] || { cat "$probe"; fail "the footer reads \"$(nth_field footer 1 5)\""; }
shoot_until "$artefacts/bar-footer.png" "the footer shows no status text" footer_has_text "$artefacts/bar-footer.png"
# The mode tabs' lamps: PROGRAM's at hub (135, 29), MULTI's at (236, 29).
crop_hub "$artefacts/bar-footer.png" 135 29 9 9 "$work/program-on.png"
crop_hub "$artefacts/bar-footer.png" 236 29 9 9 "$work/multi-off.png"
same_pixels "$work/program-on.png" "$work/multi-off.png" && fail "the PROGRAM and MULTI lamps look the same"
click_hub 205 34
wait_record 'playing-mode 2' 1
shoot_until "$artefacts/bar-multi.png" "the lamps did not swap for multi mode" lamps_swapped "$artefacts/bar-multi.png"

echo "== the MIDI setup page"
click_hub 533 34
wait_record 'F0 7E 7F 06 01 F7' 2
shoot_until "$artefacts/midi-setup.png" "the input box names no device" input_box_has_name "$artefacts/midi-setup.png"
for lamp in "760 302" "760 392"; do
    read -r r g b <<<"$(hub_pixel "$artefacts/midi-setup.png" $lamp)"
    (( r > 200 && g < 60 && b < 60 )) || fail "the lamp at $lamp is $r $g $b, not red"
done
echo "-- a slow click on each box, then Escape: nothing changes"
# A list opens under its box, so the release of the press that opened it falls on the box and
# chooses nothing, however late it comes; the 600 ms are the user's slow click.
requests_before="$(grep -cx 'F0 7E 7F 06 01 F7' "$record" || true)"
for box_y in 304 394; do
    xdotool mousemove $(screen_of 500 $box_y)
    xdotool mousedown 1
    geometry="$(menu_geometry || true)"
    [ -n "$geometry" ] && [ "$geometry" != "  " ] || { xdotool mouseup 1; fail "the list of the box at y $box_y did not open"; }
    read -r mx my mh <<<"$geometry"
    (( my >= Y + 4 + box_y + 20 )) || { xdotool mouseup 1; fail "the list of the box at y $box_y opened at screen y $my, not under the box"; }
    sleep 0.6
    xdotool mouseup 1
    [ "$box_y" = 304 ] && import -window root -crop "1024x768+0+0" +repage "$artefacts/midi-setup-slow-click.png"
    xdotool search --onlyvisible --name '^menu$' >/dev/null 2>&1 || fail "the slow click's release closed the list of the box at y $box_y"
    xdotool key Escape
    for _ in $(seq 50); do
        xdotool search --onlyvisible --name '^menu$' >/dev/null 2>&1 || break
        sleep 0.1
    done
    xdotool search --onlyvisible --name '^menu$' >/dev/null 2>&1 && fail "Escape left the list of the box at y $box_y open"
done
take_probe
[ "$(nth_field footer 1 5)" = "VX9 LT SIMULATOR: ON-LINE" ] || fail "after the slow clicks the footer reads \"$(nth_field footer 1 5)\""
screenshot "$window" "$artefacts/midi-setup-after-escape.png" >/dev/null
for lamp in "760 302" "760 392"; do
    read -r r g b <<<"$(hub_pixel "$artefacts/midi-setup-after-escape.png" $lamp)"
    (( r > 200 && g < 60 && b < 60 )) || fail "after the slow clicks the lamp at $lamp is $r $g $b, not red"
done
# A port chosen, even the same one, would have asked for the identity again.
[ "$(grep -cx 'F0 7E 7F 06 01 F7' "$record" || true)" = "$requests_before" ] || fail "a dismissed list changed a port"

echo "-- the output list: its second item chosen"
# Two items, NONE and the simulator: the second is the lower one of the list under the box.
# The button is held while the pointer goes to the item and let go there, as a drag through
# a menu chooses. A press that missed (the menu still open) is tried again, up to five times.
for attempt in 1 2 3 4 5; do
    xdotool mousemove $(screen_of 500 394)
    sleep 0.1
    xdotool mousedown 1
    geometry="$(menu_geometry || true)"
    [ -n "$geometry" ] && [ "$geometry" != "  " ] || { xdotool mouseup 1; fail "the output list did not open"; }
    read -r mx my mh <<<"$geometry"
    import -window root -crop "1024x768+0+0" +repage "$artefacts/midi-setup-menu.png"
    light_menu_item $(( mx + 30 )) $(( my + mh * 3 / 4 ))
    xdotool mouseup 1
    for _ in $(seq 50); do
        xdotool search --onlyvisible --name '^menu$' >/dev/null 2>&1 || break
        sleep 0.1
    done
    if xdotool search --onlyvisible --name '^menu$' >/dev/null 2>&1; then
        xdotool key Escape
        wait_no_menu
        continue
    fi
    for _ in $(seq 50); do
        [ "$(grep -cx 'F0 7E 7F 06 01 F7' "$record" 2>/dev/null || true)" -ge 3 ] && break 2
        sleep 0.1
    done
    echo "attempt $attempt did not choose the simulator"
done
wait_record 'F0 7E 7F 06 01 F7' 3
eval "$(xdotool getwindowgeometry --shell "$window")"
click_hub 734 562
for _ in $(seq 50); do
    [ "$(port_names "$folder" 2>/dev/null | grep -cx 'VX9 LT Simulator')" = 2 ] && break
    sleep 0.1
done
[ "$(port_names "$folder" | grep -cx 'VX9 LT Simulator')" = 2 ] || { port_names "$folder"; fail "the port file does not name the simulator"; }

echo "== a drag on the bar"
drag_bar 800 40 8 6
(( X - old_x == 40 && Y - old_y == 30 )) || fail "the window moved by $(( X - old_x )),$(( Y - old_y )), expected 40,30"

echo "== full screen and back"
read -r dw dh <<<"$(xdpyinfo | awk '/dimensions:/ { split($2, d, "x"); print d[1], d[2] }')"
click_at_border "$(caption_x 28)" 15
for _ in $(seq 50); do
    eval "$(xdotool getwindowgeometry --shell "$window")"
    [ "$WIDTH" = "$dw" ] && break
    sleep 0.1
done
echo "full screen: ${WIDTH}x${HEIGHT} at $X,$Y"
[ "$WIDTH" = "$dw" ] && [ "$HEIGHT" = "$dh" ] || fail "the window is ${WIDTH}x${HEIGHT}, not the display's ${dw}x${dh}"
screenshot "$window" "$artefacts/bar-full-screen.png" >/dev/null
footer_on_bottom "full screen" 1
click_at_border "$(caption_x 28)" 15
for _ in $(seq 50); do
    eval "$(xdotool getwindowgeometry --shell "$window")"
    [ "$WIDTH" = 1024 ] && break
    sleep 0.1
done
[ "$WIDTH" = 1024 ] && [ "$HEIGHT" = 768 ] || fail "the window is ${WIDTH}x${HEIGHT} after full screen, not 1024x768"
footer_on_bottom "1024 x 768" 4

echo "== the window's edges: no smaller than 1024 x 768, and larger with the footer on its bottom edge"
drag_edge $(( 1024 - 2 )) 400 -200 0
drag_edge 500 $(( 768 - 2 )) 0 -200
eval "$(xdotool getwindowgeometry --shell "$window")"
[ "$WIDTH" = 1024 ] && [ "$HEIGHT" = 768 ] || fail "the window was made ${WIDTH}x${HEIGHT}, below 1024x768"
drag_edge $(( 1024 - 2 )) 400 256 0
drag_edge 500 $(( 768 - 2 )) 0 256
eval "$(xdotool getwindowgeometry --shell "$window")"
[ "$WIDTH" = 1280 ] && [ "$HEIGHT" = 1024 ] || fail "the window was made ${WIDTH}x${HEIGHT}, not 1280x1024"
footer_on_bottom "1280 x 1024" 4
screenshot "$window" "$artefacts/bar-1280x1024.png" >/dev/null
drag_edge $(( 1280 - 2 )) 400 -256 0
drag_edge 500 $(( 1024 - 2 )) 0 -256
eval "$(xdotool getwindowgeometry --shell "$window")"
[ "$WIDTH" = 1024 ] && [ "$HEIGHT" = 768 ] || fail "the window is ${WIDTH}x${HEIGHT}, not 1024x768 again"

echo "== quit"
wait_still "$window" || true
click_at_border "$(caption_x 45)" 15
for _ in $(seq 50); do kill -0 "$app_pid" 2>/dev/null || break; sleep 0.1; done
wait_exit
[ "$(settings_entries "$folder")" = 87 ] || fail "the settings file holds $(settings_entries "$folder") entries, expected 87"
unset VX9LT_SIM_RECORD

echo "== no MIDI device: the scan and its help"
bare="$work/bare"
export VX9LT_APPDATA="$bare"
started="$(date +%s%N)"
"$app" >"$work/app.log" 2>&1 &
app_pid=$!
find_window 'Orvanne VX9 LT'
wait_hub_size
for _ in $(seq 50); do [ -f "$bare/PlugLT VX9 LT/vx9ltports.dat" ] && break; sleep 0.1; done
cp "$bare/PlugLT VX9 LT/vx9ltports.dat" "$work/ports-at-start.dat"
# The splash waits a second, then the scan's three requests take 200 ms each.
shoot_until "$artefacts/scan-help.png" "no help panel at (514, 129)" help_panel_shown "$artefacts/scan-help.png"
echo "help panel shown after $(( ($(date +%s%N) - started) / 1000000 )) ms"
[ "$(white_pixels "$artefacts/scan-help.png" 224 94 200 20)" -gt 20 ] || fail "the help panel has no heading"
click_hub 514 129
shoot_until "$artefacts/scan-closed.png" "the program browser did not open" browser_shown "$artefacts/scan-closed.png"
click_at_border "$(caption_x 45)" 15
wait_exit
cmp -s "$work/ports-at-start.dat" "$bare/PlugLT VX9 LT/vx9ltports.dat" || fail "the port file changed without an instrument"
echo "bar and scan window test passed"
