#!/usr/bin/env bash
# Starts the real application on a virtual display with the simulated instrument and a
# program folder of its own, takes a screenshot once it has painted, checks the window,
# asks it to quit with a termination signal and checks that shut-down ran.
set -euo pipefail
app="$1"
artefacts="$2"
mkdir -p "$artefacts"
work="$(mktemp -d)"
trap 'kill "${xvfb_pid:-}" 2>/dev/null || true; rm -rf "$work"' EXIT

. "$(dirname "$0")/../support/x11.sh"
vx9_start_xvfb "$work/xvfb.log"

export VX9LT_APPDATA="$work/appdata"
mkdir -p "$VX9LT_APPDATA"
"$app" --simulated-instrument >"$work/app.log" 2>&1 &
app_pid=$!

window="$(vx9_find_window '^Orvanne VX9 LT$' 100)"
[ -n "$window" ] || { echo "no window appeared"; cat "$work/app.log"; exit 1; }
sleep 1.5

eval "$(xdotool getwindowgeometry --shell "$window")"
echo "window $window at $X,$Y size ${WIDTH}x${HEIGHT}"
[ "$WIDTH" = 1024 ] && [ "$HEIGHT" = 768 ] || { echo "window is ${WIDTH}x${HEIGHT}, expected 1024x768"; exit 1; }

shot="$artefacts/window-smoke.png"
import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$shot"
colours="$(identify -format '%k' "$shot")"
echo "screenshot $shot holds $colours colours"
[ "$colours" -gt 1 ] || { echo "the window is one flat colour"; exit 1; }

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
[ -f "$folder/vx9ltports.dat" ] || { echo "no port file"; exit 1; }
echo "window smoke test passed"
