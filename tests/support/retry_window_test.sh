#!/usr/bin/env bash
# Runs a window test script, and once more when it fails: on a loaded two-core machine a
# window may take a press late or a file may land after the test looked, and a second run
# tells that apart from a fault, which fails both. The first run's output stays in the log,
# and what it kept of the screen moves to failed-<name>-first-run/ in the artefacts folder.
#
#   retry_window_test.sh <script> <program> <artefacts folder>
set -uo pipefail
script="$1"
artefacts="$3"
name="$(basename "$script" .sh)"

"$@" && exit 0
status=$?
echo
echo "== $name failed (exit $status); running it once more"
if [ -d "$artefacts/failed-$name" ]; then
    rm -rf "$artefacts/failed-$name-first-run"
    mv "$artefacts/failed-$name" "$artefacts/failed-$name-first-run"
fi
"$@" && { echo "== $name passed on its second run; its first failure is above"; exit 0; }
status=$?
echo "== $name failed twice"
exit "$status"
