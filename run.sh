#!/usr/bin/env bash
# Builds the program and starts it. Without arguments it starts with the simulated
# instrument on the MIDI port lists, so it can be tried without the instrument; the
# instrument's own ports are still tried first. --no-simulator starts without it.
set -euo pipefail
cd "$(dirname "$0")"
. scripts/deps.sh
vx9_install_packages
vx9_configure_and_build build
app="build/VX9LT_artefacts/RelWithDebInfo/Orvanne VX9 LT"
if [ "${1:-}" = --no-simulator ]; then
    shift
elif [ $# -eq 0 ]; then
    set -- --simulated-instrument
fi
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "No display found: starting on a virtual one (xvfb-run)."
    exec xvfb-run -a -s "-screen 0 1280x1024x24" "$app" "$@"
fi
exec "$app" "$@"
