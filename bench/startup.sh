#!/usr/bin/env bash
# Start-up budget, measured against a bare Qt window started in the same run
# (medians of RUNS starts each): with the user's profile holding every table at
# capacity (an 11 MB data file) the organiser's main window is mapped within
# 1.3 times the bare window's time and its resident memory after start-up is
# at most 40 MB; with the empty profile a first start makes, within 1.2 times.
# Beside them, a Qt program that shows what the start shows (a painted splash,
# then a window drawn with a picture and text) and does nothing else: the
# floor under any start that shows the splash first.
# Idle for IDLE_SECONDS (60) with nothing pending, the organiser wakes at most
# once a second. Then, with the full profile, both programs are left idle side
# by side as long: the CPU each used and how often each woke are reported, and
# the organiser with its pop-up program, waiting hidden, must stay within
# 55 MB together: their
# proportional memory, where the pages of the libraries both map are counted
# once, as the system holds them once (their resident sizes, which count those
# pages in each, are reported beside it).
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
idleseconds=${IDLE_SECONDS:-60}
work=$(mktemp -d)
# A session's runtime folder is a memory file system, as /dev/shm is.
runtime=$(mktemp -d /dev/shm/orvane-bench.XXXXXX)
trap 'kill $xvfb 2>/dev/null || true; rm -rf "$work" "$runtime"' EXIT
# A display of its own, the first free one from :93.
display=93
while [ -e "/tmp/.X11-unix/X$display" ] || [ -e "/tmp/.X$display-lock" ]; do display=$((display + 1)); done
Xvfb ":$display" -screen 0 1280x1024x24 -nolisten tcp -noreset & xvfb=$!
sleep 1
export DISPLAY=:$display HOME=$work XDG_RUNTIME_DIR=$runtime XDG_DATA_HOME=$work/share
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"

median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }

# The first start makes the user's profile, with nothing in it yet.
"$build/bench/mapwatch" Orvane 1500 "$build/Orvane/Orvane" >/dev/null
rm -f "$XDG_RUNTIME_DIR"/orvane.*
profiles="$work/Documents/Quillory/Orvane Standard Edition/Profiles"
[ -f "$profiles/myprofile.pro" ] || { echo "the first start made no profile"; exit 1; }

status=0
# What each program maps before its first line runs.
echo "libraries at start-up: bare Qt window $(ldd "$build/bench/barewindow" | grep -c '=>')," \
  "Orvane $(ldd "$build/Orvane/Orvane" | grep -c '=>'), its pop-up program $(ldd "$build/Orvane/Popup/Popup" | grep -c '=>')"
# measure NAME RATIO_PERCENT [MEMORY_MB]: RUNS starts of each, alternating.
measure() {
  local name=$1 ratio=$2 memory=${3:-}
  local bare=() floor=() organiser=() rss=() popuprss=() ms kb childkb
  for _ in $(seq "$runs"); do
    read -r ms _ < <("$build/bench/mapwatch" barewindow 0 "$build/bench/barewindow")
    bare+=("$ms")
    read -r ms _ < <("$build/bench/mapwatch" startfloor 0 "$build/bench/startfloor")
    floor+=("$ms")
    # Each run is killed, as the last one is not asked to end; clear its lock so
    # every run starts as after a clean exit.
    rm -f "$XDG_RUNTIME_DIR"/orvane.*
    read -r ms kb childkb < <("$build/bench/mapwatch" Orvane 1500 "$build/Orvane/Orvane")
    organiser+=("$ms") rss+=("$kb") popuprss+=("$childkb")
  done
  local bare_ms floor_ms orvane_ms rss_kb popup_kb
  bare_ms=$(printf '%s\n' "${bare[@]}" | median)
  floor_ms=$(printf '%s\n' "${floor[@]}" | median)
  orvane_ms=$(printf '%s\n' "${organiser[@]}" | median)
  rss_kb=$(printf '%s\n' "${rss[@]}" | median)
  popup_kb=$(printf '%s\n' "${popuprss[@]}" | median)
  echo "$name profile:"
  echo "  bare Qt window mapped: ${bare_ms} ms (median of $runs)"
  echo "  a Qt program showing a painted splash, then a drawn window, and doing nothing else: ${floor_ms} ms," \
    "$(awk -v a="$floor_ms" -v b="$bare_ms" 'BEGIN {printf "%.2f", a / b}')x"
  echo "  Orvane main window mapped: ${orvane_ms} ms (median of $runs), $(awk -v a="$orvane_ms" -v b="$bare_ms" 'BEGIN {printf "%.2f", a / b}')x, budget $((ratio * bare_ms / 100)) ms ($(awk -v r="$ratio" 'BEGIN {printf "%.1f", r / 100}')x)"
  echo "  Orvane resident memory after start-up: $((rss_kb / 1024)) MB${memory:+, budget $memory MB}"
  echo "  its children 1.5 s after the window mapped (the pop-up program, once started): $((popup_kb / 1024)) MB"
  [ "$((orvane_ms * 100))" -le $((ratio * bare_ms)) ] || { echo "OVER BUDGET: $name profile start-up"; status=1; }
  [ -z "$memory" ] || [ "$rss_kb" -le $((memory * 1024)) ] || { echo "OVER BUDGET: $name profile memory"; status=1; }
}

measure empty 120

# Idle with nothing pending (the empty profile): a wake is the organiser
# leaving its sleep, and the budget is the clock's second. Its threads'
# voluntary context switches are reported beside it: the work of one wake may
# sleep a moment on the X server's reply (the minute's repaint waits for its
# last picture to be taken), switches within the same wake. The full profile
# below has reminders falling due every minute, whose pop-ups and log wake it more.
rm -f "$XDG_RUNTIME_DIR"/orvane.*
read -r _ _ _ cpu switches _ _ _ _ _ woke < <(IDLE_MS=$((idleseconds * 1000)) "$build/bench/mapwatch" Orvane 5000 "$build/Orvane/Orvane")
if [ "$woke" -le "$idleseconds" ]; then verdict=PASS; else verdict=OVER; fi
echo "idle for ${idleseconds} s with nothing pending (the empty profile):"
echo "  Orvane: CPU ${cpu} ms, woke ${woke} times (${switches} context switches), budget ${idleseconds} (once a second, the clock's): $verdict"
[ "$verdict" = PASS ] || { echo "OVER BUDGET: idle wake-ups"; status=1; }

"$build/bench/fullprofilewriter" "$profiles" "myprofile.d$(date +%y)" "$build/Orvane/Events"
measure full 130 40

# Idle, side by side, with the full profile: what a minute of doing nothing
# costs. Both are left alone 5 s after their window mapped, long enough for the
# pop-up program to be waiting.
rm -f "$XDG_RUNTIME_DIR"/orvane.*
exec 3< <(IDLE_MS=$((idleseconds * 1000)) "$build/bench/mapwatch" barewindow 5000 "$build/bench/barewindow")
read -r _ _ _ cpu switches popupcpu rss pss popuprss popuppss woke \
  < <(IDLE_MS=$((idleseconds * 1000)) "$build/bench/mapwatch" Orvane 5000 "$build/Orvane/Orvane")
read -r _ _ _ bare_cpu bare_switches _ bare_rss bare_pss _ _ bare_woke <&3
exec 3<&-
echo "idle for ${idleseconds} s with the full profile:"
echo "  bare Qt window: CPU ${bare_cpu} ms, woke ${bare_woke} times (${bare_switches} context switches), resident ${bare_rss} kB (proportional ${bare_pss} kB)"
echo "  Orvane: CPU ${cpu} ms, woke ${woke} times (${switches} context switches; its reminders fall due every minute)"
echo "  its pop-up program: CPU ${popupcpu} ms"
echo "  Orvane and its pop-up program: proportional $(((pss + popuppss) / 1024)) MB (${pss} + ${popuppss} kB)," \
  "budget 55 MB; resident $(((rss + popuprss) / 1024)) MB (${rss} + ${popuprss} kB)"
[ $((pss + popuppss)) -le $((55 * 1024)) ] || { echo "OVER BUDGET: memory of the organiser and its pop-up program"; status=1; }
exit $status
