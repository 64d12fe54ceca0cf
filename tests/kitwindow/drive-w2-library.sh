# The LIBRARY page over a live processor: a fresh folder shows the three built-in entries;
# an entry previews its 16 programs; ADD CURRENT stores the arrangement under a typed name;
# APPLY puts it back on the model; quitting writes the library file, which the next start
# shows; a hostile library file opens an empty page with its message and stays as it was;
# a cut one, reported the same way, is kept aside before an added entry is written over it.
libfile="$VX9LT_APPDATA/PlugLT VX9 LT/Lib.vx9ltarrlib"

lib_snap() { shot="$1"; import -window root -crop "${WIDTH}x${HEIGHT}+${win_x}+${win_y}" +repage "$shot"; }
# The pauses: the pointer's move reaches the program before the press, and one click stays
# apart from the next (no double-click).
lib_click() { xdotool mousemove "$1" "$2"; sleep 0.2; xdotool click 1; sleep 0.2; }
# lib_last PATTERN VALUE: waits (up to 10 s) until the last log line matching PATTERN is VALUE.
lib_last() {
    for _ in $(seq 100); do [ "$(grep -E "$1" "$log" | tail -n 1)" = "$2" ] && return 0; sleep 0.1; done
    return 1
}
lib_choose_program() {
    read -r sx sy <<<"$(probe lib-strip)"
    lib_click "$sx" "$sy"
    xdotool type --delay 60 "$1"
    xdotool key Return
    lib_last '^channel1 program ' "channel1 program $1" || fail "channel 1 did not get program $1"
}
lib_quit() {
    kill -TERM "$app_pid"
    for _ in $(seq 50); do kill -0 "$app_pid" 2>/dev/null || break; sleep 0.1; done
    kill -0 "$app_pid" 2>/dev/null && fail "the program did not end on SIGTERM"
    grep -q '^closed$' "$log" || fail "the program did not close its window in order"
}
lib_start() {
    : >"$log"
    "$program" 90 2 >"$log" 2>"$work/kit.err" &
    app_pid=$!
    wait_log '^ready$' || fail "window 2 did not come up again"
    window="$(vx9_find_window '^VX9 Kit Window$' 50)"
    [ -n "$window" ] || fail "no window named VX9 Kit Window"
    wait_painted "$work/lib-start.png"
}

wait_log '^library rows 3 selected -1 dirty 0$' || fail "a fresh folder did not show three entries"
grep -qx 'library names EDM|Hip Hop|Rock' "$log" || fail "the built-in entries are not EDM, Hip Hop and Rock"
read -r lx ly <<<"$(probe lib-list)"
for top in 4 38 72; do
    for y in $((top + 2)) $((top + 24)); do
        [ "$(pixel $((lx + 260)) $((ly + y)))" = "59 59 67" ] || fail "no row box at list y $y: $(pixel $((lx + 260)) $((ly + y)))"
    done
done
[ "$(pixel $((lx + 260)) $((ly + 110)))" = "55 53 53" ] || fail "a fourth row box where there is no entry"

lib_choose_program 42

read -r rx ry <<<"$(probe lib-row0)"
lib_click "$rx" "$ry"
wait_log '^library rows 3 selected 0 dirty 0$' || fail "a click on EDM did not select it"
lib_last '^preview ' 'preview shown 0000' || fail "EDM's preview does not show program 0000"
lib_snap "$artefacts/kit-window-2-preview.png"

read -r ax ay <<<"$(probe lib-button1207)"
lib_click "$ax" "$ay"
lib_last '^panel ' 'panel shown Arrangement name:' || fail "ADD CURRENT did not ask for a name"
lib_snap "$artefacts/kit-window-2-add.png"
[ "$(pixel $((lx + 150)) $((ly + 17)))" = "25 25 25" ] || fail "the panel does not cover the list"
mode="$(grep -E '^mode ' "$log" | tail -n 1)"
xdotool type --delay 60 "Live Set"
read -r ox oy <<<"$(probe lib-panel-ok)"
lib_click "$ox" "$oy"
lib_last '^library names ' 'library names EDM|Hip Hop|Rock|Live Set' || fail "OK did not add Live Set as the fourth entry"
lib_last '^panel ' 'panel hidden Arrangement name:' || fail "the panel stayed after OK"

read -r rx ry <<<"$(probe lib-row3)"
lib_click "$rx" "$ry"
lib_last '^library rows ' 'library rows 4 selected 3 dirty 1' || fail "Live Set could not be selected"
lib_last '^preview ' 'preview shown 0042' || fail "Live Set's preview does not start with 0042"
lib_snap "$artefacts/kit-window-2-live-set.png"
read -r px py <<<"$(probe lib-preview)"
spread="$(convert "$shot" -crop 49x24+$((px + 36 - win_x))+$((py + 33 - win_y)) -format '%[fx:int(1000*standard_deviation)]' info:)"
[ "$spread" -gt 0 ] || fail "the first preview row's icon cell is flat"

lib_choose_program 7
read -r bx by <<<"$(probe lib-button1206)"
lib_click "$bx" "$by"
lib_last '^channel1 program ' 'channel1 program 42' || fail "APPLY of Live Set did not put program 42 on channel 1"
lib_last '^mode ' "$mode" || fail "APPLY of Live Set did not keep its playing mode ($mode)"

lib_quit
[ "$(od -An -tu1 -N1 "$libfile" | tr -d ' ')" = 4 ] || fail "the library file does not hold four entries"
grep -q 'Live Set' "$libfile" || fail "the library file does not hold Live Set"
cp "$libfile" "$work/four.lib"
lib_start
wait_log '^library names EDM\|Hip Hop\|Rock\|Live Set$' || fail "a new start does not show the four entries"

# A hostile file: a count of 2^40 in 40 bytes.
lib_quit
head -c 40 /dev/zero >"$libfile"
printf '\x20' | dd of="$libfile" bs=1 seek=5 conv=notrunc 2>/dev/null
cp "$libfile" "$work/hostile.bak"
lib_start
wait_log '^library rows 0 selected -1 dirty 0$' || fail "the hostile file did not give an empty list"
lib_last '^panel ' 'panel shown Not an arrangement library: Lib.vx9ltarrlib' || fail "the hostile file was not reported"
lib_snap "$artefacts/kit-window-2-hostile.png"
lib_quit
cmp -s "$libfile" "$work/hostile.bak" || fail "the hostile file changed"

# The library cut short, its last entry running past the end: the page reports it, ADD
# CURRENT adds one entry, and quitting keeps the cut file aside before writing over it.
head -c $(( $(stat -c %s "$work/four.lib") - 100 )) "$work/four.lib" >"$libfile"
cp "$libfile" "$work/cut.bak"
lib_start
lib_last '^panel ' 'panel shown Not an arrangement library: Lib.vx9ltarrlib' || fail "the cut file was not reported"
read -r ox oy <<<"$(probe lib-panel-ok)"
lib_click "$ox" "$oy"
lib_last '^panel ' 'panel hidden Not an arrangement library: Lib.vx9ltarrlib' || fail "OK did not close the message"
read -r ax ay <<<"$(probe lib-button1207)"
lib_click "$ax" "$ay"
lib_last '^panel ' 'panel shown Arrangement name:' || fail "ADD CURRENT did not ask for a name over the cut library"
xdotool type --delay 60 "After Cut"
read -r ox oy <<<"$(probe lib-panel-ok)"
lib_click "$ox" "$oy"
lib_last '^library names ' 'library names After Cut' || fail "OK did not add After Cut as the only entry"
lib_quit
kept=( "$(dirname "$libfile")"/Lib.damaged-* )
[ "${#kept[@]}" = 1 ] && [ -f "${kept[0]}" ] || fail "the cut library was not kept aside"
cmp -s "${kept[0]}" "$work/cut.bak" || fail "the kept file is not the cut library"
[ "$(od -An -tu1 -N1 "$libfile" | tr -d ' ')" = 1 ] || fail "the library file does not hold the one new entry"
echo "the cut library was kept aside as $(basename "${kept[0]}")"
# The window test ends with a running program.
lib_start
