#!/usr/bin/env bash
# Opens the arpeggiator editor from the organ-mode program editor in the real window: a
# press on Latch opens the value chooser over the page, a row picked there is sent on the
# program's arpeggiator address and the box shows it (through the probe).
# Screenshots go to the artefacts folder.
set -euo pipefail
. "$(dirname "$0")/../support/x11.sh"
. "$(dirname "$0")/../support/app_window.sh"
vx9_begin_window_test "$@"

record="$work/record.txt"
export VX9LT_SIM_RECORD="$record"
. "$(dirname "$0")/../support/ui_probe.sh"
fail() { echo "$*"; cp "$record" "$artefacts/organ-arp-record.txt" 2>/dev/null || true; grep -v ALSA "$work/app.log" 2>/dev/null | tail -n 60; exit 1; }

# probe_has <id>: probes until such a control is shown (10 s).
probe_has() {
    for _ in $(seq 25); do take_probe; grep -q "^$1	" "$probe" && return 0; sleep 0.4; done
    cat "$probe"; fail "no $1 is shown"
}
chooser_line() { awk -F '\t' '$2 == "chooser" { print $3; exit }' "$probe"; }

start_in_program_mode 1 "$work/appdata"

echo "== an organ-mode program, EDIT, ARP"
# A change of playing mode makes the program deaf to the instrument for two seconds.
wait_listening
program_change_from_instrument 75
click_hub 575 334
probe_has "16'"
# The organ-mode editor stands at (16, 64) of the hub, its ARP button at (450, 14, 80, 36).
mark_screen "$window"
click_hub $(( 16 + 450 + 40 )) $(( 64 + 14 + 18 ))
probe_has 'arp Latch'
wait_for_line '^F0 07 46 03 00 02 00 00 00 06 00 00 F7$'
probe_until 'arp Mode' 0
screenshot "$window" "$artefacts/organ-arp-editor.png"

echo "== a press on Latch, a pick in the value chooser"
before="$(probe_field 'arp Latch' 4)"
pick=$(( before == 3 ? 4 : 3 ))
read -r lx ly <<<"$(centre_of 'arp Latch')"
# A press on a box of ten values already asks for the chooser (the in-process tests take the
# double-click); the second click of a double-click would land on the chooser's list.
xdotool mousemove "$lx" "$ly" click 1
for _ in $(seq 25); do take_probe; [ -n "$(chooser_line)" ] && break; sleep 0.4; done
[ -n "$(chooser_line)" ] || { screenshot "$window" "$artefacts/organ-arp-no-chooser.png"; fail "the value chooser did not open"; }
read -r cx cy cw ch <<<"$(chooser_line)"
[ "$(probe_field 'arp Latch' 4)" = "$before" ] || fail "the press changed Latch"
# The chooser's panel stands at the right of the window, over the page.
read -r latch_left <<<"$(probe_field 'arp Latch' 3 | awk '{ print $1 }')"
[ "$cx" -gt "$latch_left" ] || fail "the chooser list ($cx) is not over the page right of Latch ($latch_left)"
chosen="$(awk -F '\t' '$2 == "chooser" { print $4; exit }' "$probe")"
[ "$chosen" = "$before" ] || fail "the chooser selects $chosen, Latch holds $before"
screenshot "$window" "$artefacts/organ-arp-chooser.png"
# One 30-pixel row per value from 0 on.
xdotool mousemove $(( cx + 100 )) $(( cy + 30 * pick + 15 )) click 1
wait_for_line "^address 0 1 0 6 0 3 $pick\$"
last="$(grep '^address ' "$record" | tail -n 1)"
[ "$last" = "address 0 1 0 6 0 3 $pick" ] || fail "the last address line is \"$last\""
# A press beside the chooser's panel closes it.
click_hub 300 400
for _ in $(seq 25); do take_probe; [ -z "$(chooser_line)" ] && break; sleep 0.4; done
[ -z "$(chooser_line)" ] || fail "the value chooser did not close"
probe_until 'arp Latch' "$pick"
text="$(probe_field 'arp Latch' 5)"
[ -n "$text" ] && [ "$text" != "$pick" ] || fail "Latch shows \"$text\" for $pick"
echo "Latch $pick: $text"
screenshot "$window" "$artefacts/organ-arp-picked.png"
kill -TERM "$app_pid"
wait_exit
echo "organ-mode arpeggiator editor window test passed"
