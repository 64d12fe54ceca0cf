#!/usr/bin/env bash
# Runs the test build's whole suite under load, to show that no test passes only on an idle
# machine: RUNS times with every core kept busy by a busy loop of its own, then once pinned
# to two cores (also loaded). Prints, per run, whether it passed, how long it took and the
# window tests that needed their second run (the retry wrapper's list). Started inside a CPU
# affinity mask (taskset -c 8-14 ...), it loads and uses only the cores of that mask.
#
#   scripts/load-test.sh [BUILD] [RUNS]        (defaults: build 10)
set -uo pipefail
cd "$(dirname "$0")/.."
build="${1:-build}"
runs="${2:-10}"
[ -d "$build" ] || { echo "no build in $build: run ./test.sh first"; exit 2; }
retried="$build/artefacts/retried-window-tests.txt"
log_dir="$build/artefacts/load-runs"
mkdir -p "$log_dir"

# The cores this script may run on, one a line: its affinity ("8-14,16" and the like).
own_cores() {
    local ranges range
    ranges="$(awk '$1 == "Cpus_allowed_list:" { print $2 }' /proc/self/status)"
    for range in ${ranges//,/ }; do seq "${range%-*}" "${range#*-}"; done
}
cores=($(own_cores))
[ "${#cores[@]}" -ge 2 ] || { echo "needs at least two cores, has ${cores[*]:-none}"; exit 2; }

hogs=()
# One busy loop pinned to each of the script's own cores, so that every one of them is busy.
start_hogs() {
    local core
    for core in "${cores[@]}"; do
        taskset -c "$core" bash -c 'while :; do :; done' &
        hogs+=($!)
    done
}
stop_hogs() {
    local pid
    for pid in "${hogs[@]}"; do kill "$pid" 2>/dev/null || true; done
    for pid in "${hogs[@]}"; do wait "$pid" 2>/dev/null || true; done
    hogs=()
}
trap stop_hogs EXIT

summary=()
failures=0
retries_total=0
# one_run <label> <command...>: one run of the suite under the hogs.
one_run() {
    local label="$1"; shift
    rm -f "$retried"
    local started=$SECONDS status=0 log="$log_dir/$label.log"
    start_hogs
    (cd "$build" && "$@") >"$log" 2>&1 || status=$?
    stop_hogs
    local retries=0 names=""
    if [ -s "$retried" ]; then
        retries="$(wc -l <"$retried")"
        names=" ($(paste -sd, "$retried"))"
    fi
    local result=pass
    [ "$status" = 0 ] || { result=FAIL; failures=$((failures + 1)); }
    retries_total=$((retries_total + retries))
    local line
    line="$(printf '%-10s %-4s %4ss  retries %s%s' "$label" "$result" "$((SECONDS - started))" "$retries" "$names")"
    # ctest lists the failures after its "FAILED:" line (skipped tests stand in another list).
    [ "$status" = 0 ] || line="$line; failed: $(sed -n '/tests FAILED:/,$p' "$log" | grep -E '^\s+[0-9]+ - ' | awk '{ print $3 }' | paste -sd, -)"
    echo "$line"
    summary+=("$line")
}

two="${cores[0]},${cores[1]}"
echo "== $runs loaded runs on ${#cores[@]} cores ($(paste -sd, <(own_cores))), then one on cores $two (logs in $log_dir/)"
for i in $(seq "$runs"); do
    one_run "loaded-$i" ctest --parallel "${#cores[@]}" --timeout 600
done
one_run "two-cores" taskset -c "$two" ctest --parallel 2 --timeout 600

echo
echo "== $((runs + 1)) runs: $((runs + 1 - failures)) passed, $failures failed, $retries_total window-test retries"
[ "$failures" = 0 ]
