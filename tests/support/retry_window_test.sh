#!/usr/bin/env bash
# Runs a window test script, and once more when it fails: on a loaded two-core machine a
# window may take a press late or a file may land after the test looked, and a second run
# tells that apart from a fault, which fails both. What the first run printed and kept of
# the screen goes to failed-<name>-first-run/ in the artefacts folder, and the test's name
# to retried-window-tests.txt there, which the test run lists at its end.
#
#   retry_window_test.sh <script> <program> <artefacts folder>
set -uo pipefail
script="$1"
artefacts="$3"
name="$(basename "$script" .sh)"
first="$artefacts/failed-$name-first-run"
mkdir -p "$artefacts"

output="$(mktemp)"
trap 'rm -f "$output"' EXIT
# Into a file rather than a pipe: a program the script left running would hold a pipe open.
status=0
"$@" >"$output" 2>&1 || status=$?
cat "$output"
[ "$status" = 0 ] && exit 0

echo
echo "== $name failed (exit $status); running it once more"
rm -rf "$first"
if [ -d "$artefacts/failed-$name" ]; then
    mv "$artefacts/failed-$name" "$first"
fi
mkdir -p "$first"
cp "$output" "$first/output.txt"
echo "$name" >> "$artefacts/retried-window-tests.txt"
"$@" && { echo "== $name passed on its second run; its first failure is above"; exit 0; }
status=$?
echo "== $name failed twice"
exit "$status"
