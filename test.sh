#!/usr/bin/env bash
# Sets up, builds once (scripts/testbuild.sh: clang with sanitizers, the test
# programs and the fuzz targets in one build) and runs every test (unit and
# end-to-end), then each fuzz target briefly from its seeds. At the end it
# prints what each step took, on the clock and in processor time.
set -euo pipefail
cd "$(dirname "$0")"
arguments=("$@")

# The processor time, in clock ticks, of the children this shell has waited for.
childticks() {
  local stat
  stat=$(</proc/$$/stat)
  # shellcheck disable=SC2086
  set -- ${stat##*) }
  echo $((${14} + ${15}))
}
steptimes=()
step() {
  local name=$1 start=$SECONDS ticks
  shift
  ticks=$(childticks)
  "$@"
  steptimes+=("$(printf '%-7s %5d s, processor %5d s' "$name" $((SECONDS - start)) \
    $((($(childticks) - ticks) / $(getconf CLK_TCK))))")
}
summary() {
  for line in "${steptimes[@]}"; do
    echo "test.sh: $line"
  done
}
trap summary EXIT

step setup scripts/setup.sh
step build bash -c 'scripts/testbuild.sh && cmake --build build-test'
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
# Two more than the cores: the end-to-end scenarios mostly wait on the
# program they drive, and the unit programs fill that time.
step tests ctest --test-dir build-test --output-on-failure -j "$(($(nproc) + 2))" "${arguments[@]}"
if grep -q '^ORVANE_FUZZ:BOOL=ON$' build-test/CMakeCache.txt; then
  step fuzz scripts/fuzz.sh 5
fi
