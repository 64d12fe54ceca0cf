# Shared by the scripts that drive the real application's window; sourced, not run, after
# x11.sh. record names the simulated instrument's record file.

# vx9_begin_window_test <program> <artefacts folder>: sets app, artefacts and a scratch
# folder work, an exit trap that stops the program and the display and removes work, and
# starts a display of the test's own.
vx9_begin_window_test() {
    app="$1"
    artefacts="$2"
    mkdir -p "$artefacts"
    work="$(mktemp -d)"
    app_pid=""
    trap 'kill -KILL "${app_pid:-}" 2>/dev/null || true; kill "${xvfb_pid:-}" 2>/dev/null || true; rm -rf "$work"' EXIT
    vx9_start_xvfb "$work/xvfb.log"
}

# fail <message>: ends the test; what the screen showed, the record and the program's log
# are kept in the artefacts folder under failed-<script name>/.
fail() {
    echo "$*"
    [ -f "$work/app.log" ] && cat "$work/app.log"
    local kept
    kept="$artefacts/failed-$(basename "$0" .sh)"
    mkdir -p "$kept"
    import -window root "$kept/screen.png" 2>/dev/null || true
    [ -n "${record:-}" ] && [ -f "$record" ] && cp "$record" "$kept/record.txt"
    [ -f "$work/app.log" ] && cp "$work/app.log" "$kept/app.log"
    echo "kept in $kept"
    exit 1
}

# start_app <appdata folder> [option...]: starts the program there with the simulated
# instrument and the options, in the background.
start_app() {
    export VX9LT_APPDATA="$1"
    shift
    started="$(date +%s%N)"
    "$app" --simulated-instrument "$@" >"$work/app.log" 2>&1 &
    app_pid=$!
}

# start_in_program_mode <count> <appdata folder> [option...]: starts the program, waits for
# its window at the hub's size, for its count-th selection of program mode on record (the
# splash's close) and for the page behind it to be painted and still. Needs record.
start_in_program_mode() {
    local count="$1"
    shift
    start_app "$@"
    find_window 'Orvanne VX9 LT'
    wait_hub_size
    wait_record 'playing-mode 1' "$count"
    wait_still "$window"
}

# find_window <title>: the id of the first window so named, within 10 s, in $window.
find_window() {
    window=""
    for _ in $(seq 100); do
        window="$(xdotool search --name "^$1\$" 2>/dev/null | head -n 1 || true)"
        [ -n "$window" ] && return 0
        if ! kill -0 "$app_pid" 2>/dev/null; then
            local status=0
            wait "$app_pid" || status=$?
            app_pid=""
            fail "the application ended (status $status) before its window \"$1\" appeared"
        fi
        sleep 0.1
    done
    fail "no window \"$1\" appeared"
}

# picture_of <window> <file>: the window's picture as it is now, once.
# Leaves X, Y, WIDTH and HEIGHT as they were.
picture_of() {
    local geometry
    geometry="$(xdotool getwindowgeometry --shell "$1" | awk -F= '$1 == "X" { x = $2 } $1 == "Y" { y = $2 } $1 == "WIDTH" { w = $2 } $1 == "HEIGHT" { h = $2 } END { print w "x" h "+" x "+" y }')"
    import -window root -crop "$geometry" +repage "$2"
}
# pixels_id <png>: a digest of the picture's pixels (not of the file, which holds dates).
pixels_id() { identify -format '%#' "$1" 2>/dev/null || true; }

# mark_screen [window]: keeps the window's picture as it is now (before an action), so that
# the next screenshot of it waits for the picture the action changed.
mark_screen() {
    marked_picture="$work/marked-screen.png"
    # A window not (or no longer) there leaves no mark: the screenshot only waits for a still one.
    picture_of "${1:-$window}" "$marked_picture" 2>/dev/null || marked_picture=""
}

# wait_still <window> [file]: waits, up to 5 s (never failing), until two pictures of the
# window taken one after the other agree and hold more than one colour (a loaded machine paints late and in
# pieces); the last picture goes to the file when one is named.
wait_still() {
    local file="${2:-$work/still.png}" last="" now end=$(( SECONDS + 5 ))
    # Bounded by the clock, not by a count of looks: on a loaded machine a look takes long.
    while [ "$SECONDS" -le "$end" ]; do
        picture_of "$1" "$file"
        now="$(pixels_id "$file")"
        [ -n "$last" ] && [ "$now" = "$last" ] && [ "$(identify -format '%k' "$file")" -gt 1 ] && return 0
        last="$now"
        sleep 0.1
    done
    # Past the bound the last picture stands: what the caller checks in it says the rest.
    return 0
}

# picture_changed [window] [file]: after mark_screen, pictures the window until it shows
# something other than the marked picture, up to 5 s; false when it never does. The mark is
# used up either way.
picture_changed() {
    local target="${1:-$window}" file="${2:-$work/changed.png}" before status=1
    before="$(pixels_id "$marked_picture")"
    local end=$(( SECONDS + 5 ))
    while [ "$SECONDS" -le "$end" ]; do
        picture_of "$target" "$file"
        [ "$(pixels_id "$file")" != "$before" ] && { status=0; break; }
        sleep 0.2
    done
    rm -f "$marked_picture"
    marked_picture=""
    return "$status"
}
# wait_changed [window] [file]: after mark_screen, waits up to 5 s for a picture of the
# window other than the marked one (an action whose answer changes nothing costs that wait
# only), then until it is still (wait_still); without a mark, only the latter.
wait_changed() {
    local target="${1:-$window}" file="${2:-$work/changed.png}"
    if [ -n "${marked_picture:-}" ]; then
        picture_changed "$target" "$file" || true
    fi
    wait_still "$target" "$file" || true
}
# wait_pixel <file> <hub x> <hub y> <"r g b"> <what>: pictures the window until the hub pixel
# shows the colour, 10 s.
wait_pixel() {
    for _ in $(seq 40); do
        picture_of "$window" "$1"
        [ "$(hub_pixel "$1" "$2" "$3")" = "$4" ] && return 0
        sleep 0.25
    done
    fail "$5: hub ($2, $3) shows $(hub_pixel "$1" "$2" "$3"), expected $4"
}

# screenshot <window> <file>: the window's picture once it is painted and still (after
# mark_screen: once it changed, as wait_changed), which must hold more than one colour.
# Leaves X, Y, WIDTH and HEIGHT set to the window's.
screenshot() {
    wait_changed "$1" "$2"
    eval "$(xdotool getwindowgeometry --shell "$1")"
    colours="$(identify -format '%k' "$2")"
    echo "screenshot $2 (${WIDTH}x${HEIGHT}) holds $colours colours"
    [ "$colours" -gt 1 ] || fail "the window is one flat colour"
}

# shoot_until <png> <what failed> <test...>: pictures the window into the file until the
# test (a command that reads it) holds, within 10 s; fails with the message otherwise.
shoot_until() {
    local png="$1" what="$2"
    shift 2
    for _ in $(seq 40); do
        picture_of "$window" "$png"
        "$@" && return 0
        sleep 0.25
    done
    fail "$what"
}

# wait_exit [seconds]: waits up to 10 s (or the seconds given) for the program to end,
# which it must do with status 0.
wait_exit() {
    for _ in $(seq $(( ${1:-10} * 10 ))); do kill -0 "$app_pid" 2>/dev/null || break; sleep 0.1; done
    if kill -0 "$app_pid" 2>/dev/null; then fail "the application did not quit"; fi
    status=0
    wait "$app_pid" || status=$?
    app_pid=""
    [ "$status" = 0 ] || fail "the application exited with $status"
}

# wait_hub_size [width height]: waits up to 5 s for the window to take the hub's 1024 x 768,
# or the size given (a loaded machine may show it before it takes its size); leaves X, Y,
# WIDTH and HEIGHT set.
wait_hub_size() {
    local width="${1:-1024}" height="${2:-768}"
    for _ in $(seq 50); do
        eval "$(xdotool getwindowgeometry --shell "$window")"
        [ "$WIDTH" = "$width" ] && [ "$HEIGHT" = "$height" ] && break
        sleep 0.1
    done
    echo "window $window at $X,$Y size ${WIDTH}x${HEIGHT}"
    [ "$WIDTH" = "$width" ] && [ "$HEIGHT" = "$height" ] || fail "window is ${WIDTH}x${HEIGHT}, expected ${width}x${height}"
    # A press the program takes before it has seen the pointer in its window can go to no
    # control: the pointer first wanders over the footer's plain middle.
    for step in 0 1 2 3; do
        xdotool mousemove $(( X + 4 + 480 + 10 * step )) $(( Y + height - 12 ))
        sleep 0.1
    done
}

# The window's resizable border is 4 pixels wide: hub (x, y) is screen (x + 4, y + 4).
screen_of() { echo "$(( X + 4 + $1 )) $(( Y + 4 + $2 ))"; }
# "r g b" of a screenshot at hub (x, y).
hub_pixel() {
    set -- "$1" $(screen_of "$2" "$3")
    convert "$1" -format "%[fx:int(255*p{$(( $2 - X )),$(( $3 - Y ))}.r)] %[fx:int(255*p{$(( $2 - X )),$(( $3 - Y ))}.g)] %[fx:int(255*p{$(( $2 - X )),$(( $3 - Y ))}.b)]" info:
}

# wait_record <line> <count>: the record holds the line at least count times, within 15 s
# (a loaded machine may take seconds; waiting costs only when it fails).
wait_record() {
    for _ in $(seq 150); do
        [ "$(grep -cx "$1" "$record" 2>/dev/null || true)" -ge "$2" ] && return 0
        sleep 0.1
    done
    cat "$record"
    fail "the simulated instrument did not record \"$1\" $2 times"
}
# take_probe: asks for a new probe file and waits for it (up to 10 s); needs probe= and
# commands= (VX9LT_UI_PROBE and VX9LT_SIM_COMMANDS).
take_probe() {
    rm -f "$probe"
    echo probe >>"$commands"
    for _ in $(seq 100); do [ -s "$probe" ] && return 0; sleep 0.1; done
    fail "no probe file was written"
}
# region_colours <png> <x> <y> <width> <height>: the colours in that hub rectangle.
region_colours() {
    convert "$1" -crop "${4}x${5}+$(( 4 + $2 ))+$(( 4 + $3 ))" +repage -format '%k' info:
}
# click_screen <x> <y>: a click at screen coordinates, pressed once the program has had the
# pointer's move there (a loaded machine may otherwise take the press at the old place).
click_screen() {
    xdotool mousemove "$1" "$2"
    sleep 0.1
    xdotool click 1
}
# click_hub <x> <y>: the same at hub coordinates.
click_hub() { click_screen $(screen_of "$1" "$2"); }


# drag_bar <x> <y> <dx> <dy>: presses at hub (x, y), moves by (dx, dy) five times and
# lets go; waits up to 5 s for the window to move. Leaves old_x, old_y and X, Y set.
drag_bar() {
    eval "$(xdotool getwindowgeometry --shell "$window")"
    old_x=$X; old_y=$Y
    xdotool mousemove $(screen_of "$1" "$2")
    xdotool mousedown 1
    for step in 1 2 3 4 5; do
        xdotool mousemove $(( old_x + 4 + $1 + $3 * step )) $(( old_y + 4 + $2 + $4 * step ))
        sleep 0.05
    done
    xdotool mouseup 1
    for _ in $(seq 50); do
        eval "$(xdotool getwindowgeometry --shell "$window")"
        [ "$X" != "$old_x" ] && break
        sleep 0.1
    done
    echo "window moved from $old_x,$old_y to $X,$Y"
}

# The hub's place inside the window's border (4 pixels, 1 at full screen).
border() { if [ "$WIDTH" -gt 1024 ]; then echo 1; else echo 4; fi; }
# click_at_border <x> <y>: a click at hub (x, y) at any window size.
click_at_border() {
    eval "$(xdotool getwindowgeometry --shell "$window")"
    local b; b="$(border)"
    xdotool mousemove $(( X + b + $1 )) $(( Y + b + $2 )) click 1
}
# menu_geometry: the open menu's "x y height" once two looks 0.2 s apart agree (a loaded
# machine lays the menu out after showing it); empty when no menu opens within 5 s.
menu_geometry() {
    local menu="" last="" now
    for _ in $(seq 50); do
        menu="$(xdotool search --onlyvisible --name '^menu$' 2>/dev/null | head -n 1 || true)"
        [ -n "$menu" ] && break
        sleep 0.1
    done
    [ -n "$menu" ] || return 0
    for _ in $(seq 25); do
        # A menu replaced while it is looked at reads as nothing: the next look tries again.
        now="$( (xdotool getwindowgeometry --shell "$menu" 2>/dev/null || true) | awk -F= '/^X=/ { x = $2 } /^Y=/ { y = $2 } /^HEIGHT=/ { h = $2 } END { print x, y, h }')"
        [ -n "$last" ] && [ "$now" = "$last" ] && break
        last="$now"
        sleep 0.2
    done
    echo "$now"
}

# wait_menu: waits up to 10 s for an open popup menu (a loaded machine shows it late) and
# until two looks at it agree; its id in $menu, its "x y height" in $menu_at.
wait_menu() {
    local last="" now
    menu=""
    for _ in $(seq 100); do
        menu="$(xdotool search --onlyvisible --name '^menu$' 2>/dev/null | head -n 1 || true)"
        if [ -n "$menu" ]; then
            now="$( (xdotool getwindowgeometry --shell "$menu" 2>/dev/null || true) | awk -F= '/^X=/ { x = $2 } /^Y=/ { y = $2 } /^HEIGHT=/ { h = $2 } END { print x, y, h }')"
            if [ -n "$last" ] && [ "$now" = "$last" ] && [ "$now" != "  " ]; then menu_at="$now"; return 0; fi
            last="$now"
        fi
        sleep 0.1
    done
    fail "no menu opened"
}
# light_menu_item <screen x> <screen y>: moves the pointer onto the open menu's item there and
# waits (up to 5 s) for the menu's picture to show it lit, so that a press then takes it.
light_menu_item() {
    local open
    open="$(xdotool search --onlyvisible --name '^menu$' 2>/dev/null | head -n 1 || true)"
    [ -n "$open" ] && mark_screen "$open"
    xdotool mousemove "$1" "$2"
    [ -z "$open" ] || wait_changed "$open" "$work/menu.png"
}
# wait_no_menu: waits up to 10 s until no popup menu shows.
wait_no_menu() {
    for _ in $(seq 100); do
        [ -z "$(xdotool search --onlyvisible --name '^menu$' 2>/dev/null | head -n 1 || true)" ] && return 0
        sleep 0.1
    done
    fail "the menu did not close"
}

# find_manager: the library manager's window (the program's untitled visible window other
# than the main one), in $manager with MX, MY, MW, MH, within 10 s.
find_manager() {
    manager=""
    for _ in $(seq 100); do
        for id in $(xdotool search --onlyvisible --pid "$app_pid" 2>/dev/null || true); do
            [ "$id" = "$window" ] && continue
            [ -z "$(xdotool getwindowname "$id" 2>/dev/null)" ] || continue
            eval "$(xdotool getwindowgeometry --shell "$id")"
            if [ "$WIDTH" -ge 500 ] && [ "$HEIGHT" -ge 500 ]; then
                manager=$id; MX=$X; MY=$Y; MW=$WIDTH; MH=$HEIGHT
                return 0
            fi
        done
        sleep 0.1
    done
    fail "the library manager's window did not appear"
}
