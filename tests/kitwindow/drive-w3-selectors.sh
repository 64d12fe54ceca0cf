# The six object selectors in the hub's page area, opened by keys 1 to 6: each shows its
# small display at its place and, but for the algorithm selector, its bank's list at (30, 132)
# of the panel, with rows at a 34-pixel pitch over the factory banks (songs: none).
sel_region_colours() { convert "$1" -crop "${4}x${5}+$(( $2 - win_x ))+$(( $3 - win_y ))" +repage -format '%k' info:; }

read -r strip_x strip_y <<<"$(probe selectors-strip)"
key=1
for type in 787 133 103 163 164 112; do
    # The strip takes the key once the click has given it the focus: a key that came before
    # opens nothing, and the click and the key are given again.
    for _ in 1 2 3 4 5; do
        xdotool mousemove "$strip_x" "$strip_y" click 1
        sleep 0.2
        xdotool key "$key"
        for _ in $(seq 20); do grep -Eq "^selector $type " "$log" && break 2; sleep 0.1; done
    done
    key=$(( key + 1 ))
    wait_log "^selector $type " || fail "selector $type did not open"
    set -- $(grep -E "^selector $type " "$log" | tail -n 1)
    [ "$3" = panel ] || fail "selector $type: $*"
    panel_x=$4; panel_y=$5; list_x=$7; list_y=$8; list_w=$9; list_h=${10}; display_x=${12}; display_y=${13}; rows=${15}
    case "$type" in
        112) want_display="$(( panel_x + 116 )) $(( panel_y + 30 ))" ;;
        *) want_display="$(( panel_x + 160 )) $(( panel_y + 44 ))" ;;
    esac
    [ "$display_x $display_y" = "$want_display" ] || fail "selector $type: the display is at $display_x,$display_y, not $want_display"
    sel_shot="$artefacts/object-selector-$type.png"
    # A slow build paints late: the picture is taken again until it shows what is checked,
    # for up to 10 s, and the checks then speak of the last one.
    for _ in $(seq 20); do
        sleep 0.5
        import -window root -crop "${WIDTH}x${HEIGHT}+${win_x}+${win_y}" +repage "$sel_shot"
        sel_display_colours="$(sel_region_colours "$sel_shot" "$display_x" "$display_y" 100 30)"
        line="" middle=""
        if [ "$rows" -gt 0 ]; then
            # pixel reads the picture that shot names.
            window_shot="$shot"
            shot="$sel_shot"
            line="$(pixel $(( list_x + 100 )) $(( list_y + 34 )))"
            middle="$(pixel $(( list_x + 100 )) $(( list_y + 17 )))"
            shot="$window_shot"
        fi
        [ "$sel_display_colours" -gt 1 ] || continue
        [ "$rows" = 0 ] || [ "$line" != "$middle" ] || continue
        break
    done
    [ "$sel_display_colours" -gt 1 ] || fail "selector $type: the display is flat"
    case "$type" in
        787) [ "$list_w" = 0 ] || fail "the algorithm selector has a list" ;;
        *)
            [ "$list_x $list_y" = "$(( panel_x + 30 )) $(( panel_y + 132 ))" ] || fail "selector $type: the list is at $list_x,$list_y"
            if [ "$type" = 112 ]; then
                [ "$rows" = 0 ] || fail "the song selector lists $rows rows over the factory data"
            else
                [ "$rows" -gt 1 ] || fail "selector $type lists $rows rows"
                [ "$(sel_region_colours "$sel_shot" "$list_x" "$list_y" 230 68)" -gt 1 ] || fail "selector $type: the list is flat"
                [ "$line" != "$middle" ] || fail "selector $type: no row line at the 34-pixel pitch ($line)"
            fi
            ;;
    esac
    echo "selector $type: panel $panel_x,$panel_y, $rows rows ($sel_shot)"
done
