#!/usr/bin/env bash
# Receives programs from the simulated instrument at the cable's pace through the real
# window: the MIDI tab, RECEIVE DATA, "Programs", To 4110, START; a picture in mid-run; the
# panel closes by itself. Then the instrument refuses every transfer ("refuse-transfers on"
# in its command file): the same range runs to its end and the panel closes by itself; CLOSE;
# then a third run over the whole user range, in whose middle the bar's quit button does
# nothing (the panel holds the window) and a termination signal ends the program.
# The programs cache written at quit must hold the simulator's user programs 4096-4103 byte
# for byte and nothing at 4104-4110, and no copy of it was kept.
set -euo pipefail
. "$(dirname "$0")/../support/x11.sh"
. "$(dirname "$0")/../support/app_window.sh"
vx9_begin_window_test "$@"
checker="${VX9_CACHE_CHECK:-$(dirname "$app")/tests/vx9_cache_check}"
[ -x "$checker" ] || fail "no cache checker at $checker"

# wait_panel_closed <file> <what>: screenshots until the panel's track is gone and CLOSE shows
# again, 30 s.
wait_panel_closed() {
    for _ in $(seq 120); do
        screenshot "$window" "$1" >/dev/null
        [ "$(hub_pixel "$1" 700 376)" != "118 118 129" ] && [ "$(region_colours "$1" 660 304 100 30)" -gt 2 ] && return 0
        sleep 0.25
    done
    [ "$(hub_pixel "$1" 700 376)" != "118 118 129" ] || fail "the transfer panel did not close $2"
    fail "CLOSE is not shown again $2"
}

record="$work/record.txt"
export VX9LT_SIM_RECORD="$record"
. "$(dirname "$0")/../support/ui_probe.sh"
start_app "$work/appdata"
find_window 'Orvanne VX9 LT'
wait_hub_size
wait_record 'playing-mode 1' 1
wait_still "$window" || true

echo "== the MIDI tab, RECEIVE DATA, Programs"
mark_screen "$window"
click_hub 517 34
wait_changed "$window"
mark_screen "$window"
click_hub 304 562
screenshot "$window" "$artefacts/transfer-dialog.png"
# The dialog hides the MIDI page under it: its dark framed panel, and the window's own grey
# around it.
[ "$(hub_pixel "$artefacts/transfer-dialog.png" 300 364)" = "22 22 22" ] || fail "the transfer dialog is not its dark panel at (300, 364)"
[ "$(hub_pixel "$artefacts/transfer-dialog.png" 20 564)" = "25 25 25" ] || fail "the page shows through beside the transfer dialog"
click_hub 190 169
# The panel's veil over the dialog and its empty track.
wait_pixel "$work/setup.png" 700 376 "118 118 129" "the transfer panel's track"
cp "$work/setup.png" "$artefacts/transfer-panel.png"
# The panel's dark bar lies behind its track, not over the dialog's top left.
[ "$(hub_pixel "$work/setup.png" 20 76)" = "$(hub_pixel "$work/setup.png" 20 104)" ] || fail "a bar stands at the transfer panel's top left"

echo "== To 4110 and START"
click_hub 548 336
xdotool key ctrl+a
xdotool type --delay 50 4110
click_hub 735 419

# In mid-run the fill has grown past its first pixels, in its colour.
wait_pixel "$artefacts/transfer-running.png" 410 376 "55 166 200" "the progress fill"
[ "$(region_colours "$artefacts/transfer-running.png" 400 264 440 24)" -gt 2 ] || fail "no status text in mid-run"
echo "mid-run picture taken"

echo "== the run ends by itself: the panel closes and CLOSE shows again"
wait_panel_closed "$work/after.png" "after the run"
cp "$work/after.png" "$artefacts/transfer-done.png"
grep -c '^F0 07 46 03 00 5A 20' "$record" || true

echo "== an instrument that refuses every transfer: the run goes to its end and the panel closes"
send_command "refuse-transfers on"
click_hub 190 169
wait_pixel "$work/setup-refused.png" 700 376 "118 118 129" "the transfer panel's track"
click_hub 548 336
xdotool key ctrl+a
xdotool type --delay 50 4110
click_hub 735 419
# The request for 4110, a second time: this run's last.
wait_record 'F0 07 46 03 00 5A 20 00 0A 01 0E 20 F7' 2
wait_panel_closed "$artefacts/transfer-refused.png" "after a refused run"
refused="$(grep -c '^F0 07 46 03 00 5A 20' "$record" || true)"
mark_screen "$window"
click_hub 710 319
wait_changed "$window"

echo "== ended in mid-run: the bar's quit passes no press; a termination signal ends the run as CANCEL ends it, keeping what came"
send_command "refuse-transfers off"
# CLOSE went back to the browser: the MIDI tab again, whose page asks for the identity.
identities="$(grep -cx 'F0 7E 7F 06 01 F7' "$record" || true)"
click_hub 517 34
wait_record 'F0 7E 7F 06 01 F7' $(( identities + 1 ))
wait_still "$window"
mark_screen "$window"
click_hub 304 562
wait_changed "$window"
click_hub 190 169
wait_pixel "$work/setup-quit.png" 700 376 "118 118 129" "the transfer panel's track"
click_hub 548 336
xdotool key ctrl+a
xdotool type --delay 50 8191
click_hub 735 419
for _ in $(seq 100); do
    [ "$(grep -c '^F0 07 46 03 00 5A 20' "$record" || true)" -ge $(( refused + 3 )) ] && break
    sleep 0.1
done
[ "$(grep -c '^F0 07 46 03 00 5A 20' "$record" || true)" -ge $(( refused + 3 )) ] || fail "the third run did not start"
screenshot "$window" "$artefacts/transfer-quit.png"
eval "$(xdotool getwindowgeometry --shell "$window")"
# The quit zone of the caption buttons, at hub x (16 + width - 92) + 37 onwards: the panel
# holds the window, so the press reaches nothing and the run goes on.
click_at_border $(( 16 + WIDTH - 2 * $(border) - 92 + 45 )) 15
# Twenty more requests: more than a quit that got through would let out before the end.
asked="$(( $(grep -c '^F0 07 46 03 00 5A 20' "$record" || true) + 20 ))"
for _ in $(seq 100); do
    [ "$(grep -c '^F0 07 46 03 00 5A 20' "$record" || true)" -ge "$asked" ] && break
    sleep 0.1
done
[ "$(grep -c '^F0 07 46 03 00 5A 20' "$record" || true)" -ge "$asked" ] || fail "the run stopped after the bar's quit was pressed"
kill -0 "$app_pid" 2>/dev/null || fail "the bar's quit ended the program through the transfer panel"
# An end that does not come from the window ends the run as CANCEL does.
kill -TERM "$app_pid"
unset VX9LT_SIM_RECORD
wait_exit

echo "== the programs cache"
"$checker" "$work/appdata/PlugLT VX9 LT/O_ProgramData.dat" 138 4096 4103 4110 || fail "the programs cache does not hold what was received"
kept=( "$work/appdata/PlugLT VX9 LT/"O_ProgramData.before-receive-* )
[ -e "${kept[0]}" ] && fail "a copy of the programs cache was kept though no run removed anything"
echo "$refused requests in all; the refused run kept the user programs"
echo "window transfer test passed"
