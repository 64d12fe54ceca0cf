#!/usr/bin/env bash
# The library manager in the real window against the simulated instrument: opened from the
# hub's settings button at the main window's place, a slot chosen and applied, the live
# state stored into a slot under a name through the text-entry panel, that slot renamed,
# the note player, the LIBRARY page and back, a drag of the caption strip, DONE; after a
# restart the bank file and the list still hold the name. Asserts on what the simulator
# recorded and on the bank file.
set -euo pipefail
. "$(dirname "$0")/../support/x11.sh"
. "$(dirname "$0")/../support/app_window.sh"
vx9_begin_window_test "$@"

record="$work/record.txt"
export VX9LT_SIM_RECORD="$record"
folder="$work/appdata/PlugLT VX9 LT"
bank_file="$folder/vx9ltPresetBank.dat"

manager_geometry() { eval "$(xdotool getwindowgeometry --shell "$manager")"; MX=$X; MY=$Y; MW=$WIDTH; MH=$HEIGHT; }
# The manager has no frame: its (x, y) is screen (MX + x, MY + y). Its page stands at (0, 50).
click_manager() { click_screen $(( MX + $1 )) $(( MY + $2 )); }
click_page() { click_manager "$1" $(( 50 + $2 )); }
# Row r of the bank list (slot r) is 34 pixels high from page y 10.
click_row() { click_page 170 $(( 10 + 34 * $1 + 17 )); }
# The page's buttons stand at page x W - 120 (100 x 34), W = 1024, page height 676.
press_page_button() { click_page 954 $(( $1 + 17 )); }
apply_y=596; rename_y=536; set_current_y=496
# The text-entry panel covers the page: its line of text at page (372, 64, 280, 24), OK at (522, 116).
type_into_panel() {
    click_page 512 76
    xdotool key ctrl+a
    xdotool type --delay 30 "$1"
}
press_ok() { click_page 572 133; }
# answer_chooser <title> <path>: the framework's own file chooser (no desktop chooser is
# installed): the full path typed into its file-name box, then Return twice (the first
# moves to the folder, the second confirms); waits for the chooser to close.
answer_chooser() {
    local chooser
    chooser="$(vx9_find_window "^$1\$" 100)"
    [ -n "$chooser" ] || fail "no file chooser \"$1\" appeared"
    wait_still "$chooser" || true
    eval "$(xdotool getwindowgeometry --shell "$chooser")"
    # The file-name box runs along the chooser's foot.
    # The box takes the keys once it shows its caret.
    mark_screen "$chooser"
    click_screen $(( X + 300 )) $(( Y + HEIGHT - 64 ))
    wait_changed "$chooser"
    xdotool key ctrl+a
    xdotool type --delay 20 "$2"
    mark_screen "$chooser"
    xdotool key Return
    wait_changed "$chooser"
    xdotool key Return
    for _ in $(seq 150); do xdotool getwindowname "$chooser" >/dev/null 2>&1 || return 0; sleep 0.1; done
    fail "the file chooser \"$1\" did not close"
}
list_digest() { convert "$1" -crop 300x640+20+60 +repage rgb:- | md5sum | cut -d' ' -f1; }
slot_name_in_file() { dd if="$bank_file" bs=1 skip=$(( 187 + 300 * $1 )) count=24 2>/dev/null | sed 's/ *$//'; }
manager_pixel() {
    convert "$1" -format "%[fx:int(255*p{$2,$3}.r)] %[fx:int(255*p{$2,$3}.g)] %[fx:int(255*p{$2,$3}.b)]" info:
}

start_in_program_mode 1 "$work/appdata"
eval "$(xdotool getwindowgeometry --shell "$window")"
main_x=$X; main_w=$WIDTH; main_h=$HEIGHT

echo "== the settings button opens the manager at the main window's place and size"
click_hub 36 36
find_manager
echo "manager $manager at $MX,$MY size ${MW}x${MH}"
[ "$MX" = "$main_x" ] && [ "$MY" = 0 ] || fail "the manager stands at $MX,$MY, not at $main_x,0"
[ "$MW" = "$main_w" ] && [ "$MH" = "$main_h" ] || fail "the manager is ${MW}x${MH}, not ${main_w}x${main_h}"
screenshot "$manager" "$artefacts/library-manager-open.png"
shot="$artefacts/library-manager-open.png"
[ "$(manager_pixel "$shot" 600 12)" = "10 10 10" ] || fail "no caption strip at the top"
# The list's scroll track stands at page x 325 (its fill and outline are not the page's colour).
[ "$(manager_pixel "$shot" 326 300)" != "55 53 53" ] || fail "no scroll track at page x 325"
[ "$(convert "$shot" -crop 200x26+40+64 +repage -format '%k' info:)" -gt 2 ] || fail "the first row shows no name"

echo "== row 1 previews EDM; APPLY sends program mode and its 16 selects"
mark_screen "$manager"
click_row 0
screenshot "$manager" "$artefacts/library-manager-preview.png"
[ "$(convert "$artefacts/library-manager-preview.png" -crop 340x520+364+60 +repage -format '%k' info:)" -gt 8 ] \
    || fail "no preview beside the list"
before_mode="$(grep -cx 'playing-mode 1' "$record" || true)"
press_page_button $apply_y
wait_record 'playing-mode 1' $(( before_mode + 1 ))
edm=(42 542 631 600 521 1373 508 507 1267 937 1501 1502 1503 1469 1228 1346)
for ch in $(seq 0 15); do wait_record "program $ch ${edm[$ch]}" 1; done

echo "== SET CURRENT on row 6 (slot 5) proposes Untitled; OK stores it under a name"
mark_screen "$manager"
click_row 5
wait_changed "$manager"
mark_screen "$manager"
press_page_button $set_current_y
screenshot "$manager" "$artefacts/library-manager-set-current.png"
[ "$(convert "$artefacts/library-manager-set-current.png" -crop 280x24+372+114 +repage -format '%k' info:)" -gt 1 ] \
    || fail "the panel shows no proposed name"
type_into_panel "Stage Left"
mark_screen "$manager"
press_ok
wait_changed "$manager"

echo "== RENAME it"
mark_screen "$manager"
press_page_button $rename_y
wait_changed "$manager"
type_into_panel "Encore"
mark_screen "$manager"
press_ok
screenshot "$manager" "$artefacts/library-manager-renamed.png"

echo "== SAVE PRESET of it, LOAD PRESET into row 10 (slot 9)"
press_page_button 130
answer_chooser 'Save VST Program' "$work/encore.fxp"
# The file lands once the chooser has closed: up to 5 s on a loaded machine.
for _ in $(seq 50); do [ "$(stat -c %s "$work/encore.fxp" 2>/dev/null || echo 0)" = 389 ] && break; sleep 0.1; done
[ "$(stat -c %s "$work/encore.fxp" 2>/dev/null || echo 0)" = 389 ] || fail "SAVE PRESET wrote no 389-byte program file"
mark_screen "$manager"
click_row 9
wait_changed "$manager"
press_page_button 90
mark_screen "$manager"
answer_chooser 'Load VST Program' "$work/encore.fxp"
screenshot "$manager" "$artefacts/library-manager-loaded-preset.png"

echo "== LOAD BANK of a hostile file changes no row"
before_rows="$(list_digest "$artefacts/library-manager-loaded-preset.png")"
{ printf 'CcnK'; head -c 4000 /dev/zero | tr '\0' 'x'; } > "$work/hostile.fxb"
press_page_button 10
mark_screen "$manager"
answer_chooser 'Load Arrangement Bank' "$work/hostile.fxb"
screenshot "$manager" "$artefacts/library-manager-hostile-bank.png"
[ "$(list_digest "$artefacts/library-manager-hostile-bank.png")" = "$before_rows" ] || fail "a hostile bank file changed the rows"

echo "== APPLY the stored slot: the live programs come back (EDM's, stored by SET CURRENT)"
mark_screen "$manager"
click_row 0
wait_changed "$manager"
# Another arrangement first, so that the stored slot's selects are seen again.
mark_screen "$manager"
click_row 1
wait_changed "$manager"
press_page_button $apply_y
wait_record 'program 0 54' 1
mark_screen "$manager"
click_row 5
wait_changed "$manager"
before="$(grep -cx 'program 0 42' "$record" || true)"
press_page_button $apply_y
wait_record 'program 0 42' $(( before + 1 ))
wait_record 'program 15 1346' 2

echo "== the note player: a click and z play note 36 on channel 1"
click_manager 200 14
wait_still "$manager" || true
xdotool key z
wait_record '90 24 64' 1

echo "== LIBRARY shows its built-in entries; the way there wrote the bank file"
rm -f "$bank_file"
click_manager 180 39
for _ in $(seq 150); do [ -f "$bank_file" ] && break; sleep 0.1; done
[ -f "$bank_file" ] || fail "leaving the bank page wrote no bank file"
[ "$(slot_name_in_file 5)" = "Encore" ] || fail "the bank file names slot 5 \"$(slot_name_in_file 5)\", not Encore"
[ "$(slot_name_in_file 9)" = "Encore" ] || fail "the bank file names slot 9 \"$(slot_name_in_file 9)\", not Encore"
screenshot "$manager" "$artefacts/library-manager-library.png"
[ "$(convert "$artefacts/library-manager-library.png" -crop 200x26+40+64 +repage -format '%k' info:)" -gt 2 ] \
    || fail "the library's first entry shows no name"
mark_screen "$manager"
click_manager 70 39
wait_changed "$manager"
rm -f "$bank_file"
click_manager 180 39
for _ in $(seq 150); do [ -f "$bank_file" ] && break; sleep 0.1; done
[ "$(slot_name_in_file 5)" = "Encore" ] || fail "back on PRESET BANK the name was lost"
mark_screen "$manager"
click_manager 70 39
wait_changed "$manager"

echo "== a drag of the caption strip by (40, 30) moves the window by (40, 30)"
manager_geometry
old_x=$MX; old_y=$MY
xdotool mousemove $(( MX + 600 )) $(( MY + 10 ))
xdotool mousedown 1
for step in 1 2 3 4 5; do
    xdotool mousemove $(( old_x + 600 + 8 * step )) $(( old_y + 10 + 6 * step ))
    sleep 0.05
done
xdotool mouseup 1
for _ in $(seq 150); do manager_geometry; [ "$MX" != "$old_x" ] && break; sleep 0.1; done
[ "$MX" = $(( old_x + 40 )) ] && [ "$MY" = $(( old_y + 30 )) ] \
    || fail "the manager moved from $old_x,$old_y to $MX,$MY, not by (40, 30)"

echo "== DONE closes the manager"
click_manager 954 745
for _ in $(seq 150); do xdotool getwindowname "$manager" >/dev/null 2>&1 || break; sleep 0.1; done
! xdotool getwindowname "$manager" >/dev/null 2>&1 || fail "DONE left the manager open"

echo "== after a restart row 6 still reads Encore"
kill -TERM "$app_pid"
wait_exit
[ "$(slot_name_in_file 5)" = "Encore" ] || fail "after quitting the bank file names slot 5 \"$(slot_name_in_file 5)\""
modes="$(grep -cx 'playing-mode 1' "$record" || true)"
start_app "$work/appdata"
find_window 'Orvanne VX9 LT'
wait_hub_size
wait_record 'playing-mode 1' $(( modes + 1 ))
wait_still "$window" || true
click_hub 36 36
find_manager
screenshot "$manager" "$artefacts/library-manager-after-restart.png"
rm -f "$bank_file"
click_manager 180 39
for _ in $(seq 150); do [ -f "$bank_file" ] && break; sleep 0.1; done
[ "$(slot_name_in_file 5)" = "Encore" ] || fail "after a restart slot 5 reads \"$(slot_name_in_file 5)\""
kill -TERM "$app_pid"
wait_exit
echo "library manager window test passed"
