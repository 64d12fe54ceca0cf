#!/usr/bin/env bash
# Runs the application of a ThreadSanitizer build (-DVX9_TSAN=ON) with the simulated
# instrument through every page, on the README pictures' route (scripts/make-screenshots.sh),
# twice: ended once by the bar's quit button, once by a termination signal. Fails when
# either run ends with another status or ThreadSanitizer reports anything; the reports stay
# in BUILD/artefacts/tsan-app/.
#   scripts/tsan-app-run.sh [BUILD]          (default: build-tsan)
set -uo pipefail
cd "$(dirname "$0")/.."
build="$(cd "${1:-build-tsan}" && pwd)"
out="$build/artefacts/tsan-app"
rm -rf "$out"
mkdir -p "$out"
status=0
for end in quit term; do
    echo "== the route, ended by $end"
    # Every report goes to a file of its own; a run with a report ends with status 66.
    TSAN_OPTIONS="halt_on_error=0 exitcode=66 second_deadlock_stack=1 log_path=$out/report-$end" \
        scripts/make-screenshots.sh "$build" "$out/pictures-$end" "$end" >"$out/route-$end.txt" 2>&1 || {
        echo "the route ended by $end failed:"
        tail -n 40 "$out/route-$end.txt"
        status=1
    }
done
reports=("$out"/report-*)
if [ -e "${reports[0]}" ]; then
    echo "== ThreadSanitizer reported (in $out):"
    cat "${reports[@]}" | head -n 200
    status=1
fi
[ "$status" = 0 ] && echo "== no report from ThreadSanitizer in either run"
exit "$status"
