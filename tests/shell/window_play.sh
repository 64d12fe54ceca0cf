#!/usr/bin/env bash
# Plays the simulated instrument from the real window: the note player in the footer, the
# keyboard drawer opened by its tab, the mixer's strips and channel buttons (in program and
# in multi mode, with the browser's lamp on the button last pressed) and the controllers page,
# each checked in what the simulated instrument records; screenshots of each page stay in
# the artefacts folder.
set -euo pipefail
. "$(dirname "$0")/../support/x11.sh"
. "$(dirname "$0")/../support/app_window.sh"
vx9_begin_window_test "$@"

record="$work/record.txt"
export VX9LT_SIM_RECORD="$record"
start_app "$work/play"
find_window 'Orvanne VX9 LT'
wait_hub_size
wait_record 'playing-mode 1' 1

# wait_record_prefix <prefix> <count>: the record holds at least count lines starting so, within 10 s.
wait_record_prefix() {
    for _ in $(seq 100); do
        [ "$(grep -c "^$1" "$record" 2>/dev/null || true)" -ge "$2" ] && return 0
        sleep 0.1
    done
    tail -n 40 "$record"
    fail "the simulated instrument did not record a line starting \"$1\" $2 times"
}
# brightness <png> <x> <y>: 0-255, the mean of the hub pixel's channels.
brightness() {
    local r g b
    read -r r g b <<<"$(hub_pixel "$1" "$2" "$3")"
    echo $(( (r + g + b) / 3 ))
}
# near_colour <png> <x> <y> <r> <g> <b> <tolerance>: the hub pixel is that colour within the tolerance.
near_colour() {
    local r g b
    read -r r g b <<<"$(hub_pixel "$1" "$2" "$3")"
    (( ${r} - $4 <= $7 && $4 - ${r} <= $7 && ${g} - $5 <= $7 && $5 - ${g} <= $7 && ${b} - $6 <= $7 && $6 - ${b} <= $7 ))
}
# drag_hub <x> <y> <dx> <dy>: a press, a move in ten steps and a release, in hub points.
drag_hub() {
    xdotool mousemove $(screen_of "$1" "$2")
    xdotool mousedown 1
    for step in 1 2 3 4 5 6 7 8 9 10; do
        xdotool mousemove $(screen_of $(( $1 + $3 * step / 10 )) $(( $2 + $4 * step / 10 )))
        sleep 0.03
    done
    xdotool mouseup 1
}

echo "== the note player"
# The program browser opens after the mode is set: wait until it stands, so that the
# click lands on the footer's player and not on a page still coming to the front.
browser_shown() { [ "$(region_colours "$1" 56 150 310 544)" -gt 1 ]; }
shoot_until "$work/settled.png" "the program browser did not open" browser_shown "$work/settled.png"
wait_still "$window"
timeout 5 xdotool windowfocus --sync "$window" 2>/dev/null || xdotool windowfocus "$window"
# The player takes the keys once its box has the focus: a key that went nowhere (the click
# not yet taken) is let go, and the box clicked again.
for _ in 1 2 3 4 5; do
    click_hub 500 750
    xdotool keydown z
    for _ in $(seq 20); do grep -q '^90 24 64$' "$record" && break 2; sleep 0.1; done
    xdotool keyup z
done
wait_record_prefix '90 24 64$' 1
player_white() {
    convert "$1" -crop "200x20+$(( 4 + 416 ))+$(( 4 + 740 ))" +repage -fuzz 10% -fill black +opaque white -fill white -opaque white -format '%[fx:int(mean*w*h)]' info:
}
player_shows_status() { [ "$(player_white "$1")" -gt 10 ]; }
shoot_until "$artefacts/player.png" "the player's box shows no status text while z is held" player_shows_status "$artefacts/player.png"
echo "the player's status shows $(player_white "$artefacts/player.png") white pixels"
xdotool keyup z
wait_record '80 24 00' 1
grep -n '^90 24 64$\|^80 24 00$' "$record" | head -n 2 | tail -n 1 | grep -q '80 24 00' || fail "the note-off came before the note-on"

echo "== the drawer opened by its tab"
drawer_open() { [ "$(brightness "$1" 160 700)" -gt 170 ]; }
drawer_closed() { [ "$(brightness "$1" 160 700)" -lt 170 ]; }
click_hub 604 34
shoot_until "$artefacts/keys.png" "no bright white key at (160, 700)" drawer_open "$artefacts/keys.png"
wait_still "$window" "$artefacts/keys.png"
[ "$(brightness "$artefacts/keys.png" 160 700)" -gt 170 ] || fail "no bright white key at (160, 700)"
[ "$(brightness "$artefacts/keys.png" 197 450)" -lt 80 ] || fail "no dark black key at (197, 450)"
# Hub y 676 is y 300 of white key 0, which the drawer places at y 315 + 61: velocity 68.
click_hub 156 676
wait_record '90 24 44' 1
wait_record '80 24 00' 2
echo "== the drawer's channel menu and octave strip"
# The channel label at drawer (878, 20, 84, 24); the menu answers the arrow keys.
click_hub 934 347
wait_menu
screenshot "$window" "$artefacts/keys-channel-menu.png"
xdotool key Down Down Down Down Down Return
wait_record 'F0 07 46 03 00 40 04 F7' 1
click_hub 156 676
wait_record '94 24 44' 1
wait_record '84 24 00' 1
# The strip's left edge picks octave 0; the release silences channel 5 and relabels the keys.
click_hub 377 347
wait_record '84 7F 00' 1
click_hub 156 676
wait_record '94 00 44' 1
wait_record '84 00 00' 1
screenshot "$window" "$artefacts/keys-octave-0.png"
click_hub 604 34
shoot_until "$artefacts/keys-closed.png" "the drawer did not close" drawer_closed "$artefacts/keys-closed.png"
wait_still "$window" "$artefacts/keys-closed.png"

echo "== the drawer pulled up from the footer"
# Released 200 points above the footer's top (more than 170): the drawer opens at y 315.
drag_hub 100 750 0 -200
shoot_until "$artefacts/keys-from-footer.png" "the footer drag did not open the drawer at 315" drawer_open "$artefacts/keys-from-footer.png"
wait_still "$window" "$artefacts/keys-from-footer.png"
[ "$(hub_pixel "$artefacts/keys-from-footer.png" 500 330)" != "$(hub_pixel "$artefacts/keys-closed.png" 500 330)" ] \
    || fail "row 330 shows the page behind, not the drawer's header band"
click_hub 604 34
shoot_until "$work/keys-closed-again.png" "the KEYS tab did not close the pulled-up drawer" drawer_closed "$work/keys-closed-again.png"

echo "== the mixer"
# The mixer stands once its last strip's outline is drawn.
mixer_shown() { near_colour "$1" $(( 21 + 61 * 15 )) 300 91 91 91 24; }
click_hub 326 34
shoot_until "$artefacts/mixer.png" "the mixer did not open" mixer_shown "$artefacts/mixer.png"
wait_still "$window" "$artefacts/mixer.png"
for i in $(seq 0 15); do
    near_colour "$artefacts/mixer.png" $(( 21 + 61 * i )) 300 91 91 91 24 \
        || fail "strip $i's left edge at x $(( 21 + 61 * i )) is $(hub_pixel "$artefacts/mixer.png" $(( 21 + 61 * i )) 300), not the outline"
done
drag_hub 111 428 0 -40
wait_record_prefix 'B1 0A' 1
wait_record_prefix 'B1 77' 1
wait_record_prefix 'address 1 ' 1

echo "== a channel button"
click_hub 172 104
wait_record 'F0 07 46 03 00 40 02 F7' 1
# The strips go: strip 15's outline is no more where the browser stands.
mixer_gone() { ! mixer_shown "$1" && browser_shown "$1"; }
shoot_until "$artefacts/mixer-channel-3.png" "the program browser did not open for channel 3" mixer_gone "$artefacts/mixer-channel-3.png"
wait_still "$window" "$artefacts/mixer-channel-3.png"

echo "== the controllers page"
click_hub 427 34
# The window's hub is 760 high, its page 676: the controls stand a pixel down the page (not
# 20) and the first row of displays at 353 (not 382), so that the last row stays on the page.
title_bar_grey() { near_colour "$1" 120 97 168 168 168 6; }
shoot_until "$artefacts/controls.png" "no title bar grey at (120, 97)" title_bar_grey "$artefacts/controls.png"
wait_still "$window" "$artefacts/controls.png"
crop() { convert "$1" -crop "230x80+$(( 4 + 33 ))+$(( 4 + 425 ))" +repage "$2"; }
crop "$artefacts/controls.png" "$work/display-before.png"
drag_hub 123 265 0 -50
wait_record_prefix 'B0 18' 1
display_changed() {
    crop "$1" "$work/display-after.png"
    changed="$(compare -metric AE "$work/display-before.png" "$work/display-after.png" null: 2>&1 || true)"
    [ "${changed%%.*}" -gt 0 ]
}
shoot_until "$artefacts/controls-moved.png" "display 1 did not show the fader's controller" display_changed "$artefacts/controls-moved.png"
echo "display 1 changed in $changed pixels"
[ "${changed%%.*}" -gt 0 ] || fail "display 1 did not show the fader's controller"

echo "== the controllers page at full screen"
read -r dw dh <<<"$(xdpyinfo | awk '/dimensions:/ { split($2, d, "x"); print d[1], d[2] }')"
click_at_border $(( 16 + 1016 - 92 + 28 )) 15
for _ in $(seq 50); do
    eval "$(xdotool getwindowgeometry --shell "$window")"
    [ "$WIDTH" = "$dw" ] && break
    sleep 0.1
done
[ "$WIDTH" = "$dw" ] || fail "the window did not go full screen"
wait_still "$window" "$artefacts/controls-full-screen.png"
click_at_border $(( 16 + dw - 2 - 92 + 28 )) 15
for _ in $(seq 50); do
    eval "$(xdotool getwindowgeometry --shell "$window")"
    [ "$WIDTH" != "$dw" ] && break
    sleep 0.1
done
[ "$WIDTH" != "$dw" ] || fail "the window did not leave full screen"

echo "== MULTI, the mixer, a channel button: the browser alone, its lamp still on ORGAN"
# lamp_lit <png> <hub x> <hub y>: the 26 x 24 area there holds a blue lamp's light.
lamp_lit() {
    local blue
    blue="$(convert "$1" -crop "26x24+$(( 4 + $2 ))+$(( 4 + $3 ))" +repage -fx 'b-r' -format '%[fx:maxima]' info:)"
    awk -v b="$blue" 'BEGIN { exit ! (b > 0.3) }'
}
# PROGRAM brings the browser back; its (0, 0) is hub (16, 126): ORGAN at (516, 336), ALL at
# (400, 288), their lamps at the right.
mark_screen
click_hub 107 34
wait_changed
click_hub $(( 16 + 516 + 40 )) $(( 126 + 336 + 17 ))
organ_lit() { lamp_lit "$1" $(( 16 + 516 + 60 )) $(( 126 + 336 + 5 )); }
shoot_until "$artefacts/browser-organ.png" "ORGAN's lamp is out after its press" organ_lit "$artefacts/browser-organ.png"
click_hub 225 34
wait_record 'playing-mode 2' 1
mark_screen
click_hub 326 34
wait_changed
click_hub 172 104
shot="$artefacts/multi-mixer-channel-3.png"
# The mixer's page fills the band above the browser's place with its channel row (hundreds
# of colours); the browser opened in multi mode leaves it to the hub's ground and edges.
band_plain() { [ "$(region_colours "$1" 22 70 980 58)" -le 50 ]; }
browser_alone() { [ "$(region_colours "$1" 56 150 310 544)" -gt 1 ] && band_plain "$1"; }
shoot_until "$shot" "the program browser did not open alone for channel 3 in multi mode" browser_alone "$shot"
wait_still "$window" "$shot"
browser_alone "$shot" || fail "the program browser does not stand alone in multi mode"
organ_lit "$shot" || fail "ORGAN's lamp went out when the hub listed every program"
lamp_lit "$shot" $(( 16 + 400 + 42 )) $(( 126 + 288 + 5 )) && fail "ALL's lamp is lit, though nobody pressed it"

unset VX9LT_SIM_RECORD

kill -TERM "$app_pid"
wait_exit
echo "window play test passed"
