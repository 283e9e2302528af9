#!/usr/bin/env bash
# Walks a profile through seeded random days of use (reminders of each kind,
# bills of each kind, every answer, greetings, a bill edit, saves, the New
# Year) for the given seconds (default 300), reading the profile back after
# random steps as a kill -9 and as a clean save leave it, and compares what
# the user sees with the same walk run straight through. Builds the test
# program in build-test/ (scripts/testbuild.sh) first. The first walk that
# diverges stops it with its seed, its steps and the step it diverged at;
#   ORVANE_RESTART_WALK_SEED=<seed> scripts/restartwalk.sh 0
# runs that walk again. Every test run walks two seeds.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-300}"

scripts/testbuild.sh
cmake --build build-test --target shell_tests

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export QT_QPA_PLATFORM=offscreen
export ORVANE_RESTART_WALK_SECONDS="$seconds"
# Each run starts from a seed of its own unless one is given.
export ORVANE_RESTART_WALK_SEED="${ORVANE_RESTART_WALK_SEED:-$(( $(date +%s) % 1000000 ))}"
build-test/tests/shell_tests --gtest_filter='restartequivalence.RandomWalksReadBackAsTheyWere'
