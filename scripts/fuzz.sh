#!/usr/bin/env bash
# Fuzzes every reader of outside input with libFuzzer: builds the fuzz targets
# in build-test/ (scripts/testbuild.sh: clang, address and undefined-behaviour
# sanitizers, the build ./test.sh tests) and runs each for the given seconds
# (default 300), starting from its checked-in seed corpus, then prints how many
# inputs each ran, how many a second and the coverage it reached. Whether each
# target still reaches its reader is its seeds test's business (ctest's
# fuzz_<reader>_seeds, fuzz/seedcheck.h). The whole skin folder's load
# (skinfolder_fuzz) runs only as its seeds test: a skin's load for every input
# is too slow to fuzz. What a run finds is kept in
# build-test/corpus/<reader>; a crash, hang or sanitizer report stops the
# script with the reproducer's name, which
#   build-test/fuzz/<reader>_fuzz <file>
# replays. ./test.sh runs it for a few seconds each.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-300}"

if ! command -v clang++ >/dev/null; then
  echo "fuzz.sh: clang++ is needed (scripts/setup.sh installs it)" >&2
  exit 1
fi

scripts/testbuild.sh
readers=(profileprefs profiledata globalprefs reminderlog reminderstate popupmessages eventpack transactionfile
         bmpfile skinmapping wavefile)
cmake --build build-test --target "${readers[@]/%/_fuzz}"

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
# The targets run side by side, as many at once as there are cores to run
# them on (taskset's, where it limits them), each with its own log.
fuzzone() {
  local reader="$1" work="build-test/corpus/$1" findings="build-test/findings/$1"
  mkdir -p "$work" "$findings"
  local status=0
  # The checked-in seeds stay as they are; new inputs go to the work corpus.
  build-test/fuzz/"${reader}"_fuzz "$work" fuzz/corpus/"$reader" \
    -dict=fuzz/"$reader".dict -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 \
    -artifact_prefix="$findings/" -print_final_stats=1 >"$findings/log.txt" 2>&1 || status=$?
  echo "$status" >"$findings/status"
}
for reader in "${readers[@]}"; do
  while [ "$(jobs -rp | wc -l)" -ge "$(nproc)" ]; do
    wait -n || true
  done
  echo "fuzz.sh: $reader for ${seconds}s"
  rm -f "build-test/findings/$reader/status"
  fuzzone "$reader" &
done
wait

summary=()
failed=0
for reader in "${readers[@]}"; do
  findings="build-test/findings/$reader"
  if [ "$(cat "$findings/status" 2>/dev/null)" != 0 ]; then
    tail -n 40 "$findings/log.txt" >&2
    echo "fuzz.sh: $reader failed; the input is in $findings/" >&2
    failed=1
    continue
  fi
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$findings/log.txt")
  rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$findings/log.txt")
  coverage=$(grep -o 'cov: [0-9]*' "$findings/log.txt" | tail -n 1 | cut -d' ' -f2)
  line=$(printf '%-16s %12s %12s %9s' "$reader" "${runs:-?}" "${rate:-?}" "${coverage:-?}")
  summary+=("$line")
done
echo "fuzz.sh: $(printf '%-16s %12s %12s %9s' reader executions 'per second' coverage)"
for line in "${summary[@]}"; do
  echo "fuzz.sh: $line"
done
exit "$failed"
