# Shared by the window tests that read the application's probe (take_probe of
# app_window.sh); sourced after app_window.sh once work is set. Sets probe and commands (the
# simulator's command file) and exports the variables that name them.
probe="$work/probe.txt"
commands="$work/commands.txt"
: >"$commands"
export VX9LT_SIM_COMMANDS="$commands" VX9LT_UI_PROBE="$probe"

# probe_field <id> <field>: a field of the probe line of the control so named (1 id,
# 2 caption, 3 bounds, 4 value, 5 value text).
probe_field() { awk -F '\t' -v id="$1" -v f="$2" '$1 == id { print $f; exit }' "$probe"; }
# nth_field <caption> <n> <field>: a field of the n-th probe line of that caption.
nth_field() { awk -F '\t' -v c="$1" -v n="$2" -v f="$3" '$2 == c { if (++i == n) { print $f; exit } }' "$probe"; }
nth_centre() { nth_field "$1" "$2" 3 | awk '{ print int($1 + $3 / 2), int($2 + $4 / 2) }'; }
count_caption() { awk -F '\t' -v c="$1" '$2 == c { n++ } END { print n + 0 }' "$probe"; }
# centre_of <id>: the screen centre of the control.
centre_of() { probe_field "$1" 3 | awk '{ print int($1 + $3 / 2), int($2 + $4 / 2) }'; }
top_of() { probe_field "$1" 3 | awk '{ print $2 }'; }
# wait_for_line <extended regex>: the record holds such a line, within 10 s.
wait_for_line() {
    for _ in $(seq 100); do grep -qE "$1" "$record" 2>/dev/null && return 0; sleep 0.1; done
    tail -n 40 "$record"; fail "the simulated instrument did not record a line like \"$1\""
}
# probe_until_line <extended regex>: probes until a line of the probe matches (10 s).
probe_until_line() {
    for _ in $(seq 40); do take_probe; grep -qE "$1" "$probe" && return 0; sleep 0.25; done
    cat "$probe"; fail "no probe line like \"$1\""
}
# wait_sent_shown <record regex> <id>: waits (10 s) until the value that the record's last
# such line ends in is the one the control shows, on two looks in a row (a drag's or the
# chooser's later steps may still be on their way); the value in sent_value.
wait_sent_shown() {
    local last="" now=""
    for _ in $(seq 40); do
        take_probe
        now="$(grep -E "$1" "$record" | tail -n 1 | awk '{ print $NF }')"
        if [ -n "$now" ] && [ "$now" = "$(probe_field "$2" 4)" ]; then
            [ "$now" = "$last" ] && { sent_value="$now"; return 0; }
            last="$now"
        else
            last=""
        fi
        sleep 0.25
    done
    fail "$2 shows $(probe_field "$2" 4), not the last value sent ($now)"
}
# send_command <line>: gives the simulator a command line and waits until it has read it:
# it reads its lines in order, so the probe asked for behind the line comes after it.
send_command() { echo "$1" >>"$commands"; take_probe; }
# program_change_from_instrument <program>: the simulator sends channel 1 a program change;
# waits (10 s) until the first Insert box shows another chain, which the new program brings.
program_change_from_instrument() {
    take_probe
    local before; before="$(nth_field Insert 1 4)"
    echo "pc 0 $1" >>"$commands"
    for _ in $(seq 40); do take_probe; [ "$(nth_field Insert 1 4)" != "$before" ] && return 0; sleep 0.25; done
    cat "$probe"; fail "program $1 from the instrument did not reach the page"
}
# wait_listening: probes until the link listens to the instrument again, once the while
# after a change of playing mode in which it does not has passed (10 s).
wait_listening() { probe_until_line $'^midi input\tlistening\t\t1\t'; }
# probe_until <id> <value>: probes until the control shows the value (10 s).
probe_until() {
    for _ in $(seq 20); do take_probe; [ "$(probe_field "$1" 4)" = "$2" ] && return 0; sleep 0.4; done
    cat "$probe"; fail "$1 does not show $2"
}
# probe_until_shown <id>: probes until a control so named is shown (10 s).
probe_until_shown() {
    for _ in $(seq 40); do take_probe; [ -n "$(probe_field "$1" 3)" ] && return 0; sleep 0.25; done
    cat "$probe"; fail "no control \"$1\" is shown"
}
# choose_up <id>: a press on the box opens the value chooser; INC three times there, then a
# press beside it closes it.
choose_up() {
    local bx by
    read -r bx by <<<"$(centre_of "$1")"
    xdotool mousemove "$bx" "$by" click 1
    for _ in $(seq 40); do take_probe; grep -q $'\tchooser\t' "$probe" && break; sleep 0.25; done
    grep -q $'\tchooser\t' "$probe" || { cat "$probe"; fail "no value chooser opened over $1"; }
    for _ in 1 2 3; do click_hub 958 618; done
    click_hub 300 400
    for _ in $(seq 40); do take_probe; grep -q $'\tchooser\t' "$probe" || return 0; sleep 0.25; done
    fail "the value chooser over $1 did not close"
}
# drag_up <id>: presses at the control's centre and moves up 30 pixels in six steps.
drag_up() {
    local x y
    read -r x y <<<"$(centre_of "$1")"
    xdotool mousemove "$x" "$y" mousedown 1
    for step in 5 10 15 20 25 30; do xdotool mousemove "$x" $(( y - step )); sleep 0.05; done
    xdotool mouseup 1
}
# edit_program_3 <control>: chooses program 3 in the program browser, presses EDIT and waits
# (10 s) until the probe shows the control so named: the editor is open.
edit_program_3() {
    click_hub 200 235
    wait_record 'program 0 3' 1
    click_hub 575 334
    for _ in $(seq 50); do take_probe; grep -q "^$1" "$probe" && break; sleep 0.2; done
    grep -q "^$1" "$probe" || { cat "$probe"; fail "the program editor did not open"; }
}
