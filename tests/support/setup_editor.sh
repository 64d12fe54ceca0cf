# Shared by the window tests of the setup editor; sourced after ui_probe.sh once record is
# set. The editor takes the page area from hub (16, 64); its pages stand at (110, 160) in it.
page_x=$(( 16 + 110 )); page_y=$(( 64 + 160 ))
# tab_click <i>: the i-th tab (0 ZONE, 1 MIX, 2 COMMON, 3 MULTI FX, ...).
tab_click() { click_hub $(( 16 + 10 + 43 )) $(( 64 + 160 + 39 * $1 + 19 )); }
zone_request() { echo "^F0 07 46 03 .. 0B 00 00 00 02 0$1 00 F7\$"; }
count_lines() { grep -cE "$1" "$record" 2>/dev/null || true; }
# wait_count <regex> <count>: the record holds that many such lines at least, within 10 s.
wait_count() {
    for _ in $(seq 100); do [ "$(count_lines "$1")" -ge "$2" ] && return 0; sleep 0.1; done
    tail -n 40 "$record"; fail "the simulated instrument did not record $2 lines like \"$1\""
}
# drag_once <screen x> <screen y> <dy>: one press, one move, one release.
drag_once() { xdotool mousemove "$1" "$2" mousedown 1; sleep 0.1; xdotool mousemove "$1" $(( $2 + $3 )); sleep 0.1; xdotool mouseup 1; }
# value_of <address line prefix>: the value of the last such address line.
value_of() { grep -E "$1" "$record" | tail -1 | awk '{ print $NF }'; }
# click_until <regex> <hub x> <hub y>: clicks until the record holds such a line (a loaded
# machine may show the page late), up to five clicks 2 s apart.
click_until() {
    for _ in 1 2 3 4 5; do
        click_hub "$2" "$3"
        for _ in $(seq 20); do grep -qE "$1" "$record" 2>/dev/null && return 0; sleep 0.1; done
    done
    wait_for_line "$1"
}
# click_until_more <regex> <hub x> <hub y>: clicks until the record holds one more such line (a
# loaded machine may show the page late), up to five clicks 2 s apart.
click_until_more() {
    local before; before="$(count_lines "$1")"
    for _ in 1 2 3 4 5; do
        click_hub "$2" "$3"
        for _ in $(seq 20); do [ "$(count_lines "$1")" -gt "$before" ] && return 0; sleep 0.1; done
    done
    wait_count "$1" $(( before + 1 ))
}
# open_editor: MULTI, then EDIT in the multi browser; waits for the Zone page.
open_editor() {
    click_until '^playing-mode 2$' 205 34
    wait_still "$window" || true
    click_until "$(zone_request 0)" $(( 16 + 310 )) $(( 64 + 148 ))
    for _ in $(seq 50); do take_probe; grep -q '^Volume' "$probe" && break; sleep 0.2; done
    grep -q '^Volume' "$probe" || { cat "$probe"; fail "the Zone page did not open"; }
}
