#!/usr/bin/env bash
# Starts the real application on a virtual display with the simulated instrument and a
# program folder of its own, takes a screenshot while the splash is up and once it has
# painted, checks the window and what the simulated instrument received, asks it to quit
# with a termination signal and checks that shut-down ran.
set -euo pipefail
app="$1"
artefacts="$2"
mkdir -p "$artefacts"
work="$(mktemp -d)"
trap 'kill "${xvfb_pid:-}" 2>/dev/null || true; rm -rf "$work"' EXIT

display=":$(( 100 + RANDOM % 800 ))"
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
export DISPLAY="$display"
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done

export VX9LT_APPDATA="$work/appdata"
mkdir -p "$VX9LT_APPDATA"
record="$work/record.txt"
export VX9LT_SIM_RECORD="$record"
"$app" --simulated-instrument >"$work/app.log" 2>&1 &
app_pid=$!

window=""
for _ in $(seq 100); do
    window="$(xdotool search --name '^Orvanne VX9 LT$' 2>/dev/null | head -n 1 || true)"
    [ -n "$window" ] && break
    sleep 0.1
done
[ -n "$window" ] || { echo "no window appeared"; cat "$work/app.log"; exit 1; }
sleep 0.3

eval "$(xdotool getwindowgeometry --shell "$window")"
echo "window $window at $X,$Y size ${WIDTH}x${HEIGHT}"
[ "$WIDTH" = 1024 ] && [ "$HEIGHT" = 768 ] || { echo "window is ${WIDTH}x${HEIGHT}, expected 1024x768"; exit 1; }

# The window's resizable border is 4 pixels wide: hub (x, y) is screen (x + 4, y + 4).
screen_of() { echo "$(( X + 4 + $1 )) $(( Y + 4 + $2 ))"; }
# "r g b" of a screenshot at hub (x, y).
hub_pixel() {
    set -- "$1" $(screen_of "$2" "$3")
    convert "$1" -format "%[fx:int(255*p{$(( $2 - X )),$(( $3 - Y ))}.r)] %[fx:int(255*p{$(( $2 - X )),$(( $3 - Y ))}.g)] %[fx:int(255*p{$(( $2 - X )),$(( $3 - Y ))}.b)]" info:
}

splash="$artefacts/window-splash.png"
import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$splash"
# Without the splash the PROGRAM tab's box (0x292929) shows here.
[ "$(hub_pixel "$splash" 60 34)" != "41 41 41" ] || { echo "the splash does not cover the application bar"; exit 1; }
sleep 1.2

shot="$artefacts/window-smoke.png"
import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$shot"
colours="$(identify -format '%k' "$shot")"
echo "screenshot $shot holds $colours colours"
[ "$colours" -gt 1 ] || { echo "the window is one flat colour"; exit 1; }

for _ in $(seq 30); do grep -qx 'F0 7E 7F 06 01 F7' "$record" 2>/dev/null && break; sleep 0.1; done
grep -qx 'F0 7E 7F 06 01 F7' "$record" || { echo "the simulated instrument received no identity request"; cat "$record"; exit 1; }

kill -TERM "$app_pid"
status=0
for _ in $(seq 100); do kill -0 "$app_pid" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$app_pid" 2>/dev/null; then echo "the application did not quit"; kill -KILL "$app_pid"; exit 1; fi
wait "$app_pid" || status=$?
[ "$status" = 0 ] || { echo "the application exited with $status"; cat "$work/app.log"; exit 1; }

folder="$VX9LT_APPDATA/PlugLT VX9 LT"
settings="$folder/orvaipvx9lt.dat"
[ -f "$settings" ] || { echo "shut-down wrote no settings file"; exit 1; }
entries="$(grep -o '\^|' "$settings" | wc -l)"
[ "$entries" = 87 ] || { echo "settings file holds $entries entries, expected 87"; exit 1; }
grep -q '\^|333|\^' "$settings" || { echo "settings file lacks the start-up block"; exit 1; }
# Entries 6 and 7 (the version text is entry 0) hold the hub's size inside the border.
size="$(grep -o '\^|[^|]*|\^' "$settings" | sed -n '7p;8p' | tr -d '^|' | tr '\n' ' ')"
[ "$size" = "1016 760 " ] || { echo "settings entries 6 and 7 are '$size', expected '1016 760'"; exit 1; }
[ -f "$folder/vx9ltports.dat" ] || { echo "no port file"; exit 1; }
echo "window smoke test passed"
