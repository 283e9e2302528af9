#!/usr/bin/env bash
# Start-up budget: the organiser's main window must be mapped within twice the
# time a bare Qt window takes on the same machine in the same run, and its
# resident memory after start-up must stay under 60 MB, with the user's profile
# holding every table at capacity (an 11 MB data file). The pop-up program,
# started hidden just after the main window shows, is reported beside it.
# Usage: bench/startup.sh [BUILD_FOLDER]   (a release build with the benchmarks:
#   cmake -S . -B build-rel -DCMAKE_BUILD_TYPE=RelWithDebInfo; ./run.sh's build/ has none)
set -euo pipefail
# A desktop session has a session bus. Without one, the first window of every
# Qt program waits while the accessibility bridge tries to start a bus, which
# is not what a user's start looks like: both programs run on a private bus.
if [ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ] && command -v dbus-run-session >/dev/null; then
  exec dbus-run-session -- "$0" "$@" 2> >(grep -v "Failed to set fd limit" >&2)
fi
build=${1:-build-rel}
runs=${RUNS:-15}
work=$(mktemp -d)
# A session's runtime folder is a memory file system, as /dev/shm is.
runtime=$(mktemp -d /dev/shm/orvane-bench.XXXXXX)
trap 'kill $xvfb 2>/dev/null || true; rm -rf "$work" "$runtime"' EXIT
Xvfb :93 -screen 0 1280x1024x24 -nolisten tcp -noreset & xvfb=$!
sleep 1
export DISPLAY=:93 HOME=$work XDG_RUNTIME_DIR=$runtime XDG_DATA_HOME=$work/share
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"

median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }

# The first start makes the user's profile; its data is then replaced by a
# full one.
"$build/bench/mapwatch" Orvane 1500 "$build/Orvane/Orvane" >/dev/null
rm -f "$XDG_RUNTIME_DIR"/orvane.*
profiles="$work/Documents/Quillory/Orvane Standard Edition/Profiles"
[ -f "$profiles/myprofile.pro" ] || { echo "the first start made no profile"; exit 1; }
"$build/bench/fullprofilewriter" "$profiles" "myprofile.d$(date +%y)" "$build/Orvane/Events"

bare=() organiser=() rss=() popuprss=()
for _ in $(seq "$runs"); do
  read -r ms _ < <("$build/bench/mapwatch" barewindow 0 "$build/bench/barewindow")
  bare+=("$ms")
  # Each run is killed, as the last one is not asked to end; clear its lock so
  # every run starts as after a clean exit.
  rm -f "$XDG_RUNTIME_DIR"/orvane.*
  read -r ms kb childkb < <("$build/bench/mapwatch" Orvane 1500 "$build/Orvane/Orvane")
  organiser+=("$ms") rss+=("$kb") popuprss+=("$childkb")
done
bare_ms=$(printf '%s\n' "${bare[@]}" | median)
orvane_ms=$(printf '%s\n' "${organiser[@]}" | median)
rss_kb=$(printf '%s\n' "${rss[@]}" | median)
popup_kb=$(printf '%s\n' "${popuprss[@]}" | median)
echo "bare Qt window mapped: ${bare_ms} ms (median of $runs)"
echo "Orvane main window mapped: ${orvane_ms} ms (median of $runs), budget $((2 * bare_ms)) ms"
echo "Orvane resident memory after start-up: $((rss_kb / 1024)) MB, budget 60 MB"
echo "pop-up program, waiting hidden, resident memory: $((popup_kb / 1024)) MB"
status=0
[ "$orvane_ms" -le $((2 * bare_ms)) ] || { echo "OVER BUDGET: start-up"; status=1; }
[ "$rss_kb" -le $((60 * 1024)) ] || { echo "OVER BUDGET: memory"; status=1; }
exit $status
