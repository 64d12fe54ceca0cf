#!/usr/bin/env bash
# Starts the real application on a virtual display with the simulated instrument and a
# program folder of its own, takes a screenshot while the splash is up and once it has
# painted, checks the window and what the simulated instrument received, asks it to quit
# with a termination signal and checks that shut-down ran. Then the same
# with a damaged settings file, with a termination signal during start-up, and with a
# program folder that cannot be made or is read-only: a quit from the window says what it
# could not save in a dialog, a termination signal on the error stream, ending within 3 s.
set -euo pipefail
. "$(dirname "$0")/../support/x11.sh"
. "$(dirname "$0")/../support/app_window.sh"
vx9_begin_window_test "$@"

# check_settings <folder>: shut-down wrote a whole settings file and a port file.
check_settings() {
    local settings="$1/orvaipvx9lt.dat"
    [ -f "$settings" ] || fail "shut-down wrote no settings file"
    entries="$(grep -o '\^|' "$settings" | wc -l)"
    [ "$entries" = 87 ] || fail "settings file holds $entries entries, expected 87"
    grep -q '\^|333|\^' "$settings" || fail "settings file lacks the start-up block"
    [ -f "$1/vx9ltports.dat" ] || fail "no port file"
}

echo "== a clean start"
record="$work/record.txt"
export VX9LT_SIM_RECORD="$record"
commands="$work/commands.txt"
probe="$work/probe.txt"
: >"$commands"
export VX9LT_SIM_COMMANDS="$commands" VX9LT_UI_PROBE="$probe"
start_app "$work/clean"
find_window 'Orvanne VX9 LT'
echo "window after $(( ($(date +%s%N) - started) / 1000000 )) ms"
wait_hub_size

screenshot "$window" "$artefacts/window-splash.png"
# Without the splash the PROGRAM tab's box (0x292929) shows here. A loaded machine may take
# the picture after the splash's second: then its close (program mode) is on record already.
if grep -qx 'playing-mode 1' "$record" 2>/dev/null; then
    echo "the splash closed before the picture was taken: its cover is not checked"
else
    [ "$(hub_pixel "$artefacts/window-splash.png" 60 34)" != "41 41 41" ] || fail "the splash does not cover the application bar"
fi
screenshot "$window" "$artefacts/window-smoke.png"

for _ in $(seq 100); do grep -qx 'F0 7E 7F 06 01 F7' "$record" 2>/dev/null && break; sleep 0.1; done
grep -qx 'F0 7E 7F 06 01 F7' "$record" || { cat "$record"; fail "the simulated instrument received no identity request"; }

echo "== the splash closes itself and selects program mode"
wait_record 'playing-mode 1' 1
screenshot "$window" "$artefacts/hub-program.png"
[ "$(region_colours "$artefacts/hub-program.png" 56 150 310 544)" -gt 1 ] || fail "the program browser's grid is flat"
[ "$(region_colours "$artefacts/hub-program.png" 16 64 984 62)" -gt 1 ] || fail "the mixer strip is not shown"

echo "== a program chosen by click"
click_hub 200 235
wait_record 'F0 07 46 03 00 20 00 00 03 F7' 1
wait_record 'program 0 3' 1

echo "== the mode tabs"
mark_screen "$window"
click_hub 205 34
wait_record 'playing-mode 2' 1
screenshot "$window" "$artefacts/hub-multi.png"
[ "$(region_colours "$artefacts/hub-multi.png" 16 64 984 62)" -gt 1 ] || fail "the multi browser does not fill the page area"
# Where the mixer strip stood the multi browser shows now.
strip_crop() { convert "$1" -crop "984x62+20+68" +repage "$2"; }
strip_crop "$artefacts/hub-program.png" "$work/strip-program.png"
strip_crop "$artefacts/hub-multi.png" "$work/strip-multi.png"
changed="$(compare -metric AE "$work/strip-program.png" "$work/strip-multi.png" null: 2>&1 || true)"
[ "${changed%%.*}" -gt 1000 ] || fail "the strip area did not change for the multi browser ($changed pixels)"
mark_screen "$window"
click_hub 104 34
wait_record 'playing-mode 1' 2
screenshot "$window" "$artefacts/hub-program-again.png"
[ "$(region_colours "$artefacts/hub-program-again.png" 16 64 984 62)" -gt 1 ] || fail "the mixer strip is not back above the browser"

echo "== right after a mode change the instrument's identity reply and program change still count"
masters() { grep -c '^F0 07 46 03 00 04 ' "$record" || true; }
first_insert() { take_probe; awk -F '\t' '$2 == "Insert" { print $4; exit }' "$probe"; }
inserted="$(first_insert)"
[ -n "$inserted" ] && [ "$inserted" != 122 ] || fail "channel 1's strip shows insert chain \"$inserted\" before the change"
click_hub 205 34
wait_record 'playing-mode 2' 2
before="$(masters)"
# PROGRAM: the instrument's echo of the change is waited out for 2 s, and in them it
# answers an identity request and changes channel 1's program.
click_hub 104 34
wait_record 'playing-mode 1' 3
printf 'identity\npc 0 12\n' >>"$commands"
# The reply was taken: the program asks for the master block at once.
for _ in $(seq 50); do [ "$(masters)" -gt "$before" ] && break; sleep 0.1; done
[ "$(masters)" -gt "$before" ] || fail "the identity reply right after the mode change was lost"
# The program change counts once the 2 s are over: channel 1's strip shows program 12's
# insert chain, 122 "Piano Brilliance" (program 3's is another).
for _ in $(seq 40); do [ "$(first_insert)" = 122 ] && break; sleep 0.2; done
[ "$(first_insert)" = 122 ] || { cat "$probe"; fail "the program change right after the mode change never reached channel 1's strip"; }

echo "== a drag on the application bar moves the window by drag - press"
drag_bar 740 10 10 6
(( X - old_x >= 48 && X - old_x <= 52 && Y - old_y >= 28 && Y - old_y <= 32 )) \
    || fail "the window moved by $(( X - old_x )),$(( Y - old_y )), expected 50,30"
unset VX9LT_SIM_RECORD

kill -TERM "$app_pid"
wait_exit
check_settings "$work/clean/PlugLT VX9 LT"
# Entries 6 and 7 (the version text is entry 0) hold the hub's size inside the border.
size="$(grep -o '\^|[^|]*|\^' "$work/clean/PlugLT VX9 LT/orvaipvx9lt.dat" | sed -n '7p;8p' | tr -d '^|' | tr '\n' ' ')"
[ "$size" = "1016 760 " ] || fail "settings entries 6 and 7 are '$size', expected '1016 760'"

echo "== 5 MB of random bytes as the settings file"
damaged="$work/damaged/PlugLT VX9 LT"
mkdir -p "$damaged"
head -c 5242880 /dev/urandom >"$damaged/orvaipvx9lt.dat"
sum="$(md5sum <"$damaged/orvaipvx9lt.dat")"
start_app "$work/damaged"
find_window 'Orvanne VX9 LT'
echo "window after $(( ($(date +%s%N) - started) / 1000000 )) ms"
screenshot "$window" "$artefacts/window-smoke-damaged-settings.png"
kill -TERM "$app_pid"
wait_exit
check_settings "$damaged"
kept=( "$damaged"/orvaipvx9lt.damaged-* )
[ "${#kept[@]}" = 1 ] && [ -f "${kept[0]}" ] || fail "the damaged settings file was not kept aside"
[ "$(md5sum <"${kept[0]}")" = "$sum" ] || fail "the kept file is not the damaged one"
echo "kept aside as $(basename "${kept[0]}")"

echo "== a termination signal during start-up"
start_app "$work/early"
# As soon as the program catches the signal (bit 15 of its caught-signal mask).
for _ in $(seq 200); do
    mask="$(awk '/^SigCgt:/ { print $2 }' "/proc/$app_pid/status" 2>/dev/null || true)"
    [ -n "$mask" ] && (( (16#$mask >> 14) & 1 )) && break
    sleep 0.005
done
kill -TERM "$app_pid"
echo "signalled after $(( ($(date +%s%N) - started) / 1000000 )) ms"
wait_exit
check_settings "$work/early/PlugLT VX9 LT"

# wait_exit_within <seconds>: the program ends with status 0 within that time.
wait_exit_within() {
    local signalled; signalled="$(date +%s%N)"
    for _ in $(seq $(( $1 * 20 ))); do kill -0 "$app_pid" 2>/dev/null || break; sleep 0.05; done
    kill -0 "$app_pid" 2>/dev/null && fail "the program did not end within $1 s of the signal"
    echo "ended $(( ($(date +%s%N) - signalled) / 1000000 )) ms after the signal"
    wait_exit
}

echo "== a program folder that cannot be made: the quit from the window says what was not saved"
echo "a file where the folder should be" >"$work/not-a-folder"
# The splash covers the bar until it closes and selects program mode: the quit is clicked
# after that, as a musician sees it.
record="$work/record-quit.txt"
export VX9LT_SIM_RECORD="$record"
start_app "$work/not-a-folder"
find_window 'Orvanne VX9 LT'
wait_hub_size
wait_record 'playing-mode 1' 1
main_window="$window"
# The caption's quit zone, 45 pixels into the caption buttons at the bar's right end.
click_at_border $(( 16 + WIDTH - 2 * $(border) - 92 + 45 )) 15
find_window 'Files not saved'
screenshot "$window" "$artefacts/window-smoke-not-saved.png"
kill -0 "$app_pid" 2>/dev/null || fail "the program quit before the message was read"
# Without a window manager the dialog takes the keyboard only once focused.
timeout 5 xdotool windowfocus --sync "$window" 2>/dev/null || true
xdotool key Return
wait_exit

echo "== the same folder and a termination signal: no dialog, the files on the error stream"
start_app "$work/not-a-folder"
find_window 'Orvanne VX9 LT'
wait_hub_size
kill -TERM "$app_pid"
wait_exit_within 3
grep -q "^Files not saved\. These could not be saved in the folder \"$work/not-a-folder/PlugLT VX9 LT\":" "$work/app.log" \
    || fail "the error stream does not say what could not be saved"
grep -q -- "^- the settings (orvaipvx9lt.dat)" "$work/app.log" || fail "the error stream does not name the settings file"

echo "== a read-only program folder, a quit from the window, then a termination signal while its dialog shows"
readonly_folder="$work/read-only/PlugLT VX9 LT"
mkdir -p "$readonly_folder"
cp "$work/clean/PlugLT VX9 LT/"* "$readonly_folder/"
# Root writes into a read-only folder all the same; folders standing where the settings and
# the programs cache go fail its writes alike.
if [ "$(id -u)" = 0 ]; then
    for f in orvaipvx9lt.dat O_ProgramData.dat; do rm -f "$readonly_folder/$f"; mkdir "$readonly_folder/$f"; done
fi
chmod a-w "$readonly_folder"
record="$work/record-read-only.txt"
export VX9LT_SIM_RECORD="$record"
start_app "$work/read-only"
find_window 'Orvanne VX9 LT'
wait_hub_size
wait_record 'playing-mode 1' 1
click_at_border $(( 16 + WIDTH - 2 * $(border) - 92 + 45 )) 15
find_window 'Files not saved'
kill -TERM "$app_pid"
wait_exit_within 3
chmod u+w "$readonly_folder"
grep -q "^- the programs (O_ProgramData.dat)" "$work/app.log" || fail "the error stream does not name the programs cache"
echo "window smoke test passed"
