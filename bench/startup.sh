#!/usr/bin/env bash
# Start-up budget, measured against what a start cannot beat, started in the
# same run (medians of RUNS starts each, alternating): a Qt program that shows
# what the start shows (a painted splash, then a window drawn with a picture
# and text) and does nothing else, the floor under any start that shows the
# splash first, with a bare Qt window beside it. With the user's profile
# holding every table at capacity (an 11 MB data file) and with the empty
# profile a first start makes, the organiser's main window is mapped within
# 1.1 times the floor's time; with the full profile its resident memory after
# start-up is at most 38 MB. (bench/starttimeline.sh shows where the time and
# the memory of a start go, step by step.)
# Idle for IDLE_SECONDS (60) with nothing pending, the organiser wakes at most
# once a second. Then, with the full profile, both programs are left idle side
# by side as long: the CPU each used and how often each woke are reported, and
# the organiser with its pop-up program, waiting hidden, must stay within
# 55 MB together: their
# proportional memory, where the pages of the libraries both map are counted
# once, as the system holds them once (their resident sizes, which count those
# pages in each, are reported beside it).
# Last, on a busy disk: while two programs write large files with fsync on the
# file system the profile is on (a backup, a package upgrade), the organiser
# starts again and again on a kept profile, each start in a new minute as
# nearly every real start is, beside the bare window (and the floor, for
# comparison): its median within 1.1 times the floor's.
# Usage: bench/startup.sh [BUILD_FOLDER]   (a release build with the benchmarks:
#   cmake -S . -B build-rel -DCMAKE_BUILD_TYPE=RelWithDebInfo; ./run.sh's build/ has none)
set -euo pipefail
build=${1:-build-rel}
runs=${RUNS:-15}
idleseconds=${IDLE_SECONDS:-60}
source "$(dirname "$0")/startsetup.sh"
firststart

status=0
# What each program maps before its first line runs.
echo "libraries at start-up: bare Qt window $(ldd "$build/bench/barewindow" | grep -c '=>')," \
  "Orvane $(ldd "$build/Orvane/Orvane" | grep -c '=>'), its pop-up program $(ldd "$build/Orvane/Popup/Popup" | grep -c '=>')"
verdict() { if [ "$1" -le "$2" ]; then echo PASS; else echo OVER; fi; }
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
  local timeverdict memoryverdict
  timeverdict=$(verdict $((orvane_ms * 100)) $((ratio * floor_ms)))
  echo "  Orvane main window mapped: ${orvane_ms} ms (median of $runs)," \
    "$(awk -v a="$orvane_ms" -v b="$bare_ms" 'BEGIN {printf "%.2f", a / b}')x the bare window," \
    "$(awk -v a="$orvane_ms" -v b="$floor_ms" 'BEGIN {printf "%.2f", a / b}')x the floor," \
    "budget $((ratio * floor_ms / 100)) ms ($(awk -v r="$ratio" 'BEGIN {printf "%.1f", r / 100}')x the floor): $timeverdict"
  if [ -n "$memory" ]; then
    memoryverdict=$(verdict "$rss_kb" $((memory * 1024)))
    echo "  Orvane resident memory after start-up: $((rss_kb / 1024)) MB, budget $memory MB: $memoryverdict"
  else
    echo "  Orvane resident memory after start-up: $((rss_kb / 1024)) MB"
  fi
  echo "  its children 1.5 s after the window mapped (the pop-up program, once started): $((popup_kb / 1024)) MB"
  [ "$timeverdict" = PASS ] || { echo "OVER BUDGET: $name profile start-up"; status=1; }
  [ "${memoryverdict:-PASS}" = PASS ] || { echo "OVER BUDGET: $name profile memory"; status=1; }
}

measure empty 110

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

fillprofile
measure full 110 38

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

# A busy disk. A home of its own, whose profile a first start makes; then two
# writers, each writing a large file and syncing it, over and over, beside it
# on the same file system. Each of the organiser's starts falls in a new
# minute of its test clock, so that each one saves what a start saves.
busy=$work/busydisk
mkdir -p "$busy"
busystart() { HOME=$busy XDG_DATA_HOME=$busy/share "$@"; }
firststart "$busy"
writefiles() { while :; do dd if=/dev/zero of="$1" bs=1M count=128 conv=fsync status=none; done; }
writefiles "$busy/write1" & writers+=($!)
writefiles "$busy/write2" & writers+=($!)
sleep 2
bare=() floor=() organiser=()
for run in $(seq "$runs"); do
  read -r ms _ < <("$build/bench/mapwatch" barewindow 0 "$build/bench/barewindow")
  bare+=("$ms")
  read -r ms _ < <("$build/bench/mapwatch" startfloor 0 "$build/bench/startfloor")
  floor+=("$ms")
  rm -f "$XDG_RUNTIME_DIR"/orvane.*
  read -r ms _ < <(ORVANE_CLOCK=$(date -d "+$run minutes" +%Y-%m-%dT%H:%M:%S) \
    busystart "$build/bench/mapwatch" Orvane 0 "$build/Orvane/Orvane")
  organiser+=("$ms")
done
kill "${writers[@]}" 2>/dev/null || true
wait "${writers[@]}" 2>/dev/null || true
writers=()
bare_ms=$(printf '%s\n' "${bare[@]}" | median)
floor_ms=$(printf '%s\n' "${floor[@]}" | median)
orvane_ms=$(printf '%s\n' "${organiser[@]}" | median)
busyverdict=$(verdict $((orvane_ms * 100)) $((110 * floor_ms)))
echo "busy disk: two programs writing 128 MB files with fsync on the profile's file system ($(df -T "$busy" | awk 'NR == 2 {print $2}')):"
echo "  bare Qt window mapped: ${bare_ms} ms (median of $runs; $(printf '%s\n' "${bare[@]}" | sort -n | head -1) to $(printf '%s\n' "${bare[@]}" | sort -n | tail -1))"
echo "  the floor program: ${floor_ms} ms, $(awk -v a="$floor_ms" -v b="$bare_ms" 'BEGIN {printf "%.2f", a / b}')x"
echo "  Orvane main window mapped, a kept profile, each start in a new minute: ${orvane_ms} ms" \
  "(median of $runs; $(printf '%s\n' "${organiser[@]}" | sort -n | head -1) to $(printf '%s\n' "${organiser[@]}" | sort -n | tail -1))," \
  "$(awk -v a="$orvane_ms" -v b="$bare_ms" 'BEGIN {printf "%.2f", a / b}')x ($(awk -v a="$orvane_ms" -v b="$floor_ms" 'BEGIN {printf "%.2f", a / b}')x the floor)," \
  "budget $((110 * floor_ms / 100)) ms (1.1x the floor): $busyverdict"
[ "$busyverdict" = PASS ] || { echo "OVER BUDGET: start-up on a busy disk"; status=1; }
exit $status
