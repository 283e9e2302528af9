#!/usr/bin/env bash
# The start step by step, to compare a change against: with the empty profile
# a first start makes and with every table at capacity, RUNS starts of each
# (alternating, each profile in a home of its own), every step the program
# marks (ORVANE_STARTUP_TIMELINE, platform/startuptimeline.h) and the main
# window's map on the display, each at its median over the runs: the
# milliseconds from the start of the process, the processor time the
# program's threads had used by then (ms), the page faults they had taken,
# the program's resident memory (kB), and how long the thread that marked the
# step had been ready to run with no processor free for it (ms: the main
# thread's but for the read-ahead's steps). The last column is what the full
# profile costs more at that step. Then what each of the profile's tables
# holds at capacity (bench/tablememory).
# Usage: bench/starttimeline.sh [BUILD_FOLDER]   (a release build, as bench/startup.sh)
set -euo pipefail
build=${1:-build-rel}
runs=${RUNS:-15}
source "$(dirname "$0")/startsetup.sh"
for profile in empty full; do
  mkdir -p "$work/$profile"
  firststart "$work/$profile"
done
fillprofile "$work/full"

marks=$work/marks
: >"$marks"
for _ in $(seq "$runs"); do
  for profile in empty full; do
    rm -f "$XDG_RUNTIME_DIR"/orvane.*
    HOME=$work/$profile XDG_DATA_HOME=$work/$profile/share \
      "$build/bench/starttimeline" Orvane 1500 "$build/Orvane/Orvane" | sed "s/^/$profile /" >>"$marks"
  done
done

# Each step's medians, in the order of the empty profile's; a step only the
# full profile takes comes at its own time.
awk -v runs="$runs" '
  function median(list,   values, count, i, j, swap) {
    count = split(list, values, " ")
    for (i = 2; i <= count; i++)
      for (j = i; j > 1 && values[j - 1] + 0 > values[j] + 0; j--) {
        swap = values[j]; values[j] = values[j - 1]; values[j - 1] = swap
      }
    return values[int((count + 1) / 2)]
  }
  {
    profile = $1
    step = $0
    sub(/^[^ ]+ [^ ]+ [^ ]+ [^ ]+ [^ ]+ [^ ]+ [^ ]+ [^ ]+ [^ ]+ /, "", step)
    key = profile SUBSEP step
    if (!(step in seen)) { seen[step] = 1; steps[++stepcount] = step }
    ms[key] = ms[key] " " $2; cpu[key] = cpu[key] " " $3; faults[key] = faults[key] " " $5; kb[key] = kb[key] " " $7
    waited[key] = waited[key] " " $9
  }
  END {
    for (i = 1; i <= stepcount; i++) {
      step = steps[i]
      order[i] = ("empty" SUBSEP step) in ms ? median(ms["empty" SUBSEP step]) : median(ms["full" SUBSEP step])
    }
    for (i = 2; i <= stepcount; i++)
      for (j = i; j > 1 && order[j - 1] + 0 > order[j] + 0; j--) {
        swap = order[j]; order[j] = order[j - 1]; order[j - 1] = swap
        swap = steps[j]; steps[j] = steps[j - 1]; steps[j - 1] = swap
      }
    printf "medians of %d starts each        %-46s %-46s %s\n", runs, "empty profile", "full profile", "full - empty"
    printf "%-32s %8s %8s %7s %9s %7s   %8s %8s %7s %9s %7s   %8s\n", "step", "ms", "cpu ms", "faults", "kB", "waited",
      "ms", "cpu ms", "faults", "kB", "waited", "ms"
    for (i = 1; i <= stepcount; i++) {
      step = steps[i]
      line = sprintf("%-32s", substr(step, 1, 32))
      for (p = 1; p <= 2; p++) {
        key = (p == 1 ? "empty" : "full") SUBSEP step
        if (key in ms)
          line = line sprintf(" %8.1f %8.1f %7s %9s %7.1f  ", median(ms[key]), median(cpu[key]), median(faults[key]),
            median(kb[key]), median(waited[key]))
        else
          line = line sprintf(" %8s %8s %7s %9s %7s  ", "-", "-", "-", "-", "-")
      }
      if (("empty" SUBSEP step) in ms && ("full" SUBSEP step) in ms)
        line = line sprintf(" %8.1f", median(ms["full" SUBSEP step]) - median(ms["empty" SUBSEP step]))
      print line
    }
  }' "$marks" | sed 's/ -1.0 / -   /g'
echo
"$build/bench/tablememory"
