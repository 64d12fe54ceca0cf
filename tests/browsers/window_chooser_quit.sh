#!/usr/bin/env bash
# The program quits cleanly while a file chooser of the library manager is open: SAVE BANK
# and LOAD BANK of the PRESET BANK page, LOAD and SAVE of the LIBRARY page. With the
# desktop's chooser (a separate program, which leaves the main window live) the quit comes
# from the bar's quit button and from a termination signal; with the framework's own
# chooser (which holds the input while it shows) from a termination signal. Each time the
# program ends with status 0, the chooser goes with it, and the bank page's file and the
# library are whole. The desktop's chooser is a stand-in program found first on the path:
# it notes the title it was shown with and waits to be ended.
set -euo pipefail
. "$(dirname "$0")/../support/x11.sh"
. "$(dirname "$0")/../support/app_window.sh"
vx9_begin_window_test "$@"

record="$work/record.txt"
export VX9LT_SIM_RECORD="$record"
appdata="$work/appdata"
folder="$appdata/PlugLT VX9 LT"
bank_file="$folder/vx9ltPresetBank.dat"
library_file="$folder/Lib.vx9ltarrlib"

mkdir -p "$work/desktop"
chooser_log="$work/desktop-chooser.log"
cat >"$work/desktop/zenity" <<EOF
#!/bin/sh
echo "\$\$ \$*" >>"$chooser_log"
exec sleep 600
EOF
chmod +x "$work/desktop/zenity"
plain_path="$PATH"

# The manager has no frame: its (x, y) is screen (MX + x, MY + y); its page stands at (0, 50).
click_manager() { click_screen $(( MX + $1 )) $(( MY + $2 )); }
press_page_button() { click_manager 954 $(( 50 + $1 + 17 )); }

# open_chooser <page> <button y> <title>: opens the manager on that page and presses the
# button at that page y.
open_chooser() {
    start_in_program_mode 1 "$appdata"
    main_window="$window"
    click_hub 36 36
    find_manager
    wait_still "$manager"
    if [ "$1" = library ]; then
        mark_screen "$manager"
        click_manager 180 39
        wait_changed "$manager"
    fi
    press_page_button "$2"
}

# wait_desktop_chooser <title>: the stand-in was started with that title; its pid in chooser_pid.
wait_desktop_chooser() {
    chooser_pid=""
    for _ in $(seq 100); do
        chooser_pid="$(grep -e "--title=$1 " "$chooser_log" 2>/dev/null | tail -n 1 | cut -d' ' -f1 || true)"
        [ -n "$chooser_pid" ] && return 0
        sleep 0.1
    done
    fail "no desktop chooser \"$1\" was started"
}

# files_whole: the bank page's file is a whole bank file, the library the built-in one.
files_whole() {
    [ "$(stat -c %s "$bank_file" 2>/dev/null || echo 0)" = 19387 ] || fail "the bank page's file is not a whole bank file"
    [ "$(head -c 4 "$bank_file")" = CcnK ] || fail "the bank page's file has no bank header"
    if [ "$1" = library ]; then
        [ "$(stat -c %s "$library_file" 2>/dev/null || echo 0)" = 1927 ] || fail "the library is not whole"
    fi
}

cases=(
    "bank 50 Save Arrangement Bank"
    "bank 10 Load Arrangement Bank"
    "library 10 Load Arrangements"
    "library 90 Save Arrangements"
)
n=0
for c in "${cases[@]}"; do
    read -r page y title <<<"$c"
    for quit in bar signal; do
        n=$(( n + 1 ))
        echo "== the desktop's chooser \"$title\" open, quit by the $quit"
        rm -rf "$folder"
        : >"$record"
        : >"$chooser_log"
        export PATH="$work/desktop:$plain_path"
        open_chooser "$page" "$y"
        wait_desktop_chooser "$title"
        kill -0 "$chooser_pid" || fail "the desktop chooser ended by itself"
        [ $n = 1 ] && screenshot "$manager" "$artefacts/chooser-quit-desktop-chooser.png"
        if [ "$quit" = bar ]; then
            # The main window lies under the manager: raised, its bar's quit zone takes the click.
            window="$main_window"
            mark_screen "$window"
            xdotool windowraise "$window"
            wait_changed "$window"
            eval "$(xdotool getwindowgeometry --shell "$window")"
            click_at_border $(( 16 + WIDTH - 2 * $(border) - 92 + 45 )) 15
        else
            kill -TERM "$app_pid"
        fi
        wait_exit
        for _ in $(seq 50); do kill -0 "$chooser_pid" 2>/dev/null || break; sleep 0.1; done
        ! kill -0 "$chooser_pid" 2>/dev/null || fail "the desktop chooser outlived the program"
        files_whole "$page"
    done
done

export PATH="$plain_path"
for c in "bank 50 Save Arrangement Bank" "library 10 Load Arrangements"; do
    read -r page y title <<<"$c"
    echo "== the framework's chooser \"$title\" open, a termination signal"
    rm -rf "$folder"
    open_chooser "$page" "$y"
    chooser="$(vx9_find_window "^$title\$" 100)"
    [ -n "$chooser" ] || fail "no file chooser \"$title\" appeared"
    wait_still "$chooser"
    [ "$page" = bank ] && screenshot "$chooser" "$artefacts/chooser-quit-framework-chooser.png"
    kill -TERM "$app_pid"
    wait_exit
    files_whole "$page"
done
echo "chooser quit window test passed"
