#!/usr/bin/env bash
# Loads the built plug-ins in hosts that this project did not write:
#   lv2info (lilv) on the LV2 bundle,
#   jalv running the LV2 on a JACK server with the dummy driver, MIDI sent in,
#   Ardour's VST3 scanner on the VST3 bundle.
# Usage: scripts/plugin-host-checks.sh <build directory>
set -euo pipefail
build="$(cd "$1" && pwd)"
artefacts="$build/VX9LTPlugin_artefacts/RelWithDebInfo"
vst3="$artefacts/VST3/OrvanneVX9LT.vst3"
lv2dir="$artefacts/LV2"
uri="https://orvanne.example/plugins/vx9lt"

# Every host gets a home and a program folder of its own: nothing here touches the user's files.
sandbox="$(mktemp -d)"
pids=()
# Ends one process this script started: asked first, forced after 2 s (a JACK client can
# hang once its server is gone).
stop() {
    kill "$1" 2>/dev/null || return 0
    for _ in $(seq 20); do
        case "$(ps -o stat= -p "$1" 2>/dev/null)" in "" | Z*) break ;; esac
        sleep 0.1
    done
    kill -9 "$1" 2>/dev/null || true
    wait "$1" 2>/dev/null || true
}
cleanup() {
    # The clients before the server.
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do stop "${pids[i]}"; done
    rm -rf "$sandbox"
}
trap cleanup EXIT
export HOME="$sandbox" XDG_CONFIG_HOME="$sandbox/.config" XDG_CACHE_HOME="$sandbox/.cache"
export VX9LT_APPDATA="$sandbox" LV2_PATH="$lv2dir"

fail() { echo "FAILED: $*"; exit 1; }
expect() { # expect <file> <fixed text> <what>
    grep -qF -- "$2" "$1" || { cat "$1"; fail "$3"; }
}

echo "== lv2info"
lv2info "$uri" > "$sandbox/lv2info.txt" 2>&1 || { cat "$sandbox/lv2info.txt"; fail "lv2info"; }
expect "$sandbox/lv2info.txt" "Name:              Orvanne VST" "the LV2 plug-in's name"
grep -A2 'Port 0:' "$sandbox/lv2info.txt" | grep -q 'atom#AtomPort' || fail "port 0 is not the MIDI (atom) input"
grep -A2 'Port 1:' "$sandbox/lv2info.txt" | grep -q 'atom#AtomPort' || fail "port 1 is not the MIDI (atom) output"
! grep -q 'lv2core#AudioPort' "$sandbox/lv2info.txt" || fail "the LV2 plug-in has audio ports"
presets="$(sed -n '/Presets:/,/^\tPort 0:/p' "$sandbox/lv2info.txt" | grep -c -E '^\s+(EDM|Hip Hop|Rock|-{24})\s*$' || true)"
[ "$presets" = 64 ] || fail "expected the 64 arrangements as presets, found $presets"
echo "lv2info: name, MIDI-only ports and 64 presets"
# Every parameter has a URI of its own: the bundle declares as many parameters as lv2info
# lists distinct URIs, and no URI twice.
declared="$(grep -c 'a lv2:Parameter' "$lv2dir/OrvanneVX9LT.lv2/dsp.ttl" || true)"
duplicates="$(grep -B1 'a lv2:Parameter' "$lv2dir/OrvanneVX9LT.lv2/dsp.ttl" | grep '^plug:' | sort | uniq -d | head -3)"
[ -z "$duplicates" ] || fail "parameters share a URI: $(echo $duplicates)"
lv2info -p "$sandbox/description.ttl" "$uri" > /dev/null 2>&1 || fail "lv2info -p"
listed="$(sed -n '/patch#writable>/,/;$/p' "$sandbox/description.ttl" | grep -o "<$uri:[^>]*>" | sort -u | wc -l)"
[ "$declared" -gt 0 ] && [ "$listed" = "$declared" ] || fail "lv2info lists $listed distinct parameter URIs for $declared parameters"
echo "lv2info: $listed parameters, each with a URI of its own"

echo "== jalv on a JACK dummy server"
# One fixed server name: a stale entry of an earlier run under it is taken over.
export JACK_DEFAULT_SERVER=vx9ci
jackd --no-realtime -n "$JACK_DEFAULT_SERVER" -d dummy -r 48000 -p 256 > "$sandbox/jackd.log" 2>&1 &
pids+=($!)
for _ in $(seq 50); do jack_lsp > /dev/null 2>&1 && break; sleep 0.1; done
jack_lsp > /dev/null 2>&1 || { cat "$sandbox/jackd.log"; fail "the JACK server did not start"; }

mkfifo "$sandbox/jalv.in"
jalv -x -n vx9lt "$uri" < "$sandbox/jalv.in" > "$sandbox/jalv.log" 2>&1 &
jalv_pid=$!
pids+=($jalv_pid)
exec 3> "$sandbox/jalv.in"
for _ in $(seq 100); do jack_lsp 2>/dev/null | grep -q '^vx9lt:in$' && break; sleep 0.1; done
jack_lsp 2>/dev/null | grep -q '^vx9lt:in$' || { cat "$sandbox/jalv.log"; fail "jalv did not bring up the plug-in"; }

# Notes go in; whatever the plug-in sends out is recorded (it must send nothing).
jack_midiseq vx9seq 12000 0 60 3000 6000 64 3000 > /dev/null 2>&1 &
pids+=($!)
jack_midi_dump > "$sandbox/midi-out.txt" 2>&1 &
pids+=($!)
for _ in $(seq 50); do jack_lsp 2>/dev/null | grep -q '^vx9seq:out$' && jack_lsp 2>/dev/null | grep -q '^midi-monitor:input$' && break; sleep 0.1; done
jack_connect vx9seq:out vx9lt:in
jack_connect vx9lt:out midi-monitor:input
jack_lsp -c > "$sandbox/connections.txt"
sleep 1
echo "preset $uri:preset2" >&3   # a program change: the host restores one of the 64 presets
sleep 2
kill -0 "$jalv_pid" 2>/dev/null || { cat "$sandbox/jalv.log"; fail "jalv ended while MIDI was coming in"; }
expect "$sandbox/connections.txt" "vx9seq:out" "the sequencer was not connected"
kill -INT "$jalv_pid"
exec 3>&-
for _ in $(seq 50); do
    case "$(ps -o stat= -p "$jalv_pid" 2>/dev/null)" in "" | Z*) break ;; esac
    sleep 0.1
done
case "$(ps -o stat= -p "$jalv_pid" 2>/dev/null)" in "" | Z*) ;; *) fail "jalv did not close within 5 s" ;; esac
status=0
wait "$jalv_pid" || status=$?
[ "$status" = 0 ] || { cat "$sandbox/jalv.log"; fail "jalv ended with status $status"; }
# jalv lists the plug-in's properties after it has applied a preset.
expect "$sandbox/jalv.log" "vx9lt_row0 = " "jalv did not apply the preset"
grep -q '^[ 0-9a-fx]*:' "$sandbox/midi-out.txt" && { cat "$sandbox/midi-out.txt"; fail "the plug-in sent MIDI to the host"; }
echo "jalv: ran with MIDI in for 3 s, took a preset, sent no MIDI, closed cleanly"

# Damaged and hostile saved states: jalv restores each as it starts and must keep running.
for text in "-1." "" "18446744073709551615.AAAA" "4294967296.ABCDEFGH" "19227.$(printf 'A%.0s' $(seq 100))"; do
    state="$sandbox/state-$RANDOM"
    mkdir -p "$state"
    cat > "$state/manifest.ttl" <<TTL
@prefix lv2: <http://lv2plug.in/ns/lv2core#> .
@prefix pset: <http://lv2plug.in/ns/ext/presets#> .
@prefix rdfs: <http://www.w3.org/2000/01/rdf-schema#> .
<state.ttl> a pset:Preset ; lv2:appliesTo <$uri> ; rdfs:seeAlso <state.ttl> .
TTL
    cat > "$state/state.ttl" <<TTL
@prefix lv2: <http://lv2plug.in/ns/lv2core#> .
@prefix pset: <http://lv2plug.in/ns/ext/presets#> .
@prefix state: <http://lv2plug.in/ns/ext/state#> .
<> a pset:Preset ; lv2:appliesTo <$uri> ;
    state:state [ <$uri:StateString> "$text" ] .
TTL
    mkfifo "$state/in"
    jalv -x -n vx9state -l "$state" < "$state/in" > "$state/jalv.log" 2>&1 &
    state_pid=$!
    pids+=($state_pid)
    exec 4> "$state/in"
    for _ in $(seq 100); do jack_lsp 2>/dev/null | grep -q '^vx9state:in$' && break; kill -0 "$state_pid" 2>/dev/null || break; sleep 0.1; done
    sleep 1
    kill -0 "$state_pid" 2>/dev/null && jack_lsp 2>/dev/null | grep -q '^vx9state:in$' \
        || { cat "$state/jalv.log"; fail "jalv did not survive the saved state \"${text:0:30}\""; }
    grep -q "Failed to load state" "$state/jalv.log" && { cat "$state/jalv.log"; fail "jalv did not load the saved state \"${text:0:30}\""; }
    kill -INT "$state_pid"
    exec 4>&-
    status=0
    for _ in $(seq 50); do
        case "$(ps -o stat= -p "$state_pid" 2>/dev/null)" in "" | Z*) break ;; esac
        sleep 0.1
    done
    wait "$state_pid" || status=$?
    [ "$status" = 0 ] || { cat "$state/jalv.log"; fail "jalv ended with status $status after the saved state \"${text:0:30}\""; }
done
echo "jalv: restored 5 damaged or hostile saved states and kept running"

echo "== Ardour's VST3 scanner"
scanner=/usr/lib/ardour7/ardour-vst3-scanner
LD_LIBRARY_PATH=/usr/lib/ardour7 timeout 120 "$scanner" -v -f "$vst3" > "$sandbox/ardour.txt" 2>&1 || { cat "$sandbox/ardour.txt"; fail "the VST3 scanner"; }
expect "$sandbox/ardour.txt" "Found Plugin: Orvanne VST" "the VST3 plug-in was not found"
expect "$sandbox/ardour.txt" 'n_inputs="0" n_outputs="0" n_aux_inputs="0" n_aux_outputs="0" n_midi_inputs="1" n_midi_outputs="1"' "the VST3 buses are not MIDI only"
echo "ardour-vst3-scanner: found, MIDI in and out, no audio"

echo "plug-in host checks: 5 passed, 0 failed"
