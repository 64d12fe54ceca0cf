# The zone overview in edit mode over the multi edit buffer: inside each row's strip the
# keys of the range are bright and those below it dark; multi 2's muted zone lies under a
# curtain; a drag on row 0's low box sends exactly its burst, which the simulator then
# holds, and a drag on row 0's strip sends both keys; the edit buffer stays as loaded.
brightness() { local r g b; read -r r g b <<<"$(pixel "$1" "$2")"; echo $(( r + g + b )); }
# drag_once X Y DX DY: a press at (X, Y), one move by (DX, DY), a release.
drag_once() {
    xdotool mousemove "$1" "$2"
    sleep 0.2
    xdotool mousedown 1
    sleep 0.1
    xdotool mousemove "$(( $1 + $3 ))" "$(( $2 + $4 ))"
    sleep 0.2
    xdotool mouseup 1
}
wait_zone_log() {
    for _ in $(seq 50); do grep -Eq "$1" "$log" && return 0; sleep 0.1; done
    return 1
}
wait_zone_log '^shown 1$' || fail "the overview did not show multi 1"

# 1. Multi 1 (the screenshot kit_window.sh took): each sampled key against the same place in
# row 0, whose strip spans all keys.
samples=0
while read -r _ row key x y refx refy; do
    inside="$(brightness $(( win_x + x )) $(( win_y + y )))"
    reference="$(brightness $(( win_x + refx )) $(( win_y + refy )))"
    # The first sample of a row lies within its range, a second one below it.
    first_key="$(grep -E "^keysample $row " "$log" | head -n 1 | cut -d' ' -f3)"
    if [ "$key" = "$first_key" ]; then
        # A key within the range shows as in the full strip.
        [ $(( inside * 10 )) -ge $(( reference * 9 )) ] || fail "row $row: key $key inside the range is dark ($inside against $reference)"
    else
        [ $(( inside * 10 )) -le $(( reference * 7 )) ] || fail "row $row: key $key below the range is not dark ($inside against $reference)"
    fi
    samples=$(( samples + 1 ))
done < <(grep -E '^keysample ' "$log" | head -n 12)
[ "$samples" -ge 4 ] || fail "only $samples keys were sampled"

# 2. Multi 2: its third zone is muted, so row 2 lies under the curtain.
read -r bx by <<<"$(probe multi-2)"
xdotool mousemove "$bx" "$by"
sleep 0.2
xdotool click 1
wait_zone_log '^shown 2$' || fail "a click on MULTI 2 did not show multi 2"
first_shot="$shot"
shot="$artefacts/kit-window-1-muted.png"
still_shot "$shot"
muted="$(brightness $(probe dim-2))"
open="$(brightness $(probe open-0))"
active="$(brightness $(probe dim-3))"
[ $(( muted * 10 )) -le $(( open * 6 )) ] || fail "the muted row is not darkened ($muted against $open)"
[ "$active" -ge $(( open - 6 )) ] || fail "the active row 3 is darkened ($active against $open)"
shot="$first_shot"

# 3. Row 0's low box dragged 30 pixels up in one move: ten keys, one burst.
mark="$(grep -c '^burst ' "$log" || true)"
read -r lx ly <<<"$(probe low-0)"
drag_once "$lx" "$ly" 0 -30
wait_zone_log '^low-0 10$' || fail "a 30-pixel drag did not raise row 0's low key from 0 to 10"
wait_zone_log '^sim-low-0 10$' || fail "the simulator does not hold row 0's low key 10"
# Time for a second burst to come, which must not (a pause before a count, no action).
sleep 0.3
bursts="$(grep '^burst ' "$log" | tail -n +"$(( mark + 1 ))")"
[ "$bursts" = "burst 0 5 0 0 0 15 10" ] || fail "the low-box drag sent [$bursts] instead of the one burst (5, 0, 0, 0, 15) = 10 on channel 1"

# 4. Row 0's strip dragged 27 pixels left: its range moves ten keys down, both keys are sent.
mark="$(grep -c '^burst ' "$log" || true)"
read -r sx sy <<<"$(probe strip-0)"
drag_once "$sx" "$sy" -27 0
wait_zone_log '^strip-0 0 117$' || fail "the strip did not move from 10-127 to 0-117"
wait_zone_log '^burst 0 5 0 0 0 16 117$' || fail "the strip drag sent no high key"
# Time for a third burst to come, which must not (a pause before a count, no action).
sleep 0.3
bursts="$(grep '^burst ' "$log" | tail -n +"$(( mark + 1 ))" | tr '\n' ';')"
[ "$bursts" = "burst 0 5 0 0 0 15 0;burst 0 5 0 0 0 16 117;" ] || fail "the strip drag sent [$bursts] instead of the low then the high key"
grep -q '^edit-buffer-changed' "$log" && fail "an edit in the overview went into the multi edit buffer"
echo "zone overview keys, curtain, low-box and strip drags passed (screenshot $artefacts/kit-window-1-muted.png)"
