#!/usr/bin/env bash
# Runs the tests of a Windows build (scripts/build-windows.sh) under Wine:
#
#     scripts/windows-tests.sh [BUILD] [TIMEOUT] [CTEST OPTION...]     (build-windows, 1800 s)
#
# The unit tests run in a few processes on a virtual display of their own (the framework's
# windows need one under Wine, even hidden); the window journey starts its own display.
# Wine keeps its folder inside BUILD.
set -euo pipefail
cd "$(dirname "$0")/.."
. tests/support/x11.sh

build="${1:-build-windows}"
timeout="${2:-1800}"
shift $(( $# < 2 ? $# : 2 ))
work="$(mktemp -d)"
trap 'kill "${xvfb_pid:-}" 2>/dev/null || true; rm -rf "$work"' EXIT
vx9_start_xvfb "$work/xvfb.log"

# The Wine folder is made once, before the tests start in parallel.
scripts/wine-run.sh "$PWD/$build/wine" cmd /c exit 0 >/dev/null 2>&1 || true
(cd "$build" && ctest --output-on-failure --parallel "$(nproc)" --timeout "$timeout" "$@")
