#!/usr/bin/env bash
# Runs every fuzz target of a fuzz build from its committed corpus within a bounded total
# time, a few targets at once, and prints a table of what each tried.
#
#   scripts/run-fuzzers.sh BUILD [TOTAL_SECONDS] [JOBS]
#
# TOTAL_SECONDS (default 260) bounds the wall time of the whole phase; JOBS targets
# (default 2) run side by side. A target stops once it has tried its aim (a million
# inputs for a reader of raw bytes, a hundred thousand for the others) and leaves the
# rest of its time to the others: each target that starts gets an equal share of the time
# still left, the fast ones first, and what is left at the end goes to those still short
# of their aim in further rounds, each going on from the corpus it has grown.
# The table at the end gives each target's wall and processor seconds, inputs tried, inputs a
# second, coverage and corpus size.
# Fails on any crash, leak, time-out or out-of-memory; the reproducer stays in
# BUILD/fuzz-work/<target>/ and its path is printed.
set -euo pipefail
build="$1"; total="${2:-260}"; jobs="${3:-2}"
root="$(cd "$(dirname "$0")/.." && pwd)"

# Fastest first, so that what they leave goes to the slow ones at the end.
order="address_burst favorites state_chunks preset_files sim_instrument_state value_text
       midi_input midi_reaction fx_units bank_index port_file setup_edits program_edit
       setup_bytes cache_completion program_fields settings_splitter plugin_state
       library_file favourites_popup sim_object_writes sim_zone_store sim_layer_store
       sim_program_edits sim_zone_commands sim_zone_arp arp_settings transfer_replies
       skin_image parameter_table setup_pages preset_bank_page"

# The inputs each target should try: a million for the readers of raw bytes.
aim_of() {
    case "$1" in
        address_burst|sim_instrument_state|midi_reaction|setup_edits|program_edit|setup_pages|preset_bank_page|parameter_table|arp_settings|transfer_replies) echo 100000 ;;
        *) echo 1000000 ;;
    esac
}

# The longest input each reader can make sense of: a longer one only slows the run.
max_len_of() {
    case "$1" in
        address_burst) echo 28 ;;          # seven 32-bit numbers
        value_text) echo 12 ;;             # code, value, maximum
        favorites) echo 192 ;;             # the 96-byte block, cut or padded
        port_file) echo 256 ;;             # two device names
        midi_input|midi_reaction|sim_instrument_state) echo 512 ;; # bursts of messages
        fx_units|settings_splitter) echo 1024 ;; # a chain of a few units; 87 short entries
        bank_index|cache_completion|program_fields|program_edit|setup_bytes|setup_edits) echo 2048 ;; # a few entries, layers, zones
        preset_files|state_chunks|preset_bank_page) echo 20000 ;; # the bank chunk: 27 + 64 x 300 bytes, and a file header
        sim_zone_commands) echo 8192 ;;    # a setup of five whole zones
        plugin_state) echo 26000 ;;        # the bank chunk as base-64 text
        skin_image) echo 4096 ;;           # a small picture's header and rows
    esac
}

# The dictionary of the tags and headers each reader looks for.
dict_of() {
    case "$1" in
        midi_input|midi_reaction) echo midi.dict ;;
        bank_index|cache_completion|fx_units|program_fields|program_edit) echo banks.dict ;;
        preset_files|state_chunks|preset_bank_page) echo plugin.dict ;;
    esac
}

# Targets that keep their objects from input to input (built once, restored per input),
# so an input may leave a block more or fewer held than the one before: libFuzzer's check
# after each input would take that for a leak and search the whole heap each time. Their
# leaks are looked for when they exit.
keeps_objects() {
    case "$1" in
        midi_input|midi_reaction|state_chunks|preset_files|fx_units|program_fields|program_edit|setup_bytes|setup_edits|preset_bank_page|plugin_state|setup_pages) return 0 ;;
        *) return 1 ;;
    esac
}

# The targets' files go to a folder in memory where there is one: every file the program
# writes is flushed to disk, which on a busy disk costs more than the rest of an input.
if [ -d /dev/shm ] && [ -w /dev/shm ]; then
    export TMPDIR="$(mktemp -d /dev/shm/vx9-fuzz.XXXXXX)"
    trap 'rm -rf "$TMPDIR"' EXIT
fi

# Allocations come from a small quarantine, so freed memory is reused while it is still in
# the cache; a use after free of a block freed within the last 16 MB is still caught.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=1:quarantine_size_mb=16:malloc_context_size=8"

# run_one <target> <seconds> <inputs>: one run, from the target's corpus so far; appends
# "exit-status seconds inputs cpu-seconds" to its runs file and keeps its log.
run_one() {
    local name="$1" seconds="$2" inputs="$3" work seeds flags=() len dict status=0 start log executed cpu
    local TIMEFORMAT='%3U %3S'
    work="$build/fuzz-work/$name"
    seeds="$root/fuzz/corpus/$name"
    len="$(max_len_of "$name")"
    [ -n "$len" ] && flags+=("-max_len=$len")
    dict="$(dict_of "$name")"
    [ -n "$dict" ] && flags+=("-dict=$root/fuzz/$dict")
    keeps_objects "$name" && flags+=("-detect_leaks=0")
    log="$work/log.$(( $(wc -l < "$work/runs") + 1 ))"
    start=$(date +%s)
    # The processor time it had, beside the wall time: on a busy machine the two differ.
    { time "$build/fuzz/fuzz_$name" -runs="$inputs" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
        -print_final_stats=1 -artifact_prefix="$work/" "${flags[@]}" "$work/corpus" $( [ -d "$seeds" ] && echo "$seeds") \
        > "$log" 2>&1 || status=$?; } 2> "$log.cpu"
    executed="$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)"
    cpu="$(awk 'NF == 2 { printf "%.1f", $1 + $2 }' "$log.cpu")"
    echo "$status $(( $(date +%s) - start )) ${executed:-0} ${cpu:-0}" >> "$work/runs"
    cp "$log" "$work/log"
}

# Sums of a target's runs: "worst-exit-status seconds inputs cpu-seconds".
totals_of() {
    awk '{ if ($1 != 0) s = $1; t += $2; n += $3; c += $4 } END { printf "%d %d %d %.0f\n", s, t, n, c }' "$build/fuzz-work/$1/runs"
}

# schedule <target>...: runs them, $jobs at a time, each starting with an equal share of the
# time left, for the inputs it still lacks.
schedule() {
    local running=0 left=$# name remaining share status seconds inputs cpu
    for name in "$@"; do
        while [ "$running" -ge "$jobs" ]; do
            wait -n || true
            running=$((running - 1))
        done
        remaining=$(( deadline - $(date +%s) ))
        [ "$remaining" -ge 1 ] || remaining=1
        share=$(( remaining * jobs / (left + running) ))
        [ "$share" -le "$remaining" ] || share=$remaining
        [ "$share" -ge 1 ] || share=1
        read -r status seconds inputs cpu <<< "$(totals_of "$name")"
        run_one "$name" "$share" "$(( $(aim_of "$name") - inputs ))" &
        running=$((running + 1))
        left=$((left - 1))
    done
    wait
}

order="$(echo $order)"
names=()
for name in $order; do
    [ -x "$build/fuzz/fuzz_$name" ] && names+=("$name")
done
for t in "$build"/fuzz/fuzz_*; do
    name="${t##*/fuzz_}"
    [[ " $order " == *" $name "* ]] || names+=("$name") # a target not yet in the order runs last
done
[ ${#names[@]} -gt 0 ] || { echo "no fuzz targets in $build/fuzz" >&2; exit 1; }
echo "== ${#names[@]} fuzz targets in at most ${total}s, $jobs at a time"
for name in "${names[@]}"; do
    work="$build/fuzz-work/$name"
    mkdir -p "$work/corpus"
    rm -f "$work"/crash-* "$work"/leak-* "$work"/timeout-* "$work"/oom-* "$work"/slow-unit-* "$work"/log*
    : > "$work/runs"
done

# The time the targets that reached their aim early left is given to those that did not,
# in further rounds while it lasts. A run ends a few seconds after its time is up (loading
# its corpus, the leak check at exit), so the last ones are given that much less.
deadline=$(( $(date +%s) + total - 5 ))
schedule "${names[@]}"
for round in 2 3; do
    [ $(( deadline - $(date +%s) )) -ge 10 ] || break
    short=()
    for name in "${names[@]}"; do
        read -r status seconds inputs cpu <<< "$(totals_of "$name")"
        [ "$status" = 0 ] && [ "$inputs" -lt "$(aim_of "$name")" ] && short+=("$name")
    done
    [ ${#short[@]} -gt 0 ] || break
    schedule "${short[@]}"
done

failed=0
printf '\n%-22s %8s %6s %10s %10s %14s %16s  %s\n' target seconds "cpu s" inputs "inputs/s" "cov (ft)" corpus result
for name in "${names[@]}"; do
    work="$build/fuzz-work/$name"
    read -r status seconds runs cpu <<< "$(totals_of "$name")"
    rate=$(( runs / (seconds > 0 ? seconds : 1) ))
    last="$(grep -E '^#[0-9]+' "$work/log" | tail -1 || true)"
    cov="$(sed -n 's/.* cov: \([0-9]*\) ft: \([0-9]*\).*/\1 (\2)/p' <<< "$last")"
    corp="$(sed -n 's/.* corp: \([0-9]*\/[0-9]*[a-zA-Z]*\).*/\1/p' <<< "$last")"
    result=ok
    [ "$runs" -ge "$(aim_of "$name")" ] || result="ok, below its aim of $(aim_of "$name")"
    shopt -s nullglob
    artefacts=("$work"/crash-* "$work"/leak-* "$work"/timeout-* "$work"/oom-*)
    shopt -u nullglob
    if [ "$status" != 0 ] || [ ${#artefacts[@]} -gt 0 ]; then
        failed=1
        result="FAILED (exit $status): ${artefacts[*]:-see $work/log}"
    fi
    printf '%-22s %8s %6s %10s %10s %14s %16s  %s\n' "$name" "$seconds" "$cpu" "$runs" "$rate" "${cov:-?}" "${corp:-?}" "$result"
done
if [ "$failed" != 0 ]; then
    echo "fuzzing found a fault; the logs and reproducers are under $build/fuzz-work/" >&2
    exit 1
fi
