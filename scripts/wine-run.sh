#!/usr/bin/env bash
# Runs a Windows program of the build under Wine: scripts/wine-run.sh <Wine folder> <program> <argument>...
# The Wine folder is the build's own, never the user's; it is made at the first run, without
# the browser and .NET installers that Wine would otherwise offer.
set -euo pipefail
export WINEPREFIX="$1"; shift
export WINEDEBUG="${WINEDEBUG:--all}"
export WINEDLLOVERRIDES="${WINEDLLOVERRIDES:-mscoree,mshtml=}"
# The 64-bit loader: the program is 64-bit, and Debian's "wine" front looks for 32-bit Wine first.
wine=/usr/lib/wine/wine64
[ -x "$wine" ] || wine=$(command -v wine64 || command -v wine)
if [ ! -f "$WINEPREFIX/system.reg" ]; then
    mkdir -p "$WINEPREFIX"
    # One run makes the folder; a second waiting on the lock finds it made.
    flock "$WINEPREFIX.lock" bash -c '[ -f "$WINEPREFIX/system.reg" ] || "$0" wineboot --init >/dev/null 2>&1; true' "$wine"
fi
exec "$wine" "$@"
